/*
 * Opens a panel by growing its first child and closes it by making its graphics transparent. The
 * free functions only raise flags on the component; its Update picks them up, restoring opacities
 * first, and starts the task that does the work. The opacities noted in OnCreate are what a
 * closing takes away and the next opening gives back.
 */
#include "screens/panel_fade_animation_script.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/transparency_group.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kClosedScale = 0.3f;
constexpr float kGrowthPerFrame = 0.05f;
constexpr float kFadeGainPerFrame = 0.01f;
constexpr float kTextFadeFactor = 3;
constexpr float kCloseSeconds = 0.5f;

template <class Graphics>
void Fade(const Graphics& graphics, float amount) {
    // Stops at 0, and passes over a graphic that has gone since the list was made.
    for (const auto& graphic : graphics) {
        if (graphic) graphic->color.a = std::max(0.0f, graphic->color.a - amount);
    }
}

}  // namespace

REGISTER_COMPONENT(PanelFadeAnimationScript);

void PanelFadeAnimationScript::OnCreate() {
    ScaleBox(kClosedScale);
    // With a group, its one opacity stands for everything and both lists stay empty. Otherwise
    // each image and text is noted, switched-off ones included, because each may have an opacity
    // of its own.
    if (const auto group = Get<TransparencyGroup>()) {
        canvasGroupAlphaValue = group->alpha;
        return;
    }
    for (const auto& image : Object().GetAllInChildren<Image>(Among::All)) {
        imagesAlphaValue.push_back({image, image->color.a});
    }
    for (const auto& text : Object().GetAllInChildren<Text>(Among::All)) {
        textAlphaValue.push_back({text, text->color.a});
    }
}

void PanelFadeAnimationScript::Update() {
    if (resetPanel) {
        resetPanel = false;
        RestoreOpacities();
    }
    if (hidePanel) {
        // Ends a growth or fade still under way, so that two tasks don't work on the same panel.
        StopAllTasks();
        StartTask(Close());
    }
    if (openPanel) {
        StopAllTasks();
        StartTask(Open());
    }
}

void PanelFadeAnimationScript::RestoreOpacities() {
    if (const auto group = Get<TransparencyGroup>()) group->alpha = canvasGroupAlphaValue;
    for (const auto* stored : {&imagesAlphaValue, &textAlphaValue}) {
        for (const Opacity& opacity : *stored) {
            if (opacity.graphic) opacity.graphic->color.a = opacity.alpha;
        }
    }
}

void PanelFadeAnimationScript::ScaleBox(float scale) {
    if (const Ref<SceneObject> box = Object().ChildAt(0)) box->Rect().Scale(scale);
}

Task PanelFadeAnimationScript::Open() {
    float scale = kClosedScale;
    ScaleBox(scale);
    co_await EndOfFrame();
    openPanel = false;
    // Counted in frames, not seconds: from 0.3, at 0.05 a frame, full size takes about 14 frames.
    while (scale <= 1) {
        scale += kGrowthPerFrame;
        ScaleBox(scale);
        co_await NextFrame();
    }
}

Task PanelFadeAnimationScript::Close() {
    hidePanel = false;
    if (const auto group = Get<TransparencyGroup>()) {
        // A group vanishes at once; only panels without one fade step by step.
        group->alpha = 0;
    } else {
        const auto images = Object().GetAllInChildren<Image>(Among::All);
        const auto texts = Object().GetAllInChildren<Text>(Among::All);
        // The steps add up to far more than 1, so everything is clear long before the loop ends.
        for (float step = 0; step <= 1; step += kFadeGainPerFrame) {
            // The step itself grows, so the fade speeds up. An opaque image has lost 0.91 after
            // step 0.13 and is clear at 0.14; text, at three times the rate, is clear at 0.08.
            Fade(images, step);
            Fade(texts, step * kTextFadeFactor);
            co_await EndOfFrame();
        }
    }
    ScaleBox(kClosedScale);
}

void OpenFadedPanel(const Ref<SceneObject>& panel) {
    if (!panel) return;
    // Comes before the flags are of use, since the panel's Update has to run to take them. The
    // reset is needed because the last closing left the graphics transparent.
    panel->SetActive(true);
    if (const auto fade = panel->Get<PanelFadeAnimationScript>()) {
        // A request to hide that was never taken would leave the panel open but unseen.
        fade->hidePanel = false;
        fade->resetPanel = true;
        fade->openPanel = true;
    }
}

Task FadeOutPanel(Ref<SceneObject> panel) {
    if (const auto fade = ComponentOf<PanelFadeAnimationScript>(panel)) fade->hidePanel = true;
    // A fixed wait, not tied to the end of the fade, and a panel without the script waits as long.
    // At 60 frames a second the images are clear after about a quarter of a second, well within
    // it.
    co_await Seconds(kCloseSeconds);
}

// Takes the reference by value, so that the task has its own copy to use after the wait.
Task CloseFadedPanel(Ref<SceneObject> panel) {
    co_await FadeOutPanel(panel);
    SetActive(panel, false);
}

Task DestroyFadedPanel(Ref<SceneObject> panel) {
    co_await FadeOutPanel(panel);
    // Tested after the wait, as the panel may have gone in the meantime.
    if (panel) panel->Destroy();
}

}  // namespace gp
