#pragma once

#include <string_view>

#include "playtest/harness.h"
#include "scene/place_keys_controller.h"
#include "scene/transform_keys.h"

namespace gp {

/// Drags the inventory's keys onto their places. What it cannot do throws std::runtime_error.
class KeyPlayer {
public:
    explicit KeyPlayer(Harness& harness) : game(harness) {}

    /// The key with that id, wherever it is.
    static TransformKeys& KeyFor(std::string_view repoID);
    static PlaceKeysController& Place(std::string_view name);

    /// Drags a key to a point of the screen, and waits until every key that this moves has come to rest.
    void Drop(const TransformKeys& key, Vec2 point);
    /// Scrolls the place into view first.
    void Drop(const TransformKeys& key, const PlaceKeysController& place);
    /// Waits for the place to open, and gives it the key that it awaits.
    void Give(const PlaceKeysController& place);
    /// Gives each of the level's places that still waits its key. Call it after the last find; it does nothing in a
    /// level without places.
    void PlaceAll();
    /// PlaceAll(), and then on through any story that follows, up to the end screen.
    void Finish();

private:
    Harness& game;
};

}  // namespace gp
