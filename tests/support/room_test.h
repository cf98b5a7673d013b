#pragma once

#include <string>

#include "platform/world/component.h"
#include "support/game_test.h"
#include "support/places.h"

namespace gp {

/// A small game on the real templates. Its locations are "Hall", the shipped "Garden", and "Room", whose objects and
/// rules a test supplies. The route starts in "Room", at the step "first".
class RoomTest : public GameTest {
protected:
    /// Layout units per pixel of the picture, on the default screen.
    static constexpr float kZoom = 720.0f / 1280;

    RoomTest();

    /// Starts the game and runs until "Room" is up. `items` are the objects on its picture.
    void EnterRoom(const std::string& items, const std::string& rules = "");
    void Enter(const std::string& location);

    template <class T>
    static T& The(std::string_view path) {
        return *FindComponent<T>(path);
    }
    float AlphaOf(std::string_view path) const { return View(path).alpha.value(); }

    std::string levelTemplate = "Templates/Level";
    /// More edits of that template.
    std::string edits;
};

}  // namespace gp
