/*
 * Turns an action element of a rule file into a GPAction, and prints one as text for the log.
 * Keywords are found by their position in tables that mirror the enums, and the same tables give
 * the names back in the description. Numbers go through a table of member pointers, so one loop
 * reads them all. Only a malformed number makes a read fail.
 */
#include "rules/gp_action.h"

#include <fmt/core.h>

#include "platform/resources/xml.h"
#include "rules/keywords.h"

namespace gp {
namespace {

// clang-format off
constexpr std::string_view actsTextCodes[] = {
    "none", "completed", "checkcompleted", "hide", "show", "switchon", "switchoff", "start", "stop", "activate",
    "deactivate", "sethint", "clearhint", "setextrahint", "clearextrahint", "removeitem", "repouncollect", "torepo",
    "repoclear", "moveby", "rotate", "opentarget", "setflag", "setpersistentflag", "clearflag", "initialzoom",
    "zoomrect", "zoomout", "zoomtoobject", "runrule", "playsoundfile", "playbacksound", "scrolltoitem",
    "scrolltopoint", "opacity", "stopscenetimer", "modifyemitter", "scriptingmode", "exitscriptingmode",
    "locklocation", "unlocklocation", "messageonmap", "repouncollectall"};
// clang-format on
static_assert(std::size(actsTextCodes) == GPAction::AT_RepoUncollectAll + 1);

// Stands in the order of SoundType, because the index found is cast to the enum: "error" at index
// 2 becomes ST_Error. A new sound needs the same place in both.
constexpr std::string_view soundsTextCodes[] = {"none", "missed", "error", "found", "completed"};

// Pairs each numeric attribute with the field it fills, so a further number takes one more row and
// no change to Read.
constexpr std::pair<std::string_view, float GPAction::*> kNumbers[] = {
    {"delay", &GPAction::delay}, {"duration", &GPAction::actDuration}, {"x", &GPAction::x},
    {"y", &GPAction::y},         {"width", &GPAction::width},          {"height", &GPAction::height},
    {"angle", &GPAction::angle}, {"alpha", &GPAction::alpha},          {"value", &GPAction::peValue}};

}  // namespace

std::optional<GPAction> GPAction::Read(const XmlElement& element) {
    GPAction action;
    // An unknown keyword gives AT_None and does not fail the read.
    action.type = FindKeyword<ActType>(actsTextCodes, element.AttributeOr("type"));
    action.actorId = element.Attribute("actor");
    action.sound = FindKeyword<SoundType>(soundsTextCodes, element.AttributeOr("sound"));
    action.file = element.Attribute("file");
    action.peKey = element.Attribute("key");
    action.message = element.Attribute("message");
    action.marked = IsYesInAnyCase(element.Attribute("marked"));
    for (const auto& [attribute, field] : kNumbers) {
        const std::optional<std::string> written = element.Attribute(attribute);
        // An absent attribute leaves the default in place, so a missing duration stays -1 and
        // differs from a written 0.
        if (!written) continue;
        const std::optional<float> number = ParseFloat(*written);
        // One bad number rejects the whole action, even when the fields before it were read.
        if (!number) return std::nullopt;
        action.*field = *number;
    }
    return action;
}

std::string GPAction::Description() const {
    std::string text = fmt::format("GPAction type: {}\n", actsTextCodes[type]);
    if (actorId) text += fmt::format(" actor: {}\n", *actorId);
    if (sound != ST_None) text += fmt::format(" sound: {}\n", soundsTextCodes[sound]);
    if (delay > 0) text += fmt::format(" after delay: {}\n", delay);
    // A written 0 is listed, while the default of -1 is left out.
    if (actDuration >= 0) text += fmt::format(" duration: {}\n", actDuration);
    if (peKey != "") text += fmt::format("\t peKey: {}\n", peKey.value_or(""));
    if (peValue != 0) text += fmt::format("\t value: {}\n", peValue);
    if (message != "") text += fmt::format("\t message: {}\n", message.value_or(""));
    return text;
}

}  // namespace gp
