#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/gp_action.h"
#include "rules/gp_condition.h"

namespace gp {

/// One rule of a rule file: the event it answers, its conditions, and what it does. An empty actor id is no actor.
struct Rule {
    enum EventType {
        ET_None,
        ET_didSceneLoad,
        ET_isSceneCompleted,
        ET_tapped,
        ET_foundWillOut,
        ET_foundDidOut,
        ET_didPlay,
        ET_willSwitchOn,
        ET_willSwitchOff,
        ET_didSwitchOn,
        ET_didSwitchOff,
        ET_didFindLastItem,
        ET_didPlugIntoSlot,
        ET_didUnplugFromSlot,
        ET_callRule,
        ET_didPutOnPlace,
        ET_didLastHashPutOnPlace,
        ET_didScriptFinished,
        ET_didSceneCompleted,
    };

    /// Nothing when a number in one of its actions does not parse.
    static std::optional<Rule> Read(const XmlElement& element);
    static std::string_view EventDescription(EventType value);
    std::string Description() const;

    bool HasRouteStep() const { return routeStep && !routeStep->empty(); }
    /// The rule names the event's actor, or the event has none.
    bool CheckStrictEvent(EventType eventName, std::string_view actorId, std::string_view scene) const;
    /// As the strict test, but a rule without an item is for every actor.
    bool CheckSoftEvent(EventType eventName, std::string_view actorId, std::string_view scene) const;
    /// Hands the actions, or the else actions, to the engine. True: the raiser skips its standard step.
    bool RunEvent(GamePlayManager& engine, EventType eventTypeName, std::string_view actorId,
                  std::string_view scene) const;

    EventType eventType = ET_None;
    std::optional<std::string> name;
    std::optional<std::string> itemId;
    std::optional<std::string> sceneId;
    std::optional<std::string> routeStep;
    std::vector<GPCondition> conditions;
    std::vector<GPAction> actions;
    std::vector<GPAction> elseActions;
    bool cancelStd = false;
    bool retBool = false;

private:
    bool FitsRouteStep() const;
    bool FitsScene(std::string_view scene) const;
    bool ConditionsHold(const GamePlayManager& engine) const;
};

}  // namespace gp
