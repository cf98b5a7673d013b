// The game map and the level files.

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/app_controller.h"
#include "core/vrek_utils.h"
#include "core/xml_assets.h"
#include "platform/base/strings.h"
#include "platform/world/scenes.h"

namespace gp {
namespace {

// The order matters: GetSkipMapForLevel() returns these as the plain numbers 0, 1 and 2.
enum SkipMap { kShowsMap, kSkipsMap, kDoesNotSay };

SkipMap ReadSkipMap(std::string_view value) {
    if (value == "no" || value == "false") return kShowsMap;
    return value == "yes" || value == "true" ? kSkipsMap : kDoesNotSay;
}

/// Without copying the attribute, since the map asks every frame.
bool HasValue(const XmlElement& element, std::string_view name, std::string_view value) {
    return std::ranges::any_of(element.attributes, [&](const XmlAttribute& attribute) {
        return attribute.name == name && attribute.value == value;
    });
}

/// An attribute of the `scene` element in a location's level file; "" when any of these is missing.
std::string SceneAttribute(std::string_view location, std::string_view attribute) {
    // Nothing is cached here, so each call loads the level file again. A parse error is logged,
    // but the search goes on with whatever part of the document was read.
    const std::string path = LevelFilePath(location);
    const auto file = LoadXmlSilently(path);
    if (!file) return "";
    if (!file->error.empty()) LogError(XmlErrorLine(path, file->error));
    const XmlElement* scene = file->First("scene");
    return scene ? scene->AttributeOr(attribute) : "";
}

std::optional<LevelParameters> ReadLevel(const std::string& location, int levelIndex) {
    const std::string path = LevelFilePath(location);
    // A location without a level file simply has no record; GetLevelParameters() reports it when it is asked for.
    const auto file = LoadXml(path);
    if (!file || !file->First("scene")) return {};
    try {
        return LevelParameters::Read(*file, levelIndex);
    } catch (const std::invalid_argument& error) {
        // A bad value costs only this location its record: the error is logged and
        // FillLevelsData() goes on with the next one.
        VrekUtils::VrekDebugError(XmlErrorLine(path, error.what()));
        return {};
    }
}

}  // namespace

void AppController::ReadGameMap() {
    xmlGamemap = LoadXmlSilently(kGameMapPath).value_or(XmlDocument{});
    // These are pointers into xmlGamemap, so they are collected after the document is in its final
    // place, and replacing the document later would leave them dangling. A map that cannot be
    // loaded becomes an empty document, and LocationCount() is then 0.
    locations = xmlGamemap.All("location");
    SetSkipMap();
    FillLevelsData();
}

void AppController::SetSkipMap() {
    const XmlElement* map = xmlGamemap.First("map");
    // Only an explicit "no" or "false" changes the field. With "yes", another word or no `map`
    // element, it keeps the value it already had.
    if (map && ReadSkipMap(map->AttributeOr("skip_map")) == kShowsMap) isSkipMap = false;
}

void AppController::FillLevelsData() {
    for (int index = 0; index < LocationCount(); ++index) {
        const std::string name = locations[index]->AttributeOr("name");
        // The first record of a name wins. A duplicate gets no second record but stays in
        // `locations`, so the positions of the locations after it do not shift.
        if (FindLevel(name)) {
            VrekUtils::VrekDebugError(XmlErrorLine(kGameMapPath, fmt::format("duplicate location \"{}\"", name)));
        } else if (const auto level = ReadLevel(name, index)) {
            VrekUtils::VrekDebugOut(fmt::format("Add LevelParameters({}, {}, {}, {}, {}) to LevelsData", index,
                                                level->BaseScore, level->BaseTime, level->ItemScore,
                                                level->ItemsToFind));
            LevelsData.emplace_back(name, *level);
        }
    }
}

// The answer points into LevelsData, so it holds only until that vector next grows.
// FillLevelsData() uses it just as a yes or no before it appends.
const LevelParameters* AppController::FindLevel(std::string_view name) const {
    const auto found = std::ranges::find_if(LevelsData, [&](const auto& entry) { return entry.first == name; });
    return found == LevelsData.end() ? nullptr : &found->second;
}

const XmlElement* AppController::LocationAt(int index) const {
    return index >= 1 && index <= LocationCount() ? locations[index - 1] : nullptr;
}

const LevelParameters& AppController::GetLevelParameters(std::string_view name) const {
    if (const LevelParameters* level = FindLevel(name)) return *level;
    VrekUtils::VrekDebugError(
        fmt::format("VREK AppController : getLevelParameters failed to load params for level \"{}\"", name));
    // Static because the function returns a reference, which must still be valid after the call.
    static const LevelParameters kNone;
    return kNone;
}

int AppController::GetIndexByLevelName(std::string_view name) const {
    // The loop can stop before the last location, since the fallback names that one anyway. With 5
    // locations it tests 1 to 4; the fifth name and an unknown name both give 5. An empty map
    // gives 0, for which LocationAt() answers null.
    for (int index = 1; index < LocationCount(); ++index) {
        if (HasValue(*LocationAt(index), "name", name)) return index;
    }
    return LocationCount();
}

std::string AppController::GetLevelNameByIndex(int index) const {
    const XmlElement* location = LocationAt(index);
    return location ? location->AttributeOr("name") : "";
}

std::string AppController::GetLocationType(std::string_view name) const {
    return SceneAttribute(name, "game_type");
}

std::string AppController::GetFolderNameForLevel(std::string_view name) const {
    // Three sources are tried in turn: the folder in the level's record, the `name` attribute of
    // the `scene` element, then the text of a `name` element. The file is read only when the
    // record gives no folder. A name without a record also logs an error on the way.
    if (const std::string& folder = GetLevelParameters(name).FolderName; !folder.empty()) return folder;
    const auto file = LoadXml(LevelFilePath(name));
    if (!file) return "";
    const XmlElement* scene = file->First("scene");
    if (scene && scene->Has("name")) return scene->AttributeOr("name");
    const XmlElement* element = file->First("name");
    return element ? element->text : "";
}

bool AppController::ShowEndscreen(std::string_view name) const {
    // Both attributes must sit on the same element for a location to count as a bridge. A name
    // that the map does not list therefore answers true.
    return std::ranges::none_of(locations, [&](const XmlElement* location) {
        return HasValue(*location, "name", name) && HasValue(*location, "bridge", "yes");
    });
}

int AppController::GetPassForLevel(std::string_view) const {
    const XmlElement* location = LocationAt(LocationOfScene(ActiveScene().index));
    return location ? ParseInt(location->AttributeOr("pass")).value_or(0) : 0;
}

int AppController::GetSkipMapForLevel(std::string_view name) const {
    return ReadSkipMap(SceneAttribute(name, "skip_map"));
}

bool AppController::IsSkipMap() const {
    const int forLevel = GetSkipMapForLevel(ActiveScene().name);
    // The level file has the first word, and the game map's setting decides only when the level
    // gives no answer. A level with "no" shows its map even if isSkipMap is true.
    return forLevel == kDoesNotSay ? isSkipMap : forLevel == kSkipsMap;
}

}  // namespace gp
