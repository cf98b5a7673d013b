/*
 * Converts promoted-game records between structs and JSON text, keeping no state between calls.
 * One table pairs each JSON name with the member that holds it, and both directions walk that
 * table, so an entry added there is read and written alike. Writing turns each field into a
 * string, while reading also takes numbers.
 */
#include "core/json_helper.h"

#include "platform/resources/json.h"

namespace gp {
namespace {

constexpr const char* kItems = "Items";
// Each member has to be a std::string, as the pointer type demands. ToJson adds the fields in this
// order.
constexpr std::pair<const char*, std::string CrossPromoGame::*> kFields[] = {
    {"PackageName", &CrossPromoGame::PackageName},
    {"NameKey", &CrossPromoGame::NameKey},
    {"StartCrosspromoImage", &CrossPromoGame::StartCrosspromoImage},
    {"GalleryCrosspromoImage", &CrossPromoGame::GalleryCrosspromoImage},
    {"IosLink", &CrossPromoGame::IosLink},
    {"MacosLink", &CrossPromoGame::MacosLink},
    {"HuaweiLink", &CrossPromoGame::HuaweiLink},
    {"WinstoreLink", &CrossPromoGame::WinstoreLink},
    {"XboxLink", &CrossPromoGame::XboxLink},
    {"Version", &CrossPromoGame::Version},
};

/// A version is easily written as a number.
std::string TextOf(const Json& value) {
    // A number such as 1.5 becomes the text "1.5"; a value that is neither number nor string
    // becomes "".
    return value.AsFloat() ? value.Dump() : value.AsString().value_or("");
}

}  // namespace

std::optional<std::vector<CrossPromoGame>> JsonHelper::FromJson(std::string_view json) {
    const std::optional<Json> document = Json::Parse(json);
    // An empty array passes this test and gives an empty list, which callers can tell from
    // nothing.
    if (!document || !(*document)[kItems].IsArray()) return {};
    std::vector<CrossPromoGame> games;
    for (const Json& item : (*document)[kItems].Items()) {
        // Elements that are not objects are skipped, so the result can be shorter than the array.
        if (!item.IsObject()) continue;
        CrossPromoGame& game = games.emplace_back();
        for (const auto& [name, field] : kFields) game.*field = TextOf(item[name]);
    }
    return games;
}

std::string JsonHelper::ToJson(const std::vector<CrossPromoGame>& games, bool prettyPrint) {
    Json::Array items;
    for (const CrossPromoGame& game : games) {
        Json::Object record;
        for (const auto& [name, field] : kFields) record.emplace_back(name, game.*field);
        items.emplace_back(std::move(record));
    }
    return Json(Json::Object{{kItems, std::move(items)}}).Dump(prettyPrint);
}

}  // namespace gp
