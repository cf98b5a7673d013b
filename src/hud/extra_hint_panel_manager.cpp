#include "hud/extra_hint_panel_manager.h"

#include "core/help_functions.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kSlideSeconds = 2;

}  // namespace

REGISTER_COMPONENT(ExtraHintPanelManager);

void ExtraHintPanelManager::SetExtraHint(const std::string& hint) {
    Present(HelpFunctions::GetMarkedText(hint), true, false);
}

void ExtraHintPanelManager::ClearExtraHint(bool instantClose) {
    Present("", false, instantClose);
}

void ExtraHintPanelManager::Present(std::string text, bool show, bool instantClose) {
    if (const Ref<Text> label = Object().GetInChildren<Text>()) label->text = std::move(text);
    // A slide that is still running would pull the strip back out.
    if (instantClose) StopAllTasks();
    StartTask(ShowHint(show, instantClose));
}

Task ExtraHintPanelManager::ShowHint(bool show, bool instantClose) {
    const Vec2 target{0, show ? Rect().Height() : 0};
    if (instantClose) {
        Rect().AnchoredPosition(target);
        co_return;
    }
    co_await NextFrame();
    // Blending from wherever the strip has got to makes it slow down as it arrives.
    for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += DeltaTime()) {
        Rect().AnchoredPosition(Lerp(Rect().AnchoredPosition(), target, elapsed / kSlideSeconds));
        co_await NextFrame();
    }
}

}  // namespace gp
