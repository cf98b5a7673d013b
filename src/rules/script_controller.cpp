/*
 * Passes each request on to the members of a group that have the component it needs and skips the
 * others. Fades run as tasks of this component, one for each picture, and the members' isEnded
 * flags together decide when the group reports its end.
 */
#include "rules/script_controller.h"

#include <algorithm>

#include "platform/ui/image.h"
#include "platform/world/schema.h"
#include "rules/action_steps.h"
#include "rules/game_play_manager.h"
#include "rules/object_lists.h"
#include "scene/animated_item_controller.h"
#include "scene/pick_item.h"

namespace gp {

REGISTER_COMPONENT(ScriptController);

void ScriptController::Describe(Schema<ScriptController>& schema) {
    schema.Field("scriptObjects", &ScriptController::scriptObjects);
}

void ScriptController::StartAnimation() {
    for (const auto& animation : ComponentsOf<AnimatedItemController>(scriptObjects)) animation->triggerActive = true;
}

void ScriptController::StopAnimation() {
    for (const auto& animation : ComponentsOf<AnimatedItemController>(scriptObjects)) animation->StopAllTasks();
}

void ScriptController::SetType(bool type) {
    for (const auto& item : ComponentsOf<PickItem>(scriptObjects)) {
        item->type = type ? GameSettings::ItemType::active : GameSettings::ItemType::passive;
    }
}

void ScriptController::SetAlpha(float value, float duration) {
    for (const auto& picture : ComponentsOf<Image>(scriptObjects)) StartTask(ChangeAlpha(picture, value, duration));
}

// Changes the alpha in equal steps from its present value: from 1 to 0 in four steps it passes
// 0.75, 0.5 and 0.25 and ends on 0.
Task ScriptController::ChangeAlpha(Ref<Image> picture, float value, float duration) {
    const int steps = FadeSteps(duration);
    const float start = picture->color.a;
    // The picture can disappear during a wait, so it is tested again before each step.
    for (int done = 1; done <= steps && picture; ++done) {
        picture->color.a = Lerp(start, value, static_cast<float>(done) / static_cast<float>(steps));
        co_await Seconds(kActionStepSeconds);
    }
}

void ScriptController::CheckForEndOfAllAnimations() {
    const auto hasEnded = [](const Ref<AnimatedItemController>& animation) { return animation->isEnded; };
    // Members without an animation do not count, so a group with none at all passes the test. The
    // group's own flag keeps the event from being raised again on later calls.
    if (isEnded || !std::ranges::all_of(ComponentsOf<AnimatedItemController>(scriptObjects), hasEnded)) return;
    RaiseRuleEvent(Rule::ET_didScriptFinished, Object().Name());
    isEnded = true;
}

}  // namespace gp
