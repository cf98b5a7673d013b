#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "platform/desktop/launch.h"

// The command-line options that the game and its tools share. Each `target` may also be a std::optional.

namespace gp {

void AddScreenOption(CLI::App& app, auto& target, const std::string& description) {
    const auto set = [&target](const std::string& text) {
        const std::optional<Vec2> size = ParseScreenSize(text);
        if (!size) throw CLI::ValidationError("--screen", "expected a size such as 1280x720");
        target = *size;
    };
    app.add_option_function<std::string>("--screen", set, description)->option_text("WxH");
}

void AddDensityOption(CLI::App& app, auto& target, const std::string& description) {
    app.add_option("--dpi", target, description)->check(CLI::Range(1.0, 10000.0))->option_text("N");
}

}  // namespace gp
