// One run of the builder, from the path of a script to the start of the player.

#include "screens/setup_loadscreen_scene_manager.h"

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "core/xml_assets.h"
#include "platform/world/schema.h"
#include "screens/load_scene_animation_controller.h"

namespace gp {

REGISTER_COMPONENT(SetupLoadscreenSceneManager);

void SetupLoadscreenSceneManager::Describe(Schema<SetupLoadscreenSceneManager>& schema) {
    using Self = SetupLoadscreenSceneManager;
    schema.Field("backgroundPanel", &Self::backgroundPanel)
        .Field("imagePrefab", &Self::imagePrefab)
        .Field("textPrefab", &Self::textPrefab)
        .Field("imageWithTextPrefab", &Self::imageWithTextPrefab)
        .Field("nameImagePrefab", &Self::nameImagePrefab);
}

void SetupLoadscreenSceneManager::OnStart() {
    WhenScreenChanges(*this, [this] { OnScreenSizeChanged(); });
    // Whoever shows a hidden panel starts its story before this step; a second run would take that story away.
    if (filepath.empty() && !hasRun) SetupLoadscreen();
}

void SetupLoadscreenSceneManager::SetupLoadscreen() {
    hasRun = true;
    animationController = Get<LoadSceneAnimationController>();
    if (filepath.empty()) filepath = ChooseScript();
    VrekUtils::VrekDebugOut("filepath to start script: " + filepath);
    if (const TextAsset text = filepath.empty() ? std::nullopt : HelpFunctions::LoadAsset<TextAsset>(filepath)) {
        VrekUtils::VrekDebugOut("textAsset" + filepath + " is OK");
        Play(ParseXmlAsset(filepath, *text));
    } else {
        PlayNothing();
    }
    filepath.clear();
}

void SetupLoadscreenSceneManager::Play(const XmlDocument& script) {
    if (const XmlElement* settings = script.First("script")) {
        SetupCanvas(*settings);
    } else {
        // Without settings a script plays in the scene's own canvas, even after one that brought a size of its own.
        designSize.reset();
        RestoreSceneSettings();
    }
    const Objects newItems = BuildObjects(script);
    if (HelpFunctions::IsMenu()) SaveInt(keys::ShowOnMapPrescript(App().CurrentStep()), 1);

    VrekUtils::VrekDebugOut("AddRange newItems");
    LoadSceneAnimationController& player = *animationController;
    player.activeElements.insert(player.activeElements.end(), newItems.begin(), newItems.end());
    if (!eventName.empty()) player.scriptName = eventName;
    StartPlayer();
    VrekUtils::VrekDebugOut("StartAllAnimations");
}

void SetupLoadscreenSceneManager::PlayNothing() {
    const bool isAwaited =
        !filepath.empty() || isScript || HelpFunctions::IsPreMenu() || HelpFunctions::IsLoadingScreen();
    // Only the player's hand-over leads on from a story that is awaited, so a missing one plays as an empty one.
    SetActive(Object().Parent(), isAwaited);
    if (HelpFunctions::IsPlayLevel()) LetLevelBegin();
    if (isAwaited) StartPlayer();
}

void SetupLoadscreenSceneManager::StartPlayer() {
    if (HelpFunctions::IsPreMenu() && IsActive(animationController->crossPromoPanel)) return;
    animationController->StartAllAnimations();
}

void SetupLoadscreenSceneManager::EndPrescript() {
    LetLevelBegin();
    SetActive(Object().Parent(), false);
}

std::string SetupLoadscreenSceneManager::GetScriptVar(std::string_view param) const {
    const XmlElement* vars = xmlDocScene.First("vars");
    return vars ? vars->AttributeOr(param) : "";
}

void SetupLoadscreenSceneManager::LogFailure(const XmlElement& element, std::string_view reason) const {
    VrekUtils::VrekDebugError(XmlErrorLine(filepath, fmt::format("line {}: {}", element.line, reason)));
}

}  // namespace gp
