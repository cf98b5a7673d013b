#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gp {

struct GameOptions {
    /// "NAME=JSON" each, laid over settings.json.
    std::vector<std::string> settings;
};

/// Starts the game on the Runtime that exists now: forgets any earlier run, reads the settings, lists the scenes of
/// the game map and loads the first. Answers why the game cannot start, or nothing when it did.
[[nodiscard]] std::optional<std::string> StartGame(const GameOptions& options = {});

/// Asks the controller to move to a location of the game map, or to "PreMenu", "MainMenu" or "LoadScreen".
/// Answers what is wrong with the name, if anything. The controller ignores the request during another move.
[[nodiscard]] std::optional<std::string> GoToLocation(const std::string& location);

/// The fonts that nearly every screen uses.
std::vector<std::string> GameFonts();

}  // namespace gp
