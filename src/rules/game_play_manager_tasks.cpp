// The actions that take time. The engine owns their tasks, so each has to outlast its object.

#include "platform/ui/image.h"
#include "rules/action_steps.h"
#include "rules/game_play_manager.h"
#include "rules/picture_offset.h"
#include "rules/script_controller.h"
#include "scene/animated_item_controller.h"
#include "scene/level_zoom.h"
#include "scene/particle_2d_ugui.h"

namespace gp {

// The Ref is taken by value, since a reference could dangle once the coroutine has suspended.
Task GamePlayManager::SetAlpha(Ref<SceneObject> item, float alpha, float duration) {
    if (!item) co_return;
    const int steps = FadeSteps(duration);
    const Ref<Image> picture = item->Get<Image>();
    const Ref<Particle2DUGUI> emitter = item->Get<Particle2DUGUI>();
    const bool on = alpha != 0;
    if (emitter) emitter->Enabled(on);
    if (const auto animation = item->Get<AnimatedItemController>()) animation->Halt();
    // An emitter that is being switched off counts as already at 0, so without a picture the step
    // is 0 and nothing fades.
    const float emitterAlpha = emitter && on ? emitter->configValues.startColor.a : 0;
    const float start = picture ? picture->color.a : emitterAlpha;
    // From 1 to 0 in 4 steps this is -0.25, and the loop shows 0.75, 0.5, 0.25 and 0.
    const float step = (alpha - start) / static_cast<float>(steps);
    if (const auto group = item->Get<ScriptController>()) group->SetAlpha(alpha, duration);

    const auto show = [&](float value, bool inEmitter) {
        if (picture && picture->sprite) {
            picture->color.a = value;
        } else if (emitter && inEmitter) {
            emitter->configValues.startColor.a = emitter->configValues.endColor.a = value;
        }
    };
    // The item is tested again after each wait, because the object may be destroyed in the
    // meantime.
    for (int done = 1; done <= steps && item; ++done) {
        show(start + step * static_cast<float>(done), on);
        co_await Seconds(kActionStepSeconds);
    }
    // Ends on the exact target, free of rounding from the steps. The emitter's state is read anew,
    // as it may have changed during the waits.
    show(alpha, emitter && emitter->Enabled());
}

Task GamePlayManager::MoveBy(Ref<SceneObject> actor, float dx, float dy, float duration) {
    const int steps = ActionSteps(duration);
    // The sign of dy is flipped: a dx of 10 and a dy of 20 over 5 steps move the picture by (2,
    // -4) each time.
    const Vec2 step = Vec2{dx, -dy} / static_cast<float>(steps);
    for (int done = 0; done < steps && actor; ++done) {
        PictureOffset::Move(*actor, step);
        co_await Seconds(kActionStepSeconds);
    }
}

Task GamePlayManager::ScaleTo(Ref<SceneObject> item, Vec2 corner, Vec2 size) {
    // A corner and size of zero stand for no rectangle, and the zoom goes to the item instead.
    return corner == Vec2{0} && size == Vec2{0} ? ZoomLevelToObject(item) : ZoomLevelToRectangle(corner, size);
}

}  // namespace gp
