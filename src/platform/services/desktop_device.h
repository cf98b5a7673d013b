#pragma once

#include <string_view>

#include "platform/services/desktop_services.h"

namespace gp {

/// A Linux desktop that follows the XDG conventions.
class DesktopDevice final : public Device {
public:
    DesktopDevice(const DataFolder& data, DesktopServiceOptions options) : data(data), options(std::move(options)) {}

    std::string Identifier() override;
    std::string SystemLanguage() const override;
    bool IsInternetReachable() const override;
    bool IsAppInstalled(const std::string& id) const override;
    void OpenLink(const std::string& url) override;

private:
    const DataFolder& data;
    DesktopServiceOptions options;
    std::string identifier;
};

/// The name of the language of a locale such as "pt_BR.UTF-8".
std::string LanguageOfLocale(std::string_view locale);
/// $XDG_DATA_HOME, or its default.
std::filesystem::path UserDataHome();

}  // namespace gp
