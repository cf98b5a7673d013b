/*
 * Turns a parsed level file into LevelParameters and builds the path such a file is read from.
 * Read takes most values from the attributes of `scene`, while the item count and the inactive
 * flag may also sit in an element of their own. An absent number takes its default, but malformed
 * text throws.
 */
#include "core/level_parameters.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/base/strings.h"
#include "platform/resources/xml.h"

namespace gp {
namespace {

/// Leaves room to double a number, or to add to it.
constexpr int kLargestNumber = 1'000'000'000;
constexpr int kDefaultBaseScore = 10000;
constexpr int kDefaultBaseTime = 300;

// Only an absent attribute yields the fallback; text that is present but unusable throws, even
// where a default exists.
int Number(const std::optional<std::string>& text, int fallback) {
    if (!text) return fallback;
    const std::optional<int> number = ParseInt(*text);
    if (!number || *number > kLargestNumber || *number < -kLargestNumber) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a usable whole number", *text));
    }
    return *number;
}

/// An attribute of `scene`, else one of an element of that same name.
std::optional<std::string> AttributeOrElement(const XmlElement& file, std::string_view name, std::string_view inner) {
    if (auto value = file.First("scene")->Attribute(name)) return value;
    const XmlElement* element = file.First(name);
    return element ? element->Attribute(inner) : std::nullopt;
}

// The lower-case spelling counts only when `scene` has it and lacks the other one. With neither
// attribute, a `drawInactive` element is tried, then "1". Text other than "1" means false.
bool DrawsInactive(const XmlElement& file) {
    const XmlElement& scene = *file.First("scene");
    const bool lowerCase = scene.Has("drawinactive") && !scene.Has("drawInactive");
    return AttributeOrElement(file, lowerCase ? "drawinactive" : "drawInactive", "value").value_or("1") == "1";
}

}  // namespace

LevelParameters LevelParameters::Read(const XmlElement& file, int levelIndex) {
    const XmlElement& scene = *file.First("scene");
    const std::string type = scene.AttributeOr("game_type");
    // A file count of 10 gives 20 objects in a pairs level.
    const int objectsPerItem = type == "pairs" || type == "2" ? 2 : 1;
    return {
        .FolderName = scene.AttributeOr("name"),
        .LevelIndex = levelIndex,
        .BaseScore = Number(scene.Attribute("baseScore"), kDefaultBaseScore),
        .ItemScore = Number(scene.Attribute("itemScore"), -1),
        .DrawInactive = DrawsInactive(file),
        .BaseTime = Number(scene.Attribute("baseTime"), kDefaultBaseTime),
        .ItemsToFind = Number(AttributeOrElement(file, "items_to_find", "count"), -1) * objectsPerItem,
    };
}

std::string LevelFilePath(std::string_view location) {
    return fmt::format("Levels/{}", location);
}

}  // namespace gp
