/*
 * Turns a tap on a level's background into a click on the nearest wanted object, or into a miss
 * for the mode in play. OnBackgroundTap converts the pointer and the allowed distance into layout
 * units, and ProcessForFindScene then compares the tap with the boxes of the candidates. Those
 * come from the lists that the mode instances share, and misses go back into their countPress. The
 * tap and the boxes have to be measured from the same origin, so isPanorama steers both
 * conversions.
 */
#include "rules/back_catcher.h"

#include <fmt/core.h>

#include "core/vrek_utils.h"
#include "platform/graphics/display.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/world/schema.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "rules/object_lists.h"
#include "rules/raycast_mask.h"
#include "scene/panorama_scrolling_manager.h"
#include "scene/pick_item.h"

namespace gp {
namespace {

constexpr float kCentimetresPerInch = 2.54f;
/// How close a tap must come to an object not to be a miss, in centimetres.
constexpr float kNearMiss = 0.5f;
constexpr float kPanoramaNearMiss = 0.66f;
/// Screens report densities that cannot be true, or none.
constexpr float kLeastDpi = 40;
constexpr float kMostDpi = 640;
constexpr float kAssumedDpi = 240;

// Averages the two axes. An average of 0 stands for an unknown density and gives 240; others are
// clamped, so axes of 700 and 900 average 800 and give 640.
float ScreenDpi() {
    const Vec2 density = GetDisplay().Density();
    const float dpi = (density.x + density.y) / 2;
    return dpi == 0 ? kAssumedDpi : Clamp(dpi, kLeastDpi, kMostDpi);
}

Box BoxAt(const Rectangle& rect, Vec2 position) {
    const Box local = rect.LocalBox();
    return {position + local.min, position + local.max};
}

/// Measured from the parent's lower-left corner.
Box BoxInParent(const SceneObject& item) {
    // The box minimum is relative to the pivot, so its negation is the pivot as seen from the
    // lower-left corner: a box of 200 by 100 with a centred pivot has the minimum (-100, -50) and
    // gives (100, 50).
    const Vec2 parentPivot = item.Parent() ? -item.Parent()->Rect().LocalBox().min : Vec2{0};
    return BoxAt(item.Rect(), item.Rect().LocalPosition() + parentPivot);
}

/// Below one unit it is left squared, which keeps the order of distances.
float DistanceTo(const Box& box, Vec2 point) {
    // Inside the box the clamp returns the point itself, so the gap and the distance are 0.
    const Vec2 gap = point - glm::clamp(point, box.min, box.max);
    const float squared = glm::dot(gap, gap);
    return squared > 1 ? std::sqrt(squared) : squared;
}

// False means that nothing was counted, either for want of a mode or because it ignores clicks;
// CountMiss then tries the next mode.
bool CountMissFor(const Ref<GameLogicFind>& mode, const char* modeName) {
    if (!mode || mode->ignoreClickCounting) return false;
    ++mode->countPress;
    VrekUtils::VrekDebugOut(fmt::format("VREK {} : Update - countPress = {}", modeName, mode->countPress));
    return true;
}

void CountMiss() {
    if (CountMissFor(GameLogicFind::Instance, "GameLogicFind")) return;
    if (CountMissFor(GameLogicFindPair::Instance, "GameLogicFindPair")) return;
    CountMissFor(GameLogicDifference::Instance, "GameLogicDifference");
}

}  // namespace

REGISTER_COMPONENT(BackCatcher);

void BackCatcher::OnStart() {
    isPanorama = static_cast<bool>(PanoramaScrollingManager::Instance);
}

void BackCatcher::OnBackgroundTap() {
    if (!FindObject("GameController")) return;
    const Vec2 pointer = GetInput().PointerPosition();
    // Must use the same origin as AreaOf, or the distances mean nothing.
    const Vec2 tap = isPanorama ? Rect().ToLocal(pointer) : Rect().ToCorner(pointer);
    // Measured between two points of the screen, so that every scale above the background counts.
    const float unitsPerPixel = glm::distance(Rect().ToLocal({100, 200}), Rect().ToLocal({200, 200})) / 100;
    // With 0.5 units to a pixel and 254 dots to an inch, a centimetre is 50 units, so the limit is
    // 25 units, or 33 in a panorama.
    const float unitsPerCentimetre = unitsPerPixel * ScreenDpi() / kCentimetresPerInch;
    ProcessForFindScene(tap, unitsPerCentimetre * (isPanorama ? kPanoramaNearMiss : kNearMiss));
}

void BackCatcher::ProcessForFindScene(Vec2 tap, float criticalDistance) {
    Ref<SceneObject> nearest;
    float distance = 0;
    for (const Ref<SceneObject>& item : Candidates()) {
        const float itemDistance = DistanceTo(AreaOf(*item), tap);
        // On equal distances the earlier candidate stays, so list order decides between
        // overlapping objects.
        if (nearest && itemDistance >= distance) continue;
        nearest = item;
        distance = itemDistance;
    }
    if (!nearest) {
        VrekUtils::VrekDebugWarning("CATCHER : no items to check");
        CountMiss();
        return;
    }

    const bool close = distance < criticalDistance;
    VrekUtils::VrekDebugWarning(fmt::format("CATCHER : {} item {} dst={} critical={}", close ? "selected" : "nearest",
                                            nearest->Name(), distance, criticalDistance));
    const Ref<PickItem> pick = nearest->Get<PickItem>();
    // A near tap has two outcomes: a click when the picture is opaque there and the object is an
    // active pick item, and otherwise a log line with no miss counted.
    if (!close) {
        CountMiss();
    } else if (CheckPointForRaycastMask(*nearest, tap) && pick && pick->type == GameSettings::ItemType::active) {
        if (const Ref<Button> button = nearest->Get<Button>()) button->onClick.Raise();
    } else {
        VrekUtils::VrekDebugWarning(
            "We checked nearest to tap point in texture and nearest point to it, and they are all transparent");
    }
}

Objects BackCatcher::Candidates() const {
    Objects candidates;
    if (GameLogicFind::Instance) Append(candidates, GameLogicFind::Instance->activeItems);
    if (GameLogicFindPair::Instance) Append(candidates, GameLogicFindPair::Instance->activeItems);
    if (const Ref<GameLogicDifference>& mode = GameLogicDifference::Instance) {
        if (Object().Tag() == "LeftBackground") Append(candidates, mode->selectedItemsLeft);
        if (Object().Tag() == "RightBackground") Append(candidates, mode->selectedItemsRight);
    }
    // The caller dereferences each candidate, so empty entries have to go, and they must not keep
    // the list from counting as empty below.
    std::erase(candidates, nullptr);
    if (candidates.empty()) {
        const Ref<Button> button = FindComponent<Button>("Button");
        if (button && button->interactable) candidates.emplace_back(button->Object());
    }
    return candidates;
}

Box BackCatcher::AreaOf(const SceneObject& item) const {
    if (!isPanorama || !item.Parent()) return BoxInParent(item);
    return BoxAt(item.Rect(), item.Rect().AnchoredPosition() + item.Parent()->Rect().OffsetMax());
}

bool BackCatcher::CheckPointForRaycastMask(const SceneObject& item, Vec2 tap) const {
    const Ref<RaycastMask> mask = item.Get<RaycastMask>();
    const Box area = AreaOf(item);
    // A tap beside the object is tested at the nearest edge point, relative to the object's lower
    // corner: for an area from (100, 100) to (150, 150), a tap at (160, 120) becomes (50, 20). An
    // object without a mask fails the test.
    return mask && mask->IsRaycastLocationValid(glm::clamp(tap, area.min, area.max) - area.min, true);
}

}  // namespace gp
