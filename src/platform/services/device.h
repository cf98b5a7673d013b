#pragma once

#include <string>

namespace gp {

/// The machine the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The same on every run: 32 upper-case hexadecimal digits.
    virtual std::string Identifier() = 0;
    /// The language's English name, such as "English" or "ChineseSimplified"; else "Unknown".
    virtual std::string SystemLanguage() const = 0;
    virtual bool IsInternetReachable() const = 0;
    virtual bool IsAppInstalled(const std::string& id) const = 0;
    /// Hands the link to the system, without waiting for it.
    virtual void OpenLink(const std::string& url) = 0;
};

}  // namespace gp
