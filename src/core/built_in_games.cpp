/*
 * Turns the rows of the "games" asset into records, in file order. A missing or malformed file is
 * logged, not fatal, and absent fields become empty text, false or no number, so a row is never
 * rejected.
 */
#include "core/built_in_games.h"

#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "platform/resources/json.h"

namespace gp {

std::vector<BuiltInGame> LoadBuiltInGames() {
    const Json rows = Json::Parse(HelpFunctions::LoadAsset<TextAsset>("games").value_or("")).value_or(Json{});
    if (!rows.IsArray()) VrekUtils::VrekDebugError("games.json is missing or is not a JSON array");
    std::vector<BuiltInGame> games;
    for (const Json& row : rows.Items()) {
        games.push_back({row["packageName"].AsString().value_or(""), row["nameKey"].AsString().value_or(""),
                         row["promoted"].AsBool().value_or(false), row["entry"].AsInt(), row["icon"].AsInt()});
    }
    return games;
}

}  // namespace gp
