// Loading the rule files.

#include "rules/game_play_manager.h"

#include "core/vrek_utils.h"
#include "core/xml_assets.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(GamePlayManager);

void GamePlayManager::OnCreate() {
    // A later copy removes itself, so the first one keeps its rules and flags and the global file
    // is not added twice.
    if (Instance) {
        Remove();
        return;
    }
    Instance = this;
    LoadRules("Images/Map/gameplay.xml");
}

void GamePlayManager::ClearSceneData() {
    sceneRules.clear();
    loadingSceneName.clear();
}

void GamePlayManager::LoadRules(const std::string& filePathGamePlayXML) {
    // Also empties `loadingSceneName`, which makes `Place` append to the global `rules`.
    ClearSceneData();
    DoLoadRules(filePathGamePlayXML);
}

bool GamePlayManager::LoadRulesForScene(const std::string& sceneMapName, const std::string& sceneFolder) {
    ClearSceneData();
    // Set after the clearing, which would wipe it, and before the reading, which sorts rules by
    // it.
    loadingSceneName = sceneMapName;
    DoLoadRules("Images/" + sceneFolder + "/gameplay.xml");
    return !sceneRules.empty();
}

void GamePlayManager::DoLoadRules(const std::string& path) {
    const std::optional<XmlDocument> document = LoadXmlSilently(path);
    if (!document) return;
    const std::string errorLine = "In: " + path + " error";
    // A document with an error is logged, yet the rules found in it are still read.
    if (!document->error.empty()) VrekUtils::VrekDebugError(errorLine);

    for (const XmlElement* element : document->All("rule")) {
        std::optional<Rule> parsingRule = Rule::Read(*element);
        if (!parsingRule) {
            VrekUtils::VrekDebugError(errorLine);
            // Reading stops at the first unusable rule; those placed before it stay.
            return;
        }
        VrekUtils::VrekDebugOut(parsingRule->Description());
        Place(std::move(*parsingRule));
    }
}

void GamePlayManager::Place(Rule rule) {
    // A global load keeps each rule's own `sceneId`. In a scene load, a rule that names another
    // scene is dropped.
    if (loadingSceneName.empty()) {
        rules.push_back(std::move(rule));
    } else if (rule.sceneId == "" || rule.sceneId == loadingSceneName) {
        // The stamp keeps the rule silent in a later scene that brings no rules of its own.
        rule.sceneId = loadingSceneName;
        sceneRules.push_back(std::move(rule));
    }
}

}  // namespace gp
