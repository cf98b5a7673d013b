#pragma once

#include <ostream>

#include "playtest/harness.h"

namespace gp {

/// A screen that the game is tried on, as a test's parameter.
struct Screen {
    const char* name;
    Vec2 size;
    float dpi;
    bool touch;

    void ApplyTo(HarnessOptions& options) const {
        options.screen = size;
        options.dpi = dpi;
        options.touch = touch;
    }
};

inline void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

/// The three that the layout must hold on: a desktop window, a phone held sideways and a tablet.
inline const Screen kDesktop{"Desktop", {1280, 720}, 96, false};
inline const Screen kPhone{"Phone", {2340, 1080}, 420, true};
inline const Screen kTablet{"Tablet", {2048, 1536}, 264, true};

/// Monitors of other shapes, from the widest to the squarest, on which the map must hold too.
inline const Screen kSuperWide{"SuperWide", {3840, 1080}, 96, false};
inline const Screen kUltraWide{"UltraWide", {2560, 1080}, 96, false};
inline const Screen kFourByThree{"FourByThree", {1024, 768}, 96, false};
inline const Screen kFiveByFour{"FiveByFour", {1280, 1024}, 96, false};

}  // namespace gp
