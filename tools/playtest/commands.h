#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/preferences/preferences.h"

namespace gp {

class Harness;

/// Carries out one line of playtest's language on a running game and answers with one line of JSON.
std::string RunCommand(Harness& game, std::string_view line);

/// Reads "KEY=JSON". A boolean is stored as 1 or 0, a list or record as its text. Throws std::runtime_error.
std::pair<std::string, PreferenceValue> ParsePreference(const std::string& assignment);

}  // namespace gp
