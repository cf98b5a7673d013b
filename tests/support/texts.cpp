/*
 * Reads one language file into a map by key; a value that AsString() cannot give becomes an empty
 * text, so its key remains.
 */
#include "support/texts.h"

#include "platform/resources/json.h"
#include "playtest/harness.h"
#include "support/files.h"

namespace gp {

Texts ShippedTexts(const std::string& code) {
    const Json file = Json::Parse(ReadFile(ShippedContent() + "/Languages/" + code + ".json")).value_or(Json{});
    Texts texts;
    for (const auto& [key, text] : file.Members()) texts[key] = text.AsString().value_or("");
    return texts;
}

}  // namespace gp
