/*
 * Keeps the two level views at the same scroll position by copying it from the one being moved to
 * the other. Each handler names its own view as leader, and Follow decides whether the copy may
 * happen.
 */
#include "rules/scroll_to_finger.h"

#include "platform/ui/scroll_view.h"
#include "platform/world/schema.h"
#include "rules/game_logic_difference.h"
#include "rules/mouse_over_control.h"

namespace gp {
namespace {

/// Only a view that is being moved leads, so that the copy does not echo back.
void Follow(const ScrollView& leader, ScrollView& follower) {
    const Ref<MouseOverControl> control = leader.Get<MouseOverControl>();
    const Ref<GameLogicDifference>& mode = GameLogicDifference::Instance;
    // Either a drag on the leader or a panel move by the mode permits the copy. A follower moved
    // by the copy is not being dragged, so in a drag its own handler stops here.
    if ((control && control->dragging) || (mode && mode->levelPanelIsMoving)) {
        follower.NormalizedPosition(leader.NormalizedPosition());
    }
}

}  // namespace

REGISTER_COMPONENT(ScrollToFinger);

void ScrollToFinger::Describe(Schema<ScrollToFinger>& schema) {
    schema.Field("levelLeft", &ScrollToFinger::levelLeft)
        .Field("levelRight", &ScrollToFinger::levelRight)
        .Handler("ScrollFingerLeft", &ScrollToFinger::ScrollFingerLeft)
        .Handler("ScrollFingerRight", &ScrollToFinger::ScrollFingerRight);
}

void ScrollToFinger::ScrollFingerLeft() {
    if (levelLeft && levelRight) Follow(*levelLeft, *levelRight);
}

void ScrollToFinger::ScrollFingerRight() {
    if (levelLeft && levelRight) Follow(*levelRight, *levelLeft);
}

}  // namespace gp
