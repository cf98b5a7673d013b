/*
 * Gameplay XML is parsed into rules here, and the rules are matched against events and checked for
 * what they do. A test puts its XML into the options, then either calls Load to look at the parsed
 * rules or EnterRoom to have them in a running scene. Chosen asks the engine which rule answers an
 * event, a lookup in which the rules of the scene file compete with the global ones from the Map
 * file. Actions take effect only once frames have run after the raise.
 */
#include <gmock/gmock.h>

#include "core/app_controller.h"
#include "rules/game_play_manager.h"
#include "scene/repository_catcher.h"
#include "support/room_test.h"

namespace gp {
namespace {

using testing::Contains;
using testing::ElementsAre;

class RuleMatching : public RoomTest {
protected:
    static GamePlayManager& Engine() { return *GamePlayManager::Instance; }

    // Identifies the winner by name, so a rule that can win here needs one: value() throws on an
    // empty optional.
    static std::string Chosen(Rule::EventType event, std::string_view actor, std::string_view scene = "Room") {
        const Rule* rule = Engine().FindRuleFor(event, actor, scene);
        return rule ? rule->name.value() : "no rule";
    }

    // Quits before the file is swapped and starts afterwards, so each call reads its own XML
    // afresh. The names come back in file order, blank for a nameless rule.
    std::vector<std::string> Load(const std::string& file) {
        Quit();
        options.files["Images/Other/gameplay.xml"] = file;
        Start();
        Engine().LoadRulesForScene("Room", "Other");
        std::vector<std::string> names;
        for (const Rule& rule : Engine().sceneRules) names.push_back(rule.name.value_or(""));
        return names;
    }
};

TEST_F(RuleMatching, ReadsKeywordsParametersAndElseBlocks) {
    Load(R"(<any><deeper>
        <rule scene="" event="Tapped" cancelstd="Yes">
          <condition type="ISFLAG" p1="a" param2="b" p2="hidden" p4="c" inverse="YES"/>
          <else><action type="HIDE" x=" 1,000.5 " y="2e1-"/></else>
          <elseaction type="show" duration="0"/>
        </rule>
        <rule scene="" event="found" cancelstd="yes"><action type="dance"/></rule>
        <rule scene="" event="didLastHashPutOnPla&#x441;e"/>
      </deeper></any>)");
    const std::vector<Rule>& rules = Engine().sceneRules;
    ASSERT_EQ(rules.size(), 3u);

    // Event names and cancelstd are compared with exact case: "Tapped" gives no event and "Yes"
    // does not cancel. The condition and action types and inverse are accepted in capitals.
    EXPECT_EQ(rules[0].eventType, Rule::ET_None);
    EXPECT_FALSE(rules[0].cancelStd);
    const GPCondition& condition = rules[0].conditions.at(0);
    // The second parameter is taken from param2, which hides p2. The absent third is skipped, so
    // p4 becomes the last of three.
    EXPECT_EQ(condition.Description(), R"(GPCondition NOT "isFlag", param: "a", param: "b", param: "c")");
    const GPAction& nested = rules[0].actions.at(0);
    EXPECT_EQ(nested.type, GPAction::AT_Hide);
    // Blanks and thousands commas are dropped and a trailing minus counts: " 1,000.5 " reads as
    // 1000.5 and "2e1-" as -20.
    EXPECT_EQ(Vec2(nested.x, nested.y), Vec2(1000.5f, -20));
    EXPECT_EQ(nested.actDuration, -1);
    // The action inside the else block landed in actions above. elseActions starts with the show
    // action and then has an entry without a type, although the file has just one elseaction.
    EXPECT_EQ(rules[0].elseActions.at(0).type, GPAction::AT_Show);
    EXPECT_EQ(rules[0].elseActions.at(1).type, GPAction::AT_None);

    // The file's word "found" stands for foundDidOut. The unknown action "dance" is kept as an
    // entry of type None rather than dropped.
    EXPECT_EQ(rules[1].eventType, Rule::ET_foundDidOut);
    EXPECT_TRUE(rules[1].cancelStd);
    EXPECT_EQ(rules[1].actions.at(0).type, GPAction::AT_None);
    // The character reference in this event name is the Cyrillic letter that looks like a Latin c,
    // and the keyword must be recognised with it.
    EXPECT_EQ(rules[2].eventType, Rule::ET_didLastHashPutOnPlace);
}

TEST_F(RuleMatching, ASceneFileKeepsOnlyTheRulesForItsScene) {
    // A blank scene attribute keeps a rule, but leaving the attribute out drops it, just as naming
    // a different scene does.
    EXPECT_THAT(Load(R"(<r><rule name="blank" scene=""/><rule name="absent"/><rule name="own" scene="Room"/>
                        <rule name="other" scene="Hall"/></r>)"),
                ElementsAre("blank", "own"));
}

TEST_F(RuleMatching, ABrokenFileIsReportedAndKeepsWhatCameBefore) {
    // The first ending is well-formed but has a delay that is no number, which loses that rule and
    // the one after it. The second is not XML at all.
    for (const std::string rest : {R"(<rule scene=""><action delay="soon"/></rule><rule scene=""/></r>)", "<<"}) {
        EXPECT_THAT(Load(R"(<r><rule name="good" scene=""/>)" + rest), ElementsAre("good"));
        EXPECT_THAT(TakeErrors(), Contains("In: Images/Other/gameplay.xml error"));
    }
}

TEST_F(RuleMatching, PrefersTheRouteStepThenTheSceneThenAStrictMatch) {
    options.files["Images/Map/gameplay.xml"] = R"(<rules>
        <rule name="global door" event="tapped" item="door"/>
        <rule name="global step" event="tapped" item="lamp" routeStep="first"/>
        <rule name="hall only" event="foundWillOut" scene="Hall"/>
        <rule name="sceneless"/>
        <rule name="by item" event="callRule" item="call"/></rules>)";
    EnterRoom("", R"(
        <rule scene="" name="any" event="tapped"/>
        <rule scene="" name="cat" event="tapped" item="cat"/>
        <rule scene="" name="second cat" event="tapped" item="cat"/>
        <rule scene="" name="lamp" event="tapped" item="lamp"/>
        <rule scene="" name="later step" event="tapped" item="cat" routeStep="second"/>
        <rule scene="" name="last" event="didFindLastItem" item="cat"/>)");

    // Columns are event, actor, scene and expected rule. For "cat" in Room, "any" stands first,
    // but "cat" names the item and so wins, ahead of the equally strict "second cat". For "door",
    // the scene's loose "any" beats the strict "global door". The lamp goes to the global rule
    // because its step is current. A blank actor still finds "last", though that rule has an item.
    // callRule looks for a rule's name whatever its event, or for a callRule rule with that item.
    const std::tuple<Rule::EventType, const char*, const char*, const char*> cases[] = {
        {Rule::ET_tapped, "cat", "Room", "cat"},
        {Rule::ET_tapped, "door", "Room", "any"},
        {Rule::ET_tapped, "door", "Hall", "global door"},
        {Rule::ET_tapped, "cat", "Hall", "no rule"},
        {Rule::ET_tapped, "lamp", "Room", "global step"},
        {Rule::ET_foundWillOut, "cat", "Room", "no rule"},
        {Rule::ET_foundWillOut, "cat", "Hall", "hall only"},
        {Rule::ET_didFindLastItem, "", "Room", "last"},
        {Rule::ET_didFindLastItem, "dog", "Room", "no rule"},
        {Rule::ET_callRule, "second cat", "Room", "second cat"},
        {Rule::ET_callRule, "sceneless", "Room", "no rule"},
        {Rule::ET_callRule, "call", "Room", "by item"},
    };
    for (const auto& [event, actor, scene, expected] : cases) {
        EXPECT_EQ(Chosen(event, actor, scene), expected) << event << " " << actor << " in " << scene;
    }

    // The route now points at the hall, so no step counts here.
    App().SetCurrentStep();
    // With its step out of play, "global step" drops out and the scene's own lamp rule wins.
    EXPECT_EQ(Chosen(Rule::ET_tapped, "lamp"), "lamp");
    EXPECT_EQ(Chosen(Rule::ET_tapped, "cat"), "cat");

    // The listing names every rule of the scene file, then the global rules of the scene asked about.
    std::vector<std::string> listed;
    for (const Rule* rule : Engine().FindRulesAtScene("Hall")) listed.push_back(rule->name.value_or(""));
    // The step does not filter this list, so "later step" is in it. Global rules without a scene
    // are left out.
    EXPECT_THAT(listed, ElementsAre("any", "cat", "second cat", "lamp", "later step", "last", "hall only"));
}

TEST_F(RuleMatching, ConditionsChooseTheActionsButNotTheAnswer) {
    EnterRoom("", R"(<rule scene="" event="tapped" cancelstd="yes">
        <condition type="isFlag" p1="a" p2="" p3="b"/><condition type="isFlag" p1="c" inverse="yes"/>
        <action type="setflag" actor="then"/><elseaction type="setflag" actor="else"/></rule>)");
    // Flags a, b and c stay set from one pass to the next, so the order matters. With a alone the
    // first condition fails, with a and b both hold despite the blank p2, and c then breaks the
    // inverted one.
    for (const auto& [flag, expected] : {std::pair{"a", "else"}, {"b", "then"}, {"c", "else"}}) {
        Engine().SetFlag(flag);
        // The raise returns true in all three passes, since cancelstd applies whichever branch the
        // conditions pick.
        EXPECT_TRUE(RaiseRuleEvent(Rule::ET_tapped, "cat"));
        EXPECT_FALSE(Engine().isFlag(expected)) << "an action ran inside the raise";
        RunFrames();
        EXPECT_TRUE(Engine().isFlag(expected)) << flag;
        Engine().ClearFlag(expected);
        EXPECT_FALSE(Engine().isFlag("then") || Engine().isFlag("else"));
    }
}

TEST_F(RuleMatching, InventoryConditionsAreFalseWhenTheyCannotBeAsked) {
    EnterRoom("");
    const auto holds = [](GPCondition::ConditionType type, std::vector<std::string> parameters, bool inverse) {
        return GPCondition{type, std::move(parameters), inverse}.Check(Engine());
    };
    RepositoryCatcher::Instance->Object().SetActive(true);
    RepositoryCatcher::Instance->AddItemToRepository("key");
    EXPECT_TRUE(holds(GPCondition::CN_InRepo, {"key"}, false));
    EXPECT_FALSE(holds(GPCondition::CN_InRepo, {"ghost"}, false));
    // An unknown item makes the condition false before inverse is applied, so both forms fail.
    EXPECT_FALSE(holds(GPCondition::CN_InRepo, {"ghost"}, true));
    EXPECT_FALSE(holds(GPCondition::CN_InRepo, {}, false));
    // CN_InSlot needs a key and a slot. With one parameter it is false even when inverted; with
    // both, the inverted form holds because the key is not in "lock".
    EXPECT_FALSE(holds(GPCondition::CN_InSlot, {"key"}, true));
    EXPECT_TRUE(holds(GPCondition::CN_InSlot, {"key", "lock"}, true));
    EXPECT_TRUE(holds(GPCondition::CN_Collected, {}, false));

    RepositoryCatcher::Instance->Remove();
    RunFrames();
    // Without a bar, each type is false both plain and inverted.
    for (const auto type : {GPCondition::CN_InSlot, GPCondition::CN_InRepo, GPCondition::CN_Collected}) {
        EXPECT_FALSE(holds(type, {"key", "lock"}, false) || holds(type, {"key", "lock"}, true)) << type;
    }
}

TEST_F(RuleMatching, AFlagInMemoryHidesTheStoredOneUntilTheNextRun) {
    Start();
    Engine().SetPersistentFlag("door");
    Engine().SetFlag("door");
    // Clearing leaves the memory entry in place as "not set", and that entry hides the stored
    // flag.
    Engine().ClearFlag("door");
    EXPECT_FALSE(Engine().isFlag("door"));

    Restart();
    EXPECT_TRUE(Engine().isFlag("door"));
    Engine().ClearFlag("door");
    // With no entry in memory, clearing reaches the stored flag. The "absent" default shows that
    // the key is blanked, not deleted.
    EXPECT_EQ(Prefs().GetString("door", "absent"), "");
}

}  // namespace
}  // namespace gp
