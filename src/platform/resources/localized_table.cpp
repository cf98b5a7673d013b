/*
 * Builds the table by overlaying two files, the fallback language first and the chosen one second,
 * so later texts replace earlier ones key by key.
 */
#include "platform/resources/localized_table.h"

#include "platform/base/log.h"
#include "platform/resources/json.h"
#include "platform/resources/resources.h"

namespace gp {
namespace {

constexpr const char* kFallbackLanguage = "en";

}  // namespace

void LocalizedTable::SwitchLanguage(const Resources& resources, const std::string& code) {
    texts.clear();
    Overlay(resources, kFallbackLanguage);
    if (code != kFallbackLanguage) Overlay(resources, code);
}

std::string_view LocalizedTable::Text(std::string_view key) const {
    const auto found = texts.find(key);
    // The view points into the map and ends with the next SwitchLanguage.
    return found == texts.end() ? std::string_view{} : found->second;
}

void LocalizedTable::Overlay(const Resources& resources, const std::string& code) {
    const std::string path = "Languages/" + code;
    const auto file = resources.LoadText(path);
    // Both failures return before the table is touched, so the fallback texts survive.
    if (!file) return LogWarning(path + " is missing");
    const auto json = Json::Parse(*file);
    if (!json || !json->IsObject()) return LogError(path + " is not a JSON object");
    for (const auto& [key, value] : json->Members()) {
        // A value that is not a string is skipped, and an earlier text stays.
        if (auto text = value.AsString()) texts[key] = std::move(*text);
    }
}

}  // namespace gp
