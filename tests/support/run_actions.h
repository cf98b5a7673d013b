#pragma once

#include <string>

#include "platform/resources/xml.h"
#include "rules/game_play_manager.h"

namespace gp {

/// Runs `action` elements as the answer to an event of the object "box". They replace the global rules.
inline void RunActions(const std::string& actions) {
    const XmlDocument file = ParseXml("<rule event='didPlay'>" + actions + "</rule>");
    GamePlayManager::Instance->rules = {Rule::Read(file.children.at(0)).value()};
    RaiseRuleEvent(Rule::ET_didPlay, "box");
}

}  // namespace gp
