/*
 * Finds objects by tapping where a hit test says that a tap arrives, and drags the picture when it
 * has to. FindAll repeats FindOne, which waits for wanted objects, taps one through Reach, and
 * checks that it is no longer wanted. Whatever cannot be done throws, so a test does not go on
 * from a wrong state.
 */
#include "support/find_player.h"

#include <algorithm>
#include <stdexcept>

#include "core/preference_keys.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stage.h"
#include "rules/back_catcher.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "scene/pick_item.h"
#include "support/hand.h"
#include "support/story.h"

namespace gp {
namespace {

// Bounds the search in Reach, which would otherwise drag for ever after an object that stays
// covered.
constexpr int kMostDrags = 30;

Ref<SceneObject> PartnerOf(const Ref<SceneObject>& first) {
    for (const Ref<SceneObject>& other : FindPlayer::Wanted()) {
        if (other != first && PickItem::Of(other)->group == PickItem::Of(first)->group) return other;
    }
    throw std::runtime_error(first->Name() + " has no partner");
}

}  // namespace

void FindPlayer::SkipTutorials() {
    for (const std::string_view mark : {keys::kZoomInfoWasShown, keys::kZoomInfoPanelWasShown,
                                        keys::kHintInfoPanelShown, keys::kEndscreenInfoPanelShown}) {
        game.options.prefs[std::string(mark)] = 1;
    }
}

void FindPlayer::Enter(const std::string& location) {
    const Ref<GameLogicFind> before = GameLogicFind::Present();
    game.RunFrames();
    game.Goto(location);
    // The old mode has to be gone too: when the same location is entered again, its name matches
    // before anything has loaded.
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
    // The difference mode is asked first, as its wanted objects are kept in a list of its own.
    if (GameLogicDifference::Instance) return GameLogicDifference::Instance->selectedItemsRight;
    return GameLogicFind::Present()->activeItems;
}

Vec2 FindPlayer::Reach(const Ref<SceneObject>& object) {
    for (int drags = 0; drags < kMostDrags; ++drags) {
        if (const std::optional<Vec2> point = PointOn(object)) return *point;
        Hand(game).ScrollTo(*object);
    }
    throw std::runtime_error("no tap reaches " + object->Path());
}

void FindPlayer::Tap(const Ref<SceneObject>& object) {
    game.Tap(Reach(object));
}

Vec2 FindPlayer::EmptySpot() const {
    const Objects wanted = Wanted();
    // Throws when nothing is wanted, since the view is found through the first object.
    const Box view = wanted.at(0)->GetInParents<ScrollView>()->Viewport().WorldBox();
    const auto clearance = [&](Vec2 point) {
        const Ref<SceneObject> hit = GetStage().HitTest(point);
        // A point where a tap would not land on the background scores 0, so it loses to any free
        // one. The others score the distance to the nearest box: for a box from (100, 100) to
        // (200, 200), the point (230, 240) is clamped to (200, 200) and scores 50.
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
    // Nothing wanted while objects are still waiting means that the panel is refilling. Only when
    // both lists are empty is the level done.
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
        // The pause is left out while the panel refills, as FindOne does that waiting itself.
        if (pause > 0 && !Wanted().empty()) game.Wait(pause);
        if (!FindOne()) return finds;
    }
}

}  // namespace gp
