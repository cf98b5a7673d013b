/*
 * Shows the text for levelToLoad and starts two tasks at creation: one allows a tap after 2
 * seconds, the other moves on by itself after 20. Both ways out show the indicator and then decide
 * alike, going to the menu when levelToLoad is the load screen itself and otherwise loading the
 * level.
 */
#include "screens/load_screen_controller.h"

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/language_controller.h"
#include "core/loading_scene_transition.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kSkipDelay = 2;
constexpr float kShownTime = 20;
/// Long enough for the indicator to be drawn.
constexpr float kIndicatorTime = 0.1f;

std::string StoryTextKey() {
    const int scene = App().levelToLoad;
    if (scene >= App().LoadScreenScene()) return "common_message_end";
    // Locations are numbered from 0 in the text keys: kFirstLocationScene gives "Level0text", and
    // the third scene after it "Level3text".
    return fmt::format("Level{}text", scene - kFirstLocationScene);
}

bool IsStoryOver() {
    return App().levelToLoad == App().LoadScreenScene();
}

void LoadLevel() {
    // The ordinary load is only the fallback for a scene that the packs do not take on.
    if (!LoadingSceneTransition::LoadFromPacks(App().levelToLoad)) GetScenes().Load(App().levelToLoad);
}

}  // namespace

REGISTER_COMPONENT(LoadScreenController);

void LoadScreenController::Describe(Schema<LoadScreenController>& schema) {
    schema.Field("storyText", &LoadScreenController::storyText)
        .Field("activityIndicator", &LoadScreenController::activityIndicator);
}

void LoadScreenController::OnCreate() {
    textScript = ComponentOf<Text>(storyText);
    if (textScript) textScript->text = Localized(StoryTextKey());
    StartTask(AllowSkippingLater());
    StartTask(LoadLater());
}

void LoadScreenController::Update() {
    if (!readyToSkip || !GetInput().WentDown(Key::Fire1)) return;
    // Cleared at once, so that further taps while the scene loads do nothing.
    readyToSkip = false;
    if (const Ref<AudioSource> click = Get<AudioSource>()) {
        click->Volume(App().SoundVolume());
        click->Play();
    }
    // Ends LoadLater as well; it would otherwise load a second time if its 20 seconds ran out
    // during this load.
    StopAllTasks();
    SetActive(activityIndicator, true);
    if (IsStoryOver()) {
        App().MoveToLevel(kMainMenuScene, "", false);
    } else {
        LoadLevel();
    }
}

Task LoadScreenController::AllowSkippingLater() {
    co_await Seconds(kSkipDelay);
    readyToSkip = true;
}

Task LoadScreenController::LoadLater() {
    co_await Seconds(kShownTime);
    SetActive(activityIndicator, true);
    co_await Seconds(kIndicatorTime);
    if (IsStoryOver()) {
        GetScenes().Load(kMainMenuName);
    } else {
        LoadLevel();
    }
}

}  // namespace gp
