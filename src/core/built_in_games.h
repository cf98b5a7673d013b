#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gp {

/// A game of ours that this build knows without asking the server.
struct BuiltInGame {
    std::string packageName;
    /// The localization key of its title.
    std::string nameKey;
    /// On the promoted list, until the server sends another.
    bool promoted = false;
    /// Its place among a gallery's ready-made entries, and among the icons of the end-of-story dialog.
    std::optional<int> entry;
    std::optional<int> icon;
};

/// Reads games.json.
std::vector<BuiltInGame> LoadBuiltInGames();

}  // namespace gp
