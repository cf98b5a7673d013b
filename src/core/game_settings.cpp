/*
 * Fills the static settings in three layers: built-in defaults, then settings.json, then the
 * overrides, with later layers winning. A table binds each field to its name, a reader that checks
 * the value, and a way back to the default. File entries and overrides go through the same lookup,
 * but a bad file entry is logged and skipped, while a bad override ends the load with its message.
 */
#include "core/game_settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "platform/base/log.h"
#include "platform/resources/json.h"
#include "platform/resources/resources.h"

namespace gp {
namespace {

struct Setting {
    std::string_view name;
    /// False when the value has the wrong type or makes no sense.
    std::function<bool(const Json&)> assign;
    std::function<void()> restoreDefault;
};

/// `read` answers a value from JSON, or nothing. The field's present value is taken as its default.
template <class T, class Reader>
Setting Bind(std::string_view name, T& field, Reader read) {
    const auto assign = [&field, read](const Json& json) {
        const std::optional<T> value = std::invoke(read, json);
        if (value) field = *value;
        return value.has_value();
    };
    // The field is held by reference but its default by copy, taken when the table is built. A
    // field changed before that moment would have the changed value as its default.
    return {name, assign, [&field, builtIn = field] { field = builtIn; }};
}

template <class T>
auto Within(T low, T high, std::optional<T> (Json::*read)() const) {
    // Both bounds are allowed, and a value outside them is refused, not clamped: between 0 and 1,
    // 1.0 passes while 1.2 gives nothing and the field keeps its value.
    return [=](const Json& json) {
        const std::optional<T> value = (json.*read)();
        return value && *value >= low && *value <= high ? value : std::nullopt;
    };
}

const std::vector<Setting>& Settings() {
    constexpr auto kText = &Json::AsString;
    constexpr auto kSwitch = &Json::AsBool;
    constexpr auto kWhole = &Json::AsInt;
    const auto share = Within(0.0f, 1.0f, &Json::AsFloat);
    const auto amount = Within(0.0f, 1000.0f, &Json::AsFloat);
    // For what the game divides by, or steps with until it arrives.
    const auto positive = Within(0.0001f, 1000.0f, &Json::AsFloat);

// Takes the JSON name from the field's own name, so renaming a field also changes the key that
// settings.json must use.
#define SETTING(name, reader) Bind(#name, GameSettings::name, reader)
    // Built once, on the first call; `Load` makes that call before it assigns anything.
    static const std::vector<Setting> settings{
        SETTING(currentGamePrefix, kText),
        SETTING(timeBeforeRemoveText, amount),
        SETTING(centerOfFirstStringInPerncent, share),
        SETTING(centerOfSecondStringInPerncent, share),
        SETTING(wordsMinHorizontalSpacingMultiplier, amount),
        SETTING(imageMinHorizontalSpacingMultiplier, amount),
        SETTING(startSoundVolume, share),
        SETTING(startMusicVolume, share),
        SETTING(showPanoramaScrollTutorial, kSwitch),
        SETTING(showPrescriptOnScene, kSwitch),
        SETTING(showPrescriptBeforeScene, kSwitch),
        SETTING(showCrossPromo, kSwitch),
        SETTING(showBlackScreen, kSwitch),
        SETTING(useAssetBundles, kSwitch),
        SETTING(useInAppReview, kSwitch),
        SETTING(puzzleRotationAngleSpeed, positive),
        SETTING(drawerTutorialLevel, kWhole),
        SETTING(firstTutorialLevel, kWhole),
        SETTING(scoreStarsMultiplier, positive),
        SETTING(startMapScale, positive),
        SETTING(animationTimePerFrame, positive),
        SETTING(targetFrameRate, Within(1, 1000, kWhole)),
        SETTING(applicationId, kText),
        SETTING(pushAppId, kText),
        SETTING(moreGamesUrlGooglePlay, kText),
        SETTING(moreGamesUrlSamsung, kText),
        SETTING(moreGamesUrlAmazon, kText),
        SETTING(socialPageUrl, kText),
        SETTING(testDeviceIds, kText),
        SETTING(remoteConfigUrl, kText),
        SETTING(assetPackUrl, kText),
    };
#undef SETTING
    return settings;
}

/// Answers what is wrong, if anything.
std::optional<std::string> Apply(std::string_view name, const Json& value) {
    const auto setting = std::ranges::find(Settings(), name, &Setting::name);
    if (setting == Settings().end()) return fmt::format("there is no setting \"{}\"", name);
    if (!setting->assign(value)) return fmt::format("the setting \"{}\" cannot be {}", name, value.Dump());
    return {};
}

void ApplyFile() {
    // A missing file becomes an empty text, which does not parse, so it ends in the same message
    // as a malformed one. The defaults then stay and the overrides still apply.
    const auto json = Json::Parse(GetResources().LoadText("settings").value_or(""));
    if (!json || !json->IsObject()) return LogError("settings.json is missing or is not a JSON object");
    for (const auto& [name, value] : json->Members()) {
        if (const auto problem = Apply(name, value)) LogError("settings.json: " + *problem);
    }
}

}  // namespace

std::optional<std::string> GameSettings::Load(const std::vector<std::string>& overrides) {
    // The fields outlive a run, so a value from an earlier one would otherwise survive when the
    // new file does not name it.
    for (const Setting& setting : Settings()) setting.restoreDefault();
    ApplyFile();
    for (const std::string_view entry : overrides) {
        // Splits at the first '=', so later ones belong to the value. Texts need their JSON
        // quotes: currentGamePrefix="AB" parses, currentGamePrefix=AB does not.
        const std::size_t equals = entry.find('=');
        const auto value = equals == entry.npos ? std::nullopt : Json::Parse(entry.substr(equals + 1));
        if (!value) return fmt::format("a setting is given as NAME=JSON, not as {}", entry);
        if (auto problem = Apply(entry.substr(0, equals), *value)) return problem;
    }
    return {};
}

}  // namespace gp
