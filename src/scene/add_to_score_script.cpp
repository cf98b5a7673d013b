#include "scene/add_to_score_script.h"

#include "platform/graphics/display.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

/// Where the score is shown, in fractions of the screen.
constexpr Vec2 kScorePlace{0.88f, 0.95f};

}  // namespace

REGISTER_COMPONENT(AddToScoreScript);

void AddToScoreScript::OnCreate() {
    CallAfter(4, [this] { Object().Destroy(); });
    GetTweens().Move(Object(), kScorePlace * ScreenSize(), 3);
    if (const Ref<Text> text = Get<Text>()) GetTweens().Fade(*text, 0, 2.5f);
}

}  // namespace gp
