/*
 * Starts a move towards the score and a fade as soon as the object is created, while a timer that
 * outlasts both destroys it: the fade takes 2.5 seconds, the move 3, and the object goes after 4.
 * Without a Text it moves but does not fade.
 */
#include "scene/add_to_score_script.h"

#include "platform/graphics/display.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

/// Where the score is shown, in fractions of the screen.
constexpr Vec2 kScorePlace{0.88f, 0.95f};
constexpr float kFadeSeconds = 2.5f;
constexpr float kDriftSeconds = 3;
constexpr float kLifeSeconds = 4;

}  // namespace

REGISTER_COMPONENT(AddToScoreScript);

void AddToScoreScript::OnCreate() {
    CallAfter(kLifeSeconds, [this] { Object().Destroy(); });
    GetTweens().Move(Object(), kScorePlace * ScreenSize(), kDriftSeconds);
    if (const Ref<Text> text = Get<Text>()) GetTweens().Fade(*text, 0, kFadeSeconds);
}

}  // namespace gp
