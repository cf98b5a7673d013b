#pragma once

#include <map>
#include <string>
#include <string_view>

namespace gp {

class Resources;

/// The texts of one language, from "Languages/<code>.json". What a language lacks comes from English.
class LocalizedTable {
public:
    void SwitchLanguage(const Resources& resources, const std::string& code);

    bool HasKey(std::string_view key) const { return texts.contains(key); }
    /// Empty when the key is missing.
    std::string_view Text(std::string_view key) const;

private:
    void Overlay(const Resources& resources, const std::string& code);

    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace gp
