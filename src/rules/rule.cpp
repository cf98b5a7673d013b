/*
 * Turns a rule element into a Rule, matches it against events and runs it. Read fills the rule
 * once; a caller then tests it with the strict or the soft check and, on a match, calls RunEvent,
 * which picks one of the two action lists by the conditions and passes it to the engine. The
 * checks change nothing, and RunEvent does not repeat them, so matching must come first.
 */
#include "rules/rule.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/app_controller.h"
#include "core/vrek_utils.h"
#include "platform/resources/xml.h"
#include "rules/game_play_manager.h"

namespace gp {
namespace {

// clang-format off
constexpr std::string_view eventsTextCodes[] = {
    "none", "didSceneLoad", "isSceneCompleted", "tapped", "foundWillOut", "foundDidOut", "didPlay", "willSwitchOn",
    "willSwitchOff", "didSwitchOn", "didSwitchOff", "didFindLastItem", "didPlugIntoSlot", "didUnplugFromSlot",
    "callRule", "didPutOnPlace", "didLastHashPutOnPlace", "didScriptFinished", "didSceneCompleted"};
// clang-format on
static_assert(std::size(eventsTextCodes) == Rule::ET_didSceneCompleted + 1);

Rule::EventType ReadEventType(std::string_view keyword) {
    if (keyword == "found") return Rule::ET_foundDidOut;
    // With a Cyrillic c, which looks the same in an editor.
    if (keyword == "didLastHashPutOnPla\u0441e") return Rule::ET_didLastHashPutOnPlace;
    // The table's order is the enum's order, so the index is the value: "tapped" is at 3, as is
    // ET_tapped. A new event needs an entry at the same position in both, since the assertion
    // above compares just their lengths.
    const auto* found = std::ranges::find(eventsTextCodes, keyword);
    if (found == std::end(eventsTextCodes)) return Rule::ET_None;
    return static_cast<Rule::EventType>(found - eventsTextCodes);
}

// Stops at the first action that cannot be read. The list may then be partly filled, so the caller
// has to discard it.
bool ReadActions(const std::vector<const XmlElement*>& elements, std::vector<GPAction>& actions) {
    for (const XmlElement* element : elements) {
        std::optional<GPAction> action = GPAction::Read(*element);
        if (!action) return false;
        actions.push_back(std::move(*action));
    }
    return true;
}

template <class Entry>
std::string DescribeList(std::string_view title, const std::vector<Entry>& entries) {
    if (entries.empty()) return {};
    std::string text = fmt::format(" ----- {} -----\n", title);
    for (const Entry& entry : entries) text += entry.Description() + "\n";
    return text + " -------------------\n";
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->empty();
}

}  // namespace

std::optional<Rule> Rule::Read(const XmlElement& element) {
    Rule rule;
    rule.eventType = ReadEventType(element.AttributeOr("event"));
    rule.name = element.Attribute("name");
    rule.itemId = element.Attribute("item");
    rule.sceneId = element.Attribute("scene");
    rule.routeStep = element.Attribute("routeStep");
    // Just the exact word "yes" sets these flags; a missing attribute or another spelling leaves
    // them false.
    rule.cancelStd = element.Attribute("cancelstd") == "yes";
    rule.retBool = element.Attribute("retbool") == "yes";

    const std::vector<const XmlElement*> mainActions = element.All("action");
    VrekUtils::VrekDebugOut(fmt::format("actionsRules count = {}", mainActions.size()));
    // Both spellings feed one list, with the "elseaction" entries ahead of the "else" entries
    // whatever their order in the element. One unreadable action rejects the whole rule, so it
    // cannot run half of its steps.
    if (!ReadActions(mainActions, rule.actions) || !ReadActions(element.All("elseaction"), rule.elseActions) ||
        !ReadActions(element.All("else"), rule.elseActions)) {
        return std::nullopt;
    }
    for (const XmlElement* condition : element.All("condition")) {
        rule.conditions.push_back(GPCondition::Read(*condition));
    }
    return rule;
}

std::string_view Rule::EventDescription(EventType value) {
    const auto index = static_cast<std::size_t>(value);
    // The range test keeps a value outside the table from reading past its end.
    return index < std::size(eventsTextCodes) ? eventsTextCodes[index] : "<no event name>";
}

std::string Rule::Description() const {
    std::string text = fmt::format("Rule for event type: \"{}\"\n", EventDescription(eventType));
    if (name) text += "\t name: " + *name + "\n";
    if (itemId) text += "\t item: " + *itemId + "\n";
    if (sceneId) text += "\t scene: " + *sceneId + "\n";
    if (routeStep) text += "\t route step: " + *routeStep + "\n";
    if (cancelStd) text += "\t +cancel standart processing\n";
    return text + DescribeList("Conditions", conditions) + DescribeList("Actions", actions) +
           DescribeList("Else Actions", elseActions);
}

bool Rule::CheckStrictEvent(EventType eventName, std::string_view actorId, std::string_view scene) const {
    if (!FitsRouteStep()) return false;
    // For a call the actor id carries the name of the rule wanted, and the scene must match
    // exactly. A rule without a scene is therefore not callable, although FitsScene would accept
    // it for other events.
    if (eventName == ET_callRule) return name.value_or("") == actorId && sceneId == scene;
    // An absent item never equals a given actor, so a rule without one fails here whenever the
    // event has an actor.
    return eventName == eventType && (actorId.empty() || itemId == actorId) && FitsScene(scene);
}

// For an event with actor "key", a rule without an item passes this test and fails the strict one;
// a rule for "door" fails both.
bool Rule::CheckSoftEvent(EventType eventName, std::string_view actorId, std::string_view scene) const {
    return FitsRouteStep() && eventName == eventType && (actorId.empty() || IsBlank(itemId) || itemId == actorId) &&
           FitsScene(scene);
}

bool Rule::FitsRouteStep() const {
    // A rule without a step, or with an empty one, holds at each step of the route.
    return !HasRouteStep() || routeStep == App().CurrentStep();
}

bool Rule::FitsScene(std::string_view scene) const {
    return IsBlank(sceneId) || sceneId == scene;
}

bool Rule::RunEvent(GamePlayManager& engine, EventType eventTypeName, std::string_view actorId,
                    std::string_view scene) const {
    VrekUtils::VrekDebugOut(Description());
    // The conditions are evaluated once, before the first action, so what the actions change
    // cannot switch the branch midway.
    for (const GPAction& action : ConditionsHold(engine) ? actions : elseActions) {
        engine.DoAction(GPAct(action, actorId), scene);
    }
    // A completion query is answered by the rule's retBool; for other events the result says
    // whether to skip the standard step.
    return eventTypeName == ET_isSceneCompleted ? retBool : cancelStd;
}

// Conditions are joined by "and", and the first false one ends the test. A rule without conditions
// holds, so its else actions do not run.
bool Rule::ConditionsHold(const GamePlayManager& engine) const {
    for (const GPCondition& condition : conditions) {
        if (!condition.Check(engine)) {
            VrekUtils::VrekDebugOut("Condition is FALSE, switch to 'else' block\n" + condition.Description());
            return false;
        }
        VrekUtils::VrekDebugOut("Condition is OK\n" + condition.Description());
    }
    return true;
}

}  // namespace gp
