#pragma once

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
};

/// Reads games.json.
std::vector<BuiltInGame> LoadBuiltInGames();

}  // namespace gp
