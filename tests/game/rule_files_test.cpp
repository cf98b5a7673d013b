/*
 * For each level, the test loads the rules through the game's own GamePlayManager and compares
 * them with the raw gameplay file, so that a rule dropped or only half understood in loading comes
 * to light.
 */
#include "core/app_controller.h"
#include "core/xml_assets.h"
#include "rules/game_play_manager.h"
#include "support/game_test.h"

namespace gp {
namespace {

using ShippedRuleFiles = GameTest;

// The loader says nothing about a missing `scene` attribute or a misspelt keyword; the rule just never works.
TEST_F(ShippedRuleFiles, LoseNoRuleAndUseOnlyKnownKeywords) {
    Start();
    GamePlayManager& engine = *GamePlayManager::Instance;
    for (const auto& [location, level] : App().LevelsData) {
        SCOPED_TRACE(location);
        const auto file = LoadXml("Images/" + level.FolderName + "/gameplay");
        engine.LoadRulesForScene(location, level.FolderName);
        // A level without a gameplay file must end up with no rules, which also shows that none
        // remain from the level before.
        EXPECT_EQ(engine.sceneRules.size(), file ? file->All("rule").size() : 0);
        for (const Rule& rule : engine.sceneRules) {
            SCOPED_TRACE(rule.Description());
            // A rule without an event is accepted only if it has a name.
            EXPECT_TRUE(rule.eventType != Rule::ET_None || rule.name);
            for (const GPCondition& condition : rule.conditions) EXPECT_NE(condition.type, GPCondition::CN_None);
            for (const GPAction& action : rule.actions) EXPECT_NE(action.type, GPAction::AT_None);
            for (const GPAction& action : rule.elseActions) EXPECT_NE(action.type, GPAction::AT_None);
        }
    }
}

}  // namespace
}  // namespace gp
