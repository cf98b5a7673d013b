// Coloured texts, game-map variables and the preview counter.

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/language_controller.h"
#include "platform/base/strings.h"

namespace gp {

// Each pair of markers becomes a colour tag: with "red", "Find ##3## cats" turns into "Find
// <color=red>3</color> cats".
std::string HelpFunctions::GetText(std::string_view key, std::string_view colour) {
    constexpr std::string_view kMarker = "##";
    std::string text = Localized(key);
    for (std::size_t open = text.find(kMarker); open != text.npos; open = text.find(kMarker, open)) {
        const std::size_t inside = open + kMarker.size();
        const std::size_t close = text.find(kMarker, inside);
        // A marker without a partner is taken out and the text after it stays uncoloured: "a ##b"
        // gives "a b".
        if (close == text.npos) return text.erase(open, kMarker.size());
        const std::string span = fmt::format("<color={}>{}</color>", colour, text.substr(inside, close - inside));
        text.replace(open, close + kMarker.size() - open, span);
        // Going on behind the inserted span keeps the search from finding a marker inside it.
        open += span.size();
    }
    return text;
}

std::string HelpFunctions::GetMarkedText(std::string_view key) {
    return GetText(key, GetVarFromGamemap("#markedTextColor"));
}

std::string HelpFunctions::GetVarFromGamemap(std::string_view value) {
    // Without a "#" the value is returned as it is. With one, the rest of it names an attribute of
    // "vars"; if that is missing, the value comes back with its "#".
    const XmlElement* vars = Contains(value, "#") ? App().xmlGamemap.First("vars") : nullptr;
    return vars ? vars->AttributeOr(ReplaceAll(value, "#", ""), value) : std::string{value};
}

std::string HelpFunctions::GetScopeString(int count) {
    constexpr int kLargestShown = 99;
    // kUnlimited is tested before the test for zero or less, so it shows "+" whatever its value.
    // 99 still shows as "99", 100 as "+".
    if (count > kLargestShown || count == kUnlimited) return "+";
    return count <= 0 ? "-" : std::to_string(count);
}

}  // namespace gp
