/*
 * Fades a cluster's visible location buttons in over a resized background, and hides them again on
 * closing. SetBunch adds each shown button to items and gives it a fade task of its own;
 * CloseBunch switches off what items holds and empties it.
 */
#include "screens/bunch_panel_manager.h"

#include "platform/ui/image.h"
#include "platform/world/schema.h"
#include "screens/select_level.h"

namespace gp {
namespace {

// 60 steps of 0.016 s make a fade of about one second; step 30 sets an alpha of 0.5.
constexpr int kFadeSteps = 60;
constexpr float kFadeStepTime = 0.016f;

using Pictures = std::vector<Ref<Image>>;

void SetAlpha(const Pictures& pictures, float alpha) {
    for (const Ref<Image>& picture : pictures) {
        if (picture && picture->sprite) picture->color.a = alpha;
    }
}

// Takes the list by value, because the task outlives the loop pass in SetBunch that made it.
Task FadeIn(Pictures pictures) {
    co_await NextFrame();
    for (int step = 1; step <= kFadeSteps; ++step) {
        SetAlpha(pictures, static_cast<float>(step) / kFadeSteps);
        co_await Seconds(kFadeStepTime);
    }
}

}  // namespace

REGISTER_COMPONENT(BunchPanelManager);

void BunchPanelManager::Describe(Schema<BunchPanelManager>& schema) {
    schema.Field("backImage", &BunchPanelManager::backImage).Handler("CloseBunch", &BunchPanelManager::CloseBunch);
}

void BunchPanelManager::SetBunch(const std::vector<Ref<SelectLevel>>& currentItems, const Sprite& newBackSprite,
                                 Vec2 panelSize, Vec2 panelCenter) {
    for (const Ref<SelectLevel>& button : currentItems) {
        if (button->levelIsHidden) continue;
        SceneObject& item = button->Object();
        items.emplace_back(item);
        Pictures pictures = item.GetAllInChildren<Image>(Among::All);
        // Cleared before the button is switched on, so it doesn't flash at full strength before
        // its fade.
        SetAlpha(pictures, 0);
        item.SetActive(true);
        StartTask(FadeIn(std::move(pictures)));
    }
    if (!backImage) return;
    backImage->sprite = newBackSprite;
    backImage->Rect().Size(panelSize);
    backImage->Rect().AnchoredPosition(panelCenter);
}

void BunchPanelManager::CloseBunch() {
    for (const Ref<SceneObject>& item : items) SetActive(item, false);
    items.clear();
    Object().SetActive(false);
}

}  // namespace gp
