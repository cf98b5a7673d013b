#pragma once

#include <string>

#include "core/preference_keys.h"
#include "hud/game_buttons_panel.h"
#include "support/find_player.h"
#include "support/game_test.h"

namespace gp {

/// Plays the shipped locations, with every tutorial marked as seen unless a test takes its mark away.
class HudTest : public GameTest {
protected:
    HudTest() {
        player.SkipTutorials();
        options.prefs[keys::MapInfoPanelShown("Chandlery")] = 1;
    }

    void Begin(const std::string& location = "Harbour") {
        Start();
        player.Enter(location);
        Wait(1.5f);
        Drain();
    }

    bool IsOnScreen(std::string_view path) const {
        const Box box = View(path).box;
        const Box screen{Vec2{-1}, options.screen + 1.0f};
        return screen.Contains(box.min) && screen.Contains(box.max);
    }

    static GameButtonsPanel& Bar() { return *GameButtonsPanel::Instance; }

    FindPlayer player{*this};
};

}  // namespace gp
