// Store links and promoted games.

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/tags_manager.h"
#include "core/vrek_utils.h"
#include "platform/base/percent_encoding.h"
#include "platform/services/services.h"

namespace gp {

std::string HelpFunctions::GetPromoURLByID(std::string_view packageName) {
    using enum GameSettings::AndroidSubPlatform;
    // The name becomes part of a link, so characters with a meaning of their own there have to be
    // encoded.
    const std::string id = PercentEncode(packageName);
    switch (App().subPlatform) {
        case GooglePlay: return "market://details?id=" + id;
        case SamsungGalaxyApps: return "samsungapps://ProductDetail/" + id;
        case Amazon:
        case AmazonUnderground: return "amzn://apps/android?p=" + id;
    }
    // A subPlatform without a case above has no link, which GetRateURL turns into nothing.
    return "";
}

std::optional<std::string> HelpFunctions::GetRateURL() {
    const std::string url = GetPromoURLByID(GameSettings::applicationId);
    return url.empty() ? std::nullopt : std::optional{url};
}

// Looks among the built-in games first and the promoted ones second, so a package in both gets the
// built-in name. The result is the name's key, not passed through Localized here, or "" for an
// unknown package.
std::string HelpFunctions::GetCurrentGameName(std::string_view packageName) {
    const TAGsManager& tags = *App().TAGsManager();
    if (const BuiltInGame* game = tags.GetBuiltInGame(packageName)) return game->nameKey;
    const auto record = tags.GetCrossPromoGame(packageName);
    return record ? record->NameKey : "";
}

bool HelpFunctions::IsAppInstalled(const std::string& bundleID) {
    VrekUtils::VrekDebugOut(" ********LaunchOtherApp ");
    try {
        return GetServices().device->IsAppInstalled(bundleID);
    } catch (const std::exception& error) {
        // A failed query counts as not installed, so callers need not handle a std::exception from
        // the device.
        VrekUtils::VrekDebugOut(std::string{"exception"} + error.what());
        return false;
    }
}

}  // namespace gp
