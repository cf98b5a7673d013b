// Choosing the one rule that answers an event.

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/vrek_utils.h"
#include "platform/world/scenes.h"
#include "rules/game_play_manager.h"

namespace gp {
namespace {

bool IsOnRoute() {
    // Instance is tested first so that App() is called only once the controller exists; without
    // one the game counts as off route.
    return AppController::Instance && App().CheckOnRoute();
}

}  // namespace

bool RaiseRuleEvent(Rule::EventType event, std::string_view actorId) {
    // Without a manager the event goes unanswered and the result is false.
    return GamePlayManager::Instance && GamePlayManager::Instance->RiseEvent(event, ActiveScene(), actorId);
}

// At most one rule answers an event. The result is false when none matches, and otherwise whatever
// RunEvent returns for the chosen rule.
bool GamePlayManager::RiseEvent(Rule::EventType act, const Scene& scene, std::string_view actorId) {
    VrekUtils::VrekDebugOut(fmt::format("event: {}, actor: {}", Rule::EventDescription(act), actorId));
    const Rule* rule = FindRuleFor(act, actorId, scene.name);
    if (!rule) return false;
    VrekUtils::VrekDebugOut(IsOnRoute() ? "Routing: on route, step= " + App().CurrentStep() : "Routing: out of route");
    VrekUtils::VrekDebugOut("Rule found: " + rule->Description());
    return rule->RunEvent(*this, act, actorId, scene.name);
}

// Route rules come first whatever the quality of the match: while on route, a soft match with a
// route step beats a strict match without one.
const Rule* GamePlayManager::FindRuleFor(Rule::EventType eventType, std::string_view actorId,
                                         std::string_view sceneId) const {
    const Rule* onRoute = FindRuleOnRoute(eventType, actorId, sceneId);
    return onRoute ? onRoute : FindRuleOffRoute(eventType, actorId, sceneId);
}

const Rule* GamePlayManager::FindRuleOnRoute(Rule::EventType eventType, std::string_view actorId,
                                             std::string_view sceneId) const {
    return IsOnRoute() ? FindRuleAmong(true, eventType, actorId, sceneId) : nullptr;
}

const Rule* GamePlayManager::FindRuleOffRoute(Rule::EventType eventType, std::string_view actorId,
                                              std::string_view sceneId) const {
    return FindRuleAmong(false, eventType, actorId, sceneId);
}

// The nesting sets the priority: first the list, then strictness, then the place in the list. A
// soft match in sceneRules therefore beats a strict one in rules, and of two equal matches the
// earlier wins. The pointer leads into one of these vectors, so it holds only until that vector
// changes.
const Rule* GamePlayManager::FindRuleAmong(bool withRouteStep, Rule::EventType eventType, std::string_view actorId,
                                           std::string_view sceneId) const {
    for (const std::vector<Rule>* list : {&sceneRules, &rules}) {
        for (const auto test : {&Rule::CheckStrictEvent, &Rule::CheckSoftEvent}) {
            for (const Rule& rule : *list) {
                if (rule.HasRouteStep() == withRouteStep && (rule.*test)(eventType, actorId, sceneId)) return &rule;
            }
        }
    }
    return nullptr;
}

std::vector<const Rule*> GamePlayManager::FindRulesAtScene(std::string_view sceneId) const {
    // The scene file's rules all belong to the loaded scene; only the global ones name theirs.
    std::vector<const Rule*> found;
    for (const Rule& rule : sceneRules) found.push_back(&rule);
    for (const Rule& rule : rules) {
        // An empty sceneId must not pick up the global rules that name no scene, though the two
        // strings would compare equal.
        if (!sceneId.empty() && rule.sceneId == sceneId) found.push_back(&rule);
    }
    return found;
}

bool GamePlayManager::IsTapRuleFor(std::string_view actorId, std::string_view sceneId) const {
    // Makes the same search as RiseEvent but runs nothing, so the route state counts here too.
    return FindRuleFor(Rule::ET_tapped, actorId, sceneId) != nullptr;
}

}  // namespace gp
