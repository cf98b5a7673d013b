/*
 * Reads a rule's condition from XML and answers it against the engine's flags or the inventory
 * bar. Read gathers the parameters into a list, and Check gives them meaning by position according
 * to the type. The inverse setting flips the answer, but not the false that stands for a question
 * that cannot be asked.
 */
#include "rules/gp_condition.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/resources/xml.h"
#include "rules/game_play_manager.h"
#include "rules/keywords.h"
#include "scene/repository_catcher.h"

namespace gp {
namespace {

constexpr std::string_view conditionTextCodes[] = {"none", "objInSlot", "objInRepo", "collected", "isFlag"};
constexpr int kLastParameter = 100;

}  // namespace

GPCondition GPCondition::Read(const XmlElement& element) {
    GPCondition condition;
    condition.type = FindKeyword<ConditionType>(conditionTextCodes, element.AttributeOr("type"));
    condition.invers = IsYesInAnyCase(element.Attribute("inverse"));
    // Gaps in the numbering close up: with only p1 and p3 written, p3 lands in param[1]. Where
    // both spellings of a number exist, the long one wins.
    for (int number = 1; number <= kLastParameter; ++number) {
        std::optional<std::string> value = element.Attribute(fmt::format("param{}", number));
        if (!value) value = element.Attribute(fmt::format("p{}", number));
        if (value) condition.param.push_back(std::move(*value));
    }
    return condition;
}

bool GPCondition::Check(const GamePlayManager& engine) const {
    // A question that cannot be asked is false, inverted or not.
    const Ref<RepositoryCatcher>& bar = RepositoryCatcher::Instance;
    switch (type) {
        // The first parameter is the object's name, the second the slot. The size is tested first,
        // so neither index can run past the list.
        case CN_InSlot: return bar && param.size() >= 2 && (bar->GetObjectInSlotName(param[1]) == param[0]) != invers;
        case CN_InRepo: return bar && !param.empty() && FindObject(param[0]) && bar->IsObjectInRepo(param[0]) != invers;
        case CN_Collected: return bar && !invers;
        case CN_IsFlag: {
            // Empty names count as set, and so does an empty list. Inverted, the condition asks
            // whether at least one flag is unset: with one of two flags set it holds.
            const auto isSet = [&](const std::string& flag) { return flag.empty() || engine.isFlag(flag); };
            return std::ranges::all_of(param, isSet) != invers;
        }
        case CN_None: break;
    }
    // A condition without a type holds unless it is inverted.
    return !invers;
}

std::string GPCondition::Description() const {
    std::string text = fmt::format("GPCondition {}\"{}\"", invers ? "NOT " : "", conditionTextCodes[type]);
    for (const std::string& value : param) {
        if (!value.empty()) text += fmt::format(", param: \"{}\"", value);
    }
    return text;
}

}  // namespace gp
