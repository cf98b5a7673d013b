/*
 * Advances one clip at a time and applies it to the animator's object, moving on to the clip's
 * successor at its end.
 */
#include "platform/ui/animator.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Animator);

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("clips", &Animator::clips).Field("start", &Animator::start);
}

void Animator::SetTrigger(std::string_view name) {
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    if (name.empty() || clip == clips.end()) return;
    // Points into `clips`, which must therefore not change while a clip plays.
    playing = &*clip;
    time = 0;
}

void Animator::OnEnable() {
    // A trigger that was set while it did not run comes first.
    if (!playing || time > 0) SetTrigger(start);
    if (playing) playing->Apply(Object(), time);
}

void Animator::Animate() {
    if (!playing) return;
    time += DeltaTime();
    // With length 2, time 2.3 wraps to 0.3. It stays below the length, so a looping clip never
    // reaches the hand-over below.
    if (playing->loop && playing->length > 0) time = std::fmod(time, playing->length);
    playing->Apply(Object(), time);
    // Emptied first, so an empty or unknown successor stops the animator in the pose just applied.
    if (time >= playing->length) SetTrigger(std::exchange(playing, nullptr)->next);
}

}  // namespace gp
