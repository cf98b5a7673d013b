#include "support/find_player.h"

#include <algorithm>
#include <stdexcept>

#include "core/preference_keys.h"
#include "platform/graphics/display.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stage.h"
#include "rules/back_catcher.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "scene/pick_item.h"
#include "support/story.h"

namespace gp {
namespace {

constexpr int kMostDrags = 30;
constexpr int kGrid = 12;

/// Points all over a box, from its middle outwards.
std::vector<Vec2> PointsIn(const Box& box) {
    std::vector<Vec2> points;
    for (int row = 1; row < kGrid; ++row) {
        for (int column = 1; column < kGrid; ++column) {
            points.push_back(box.min + box.Size() * Vec2{column, row} / float{kGrid});
        }
    }
    std::ranges::sort(points, {}, [&](Vec2 point) { return glm::distance(point, box.Center()); });
    return points;
}

std::optional<Vec2> PointOn(const Ref<SceneObject>& object) {
    for (const Vec2 point : PointsIn(object->Rect().WorldBox())) {
        const bool onScreen = Box{Vec2{1}, ScreenSize() - 1.0f}.Contains(point);
        if (onScreen && GetStage().HitTest(point) == object) return point;
    }
    return std::nullopt;
}

Ref<SceneObject> PartnerOf(const Ref<SceneObject>& first) {
    for (const Ref<SceneObject>& other : FindPlayer::Wanted()) {
        if (other != first && PickItem::Of(other)->group == PickItem::Of(first)->group) return other;
    }
    throw std::runtime_error(first->Name() + " has no partner");
}

}  // namespace

void FindPlayer::SkipTutorials() {
    for (const std::string_view mark :
         {keys::kZoomInfoWasShown, keys::kZoomInfoPanelWasShown, keys::kHintInfoPanelShown,
          keys::kEndscreenInfoPanelShown, keys::kFirstTutorial}) {
        game.options.prefs[std::string(mark)] = 1;
    }
}

void FindPlayer::Enter(const std::string& location) {
    const Ref<GameLogicFind> before = GameLogicFind::Present();
    game.RunFrames();
    game.Goto(location);
    if (!game.WaitUntil([&] { return !before && game.SceneName() == location; })) {
        throw std::runtime_error(location + " does not load");
    }
    game.RunFrames(2);
    SkipStory();
}

void FindPlayer::SkipStory() {
    TapThroughStory(game);
}

Objects FindPlayer::Wanted() {
    if (GameLogicDifference::Instance) return GameLogicDifference::Instance->selectedItemsRight;
    return GameLogicFind::Present()->activeItems;
}

Vec2 FindPlayer::Reach(const Ref<SceneObject>& object) {
    for (int drags = 0; drags < kMostDrags; ++drags) {
        if (const std::optional<Vec2> point = PointOn(object)) return *point;
        ScrollTo(*object);
    }
    throw std::runtime_error("no tap reaches " + object->Path());
}

void FindPlayer::ScrollTo(const SceneObject& object) {
    const Ref<ScrollView> scroll = object.GetInParents<ScrollView>();
    if (!scroll) return game.Wait(0.5f);
    const Box view = scroll->Viewport().WorldBox();
    const Vec2 longest = view.Size() * 0.4f;
    const Vec2 way = glm::clamp(view.Center() - object.Rect().WorldBox().Center(), -longest, longest);
    // In view already, it is only covered by something that will pass.
    if (glm::length(way) < 60) return game.Wait(0.5f);
    game.Down(view.Center());
    for (const float share : {0.5f, 0.75f, 1.0f}) game.Move(view.Center() + way * share);
    // The finger rests before it lifts, so that the picture does not coast.
    game.Wait(0.5f);
    game.Up(view.Center() + way);
}

void FindPlayer::Tap(const Ref<SceneObject>& object) {
    game.Tap(Reach(object));
}

Vec2 FindPlayer::EmptySpot() const {
    const Objects wanted = Wanted();
    const Box view = wanted.at(0)->GetInParents<ScrollView>()->Viewport().WorldBox();
    const auto clearance = [&](Vec2 point) {
        const Ref<SceneObject> hit = GetStage().HitTest(point);
        float nearest = hit && hit->GetInParents<BackCatcher>() ? view.Size().x : 0;
        for (const Ref<SceneObject>& item : wanted) {
            const Box box = item->Rect().WorldBox();
            nearest = std::min(nearest, glm::distance(point, glm::clamp(point, box.min, box.max)));
        }
        return nearest;
    };
    return std::ranges::max(PointsIn(view), {}, clearance);
}

bool FindPlayer::FindOne() {
    const Ref<GameLogicFind> mode = GameLogicFind::Present();
    if (!game.WaitUntil([&] { return !Wanted().empty() || mode->selectedItems.empty(); }, 10)) {
        throw std::runtime_error("the waiting objects never reach the task panel");
    }
    if (Wanted().empty()) return false;

    const Ref<SceneObject> item = Wanted().front();
    Tap(item);
    if (GameLogicFindPair::Instance) Tap(PartnerOf(item));
    if (std::ranges::count(Wanted(), item) > 0) throw std::runtime_error("a tap does not find " + item->Path());
    return true;
}

int FindPlayer::FindAll(float pause) {
    for (int finds = 0;; ++finds) {
        if (pause > 0 && !Wanted().empty()) game.Wait(pause);
        if (!FindOne()) return finds;
    }
}

}  // namespace gp
