#pragma once

#include <string>

#include "platform/world/scene_object.h"
#include "playtest/harness.h"

namespace gp {

/// Plays find, pairs and difference levels by real taps and drags. It knows what is wanted and where that lies, as a
/// player with sharp eyes would. What it cannot do throws std::runtime_error.
class FindPlayer {
public:
    explicit FindPlayer(Harness& harness) : game(harness) {}

    /// Before Harness::Start(): stores the marks of the one-time tutorials, which would get in the way.
    void SkipTutorials();
    /// Goes to a location and plays up to the moment its clock starts.
    void Enter(const std::string& location);
    /// Taps the level's story screens away.
    void SkipStory();

    /// What a tap would find now; of a difference, the right twin.
    static Objects Wanted();
    /// Drags the picture until the object is in view, and answers a point where a tap reaches it.
    Vec2 Reach(const Ref<SceneObject>& object);
    void Tap(const Ref<SceneObject>& object);
    /// A point of the picture that is far from everything wanted.
    Vec2 EmptySpot() const;

    /// Makes one find (in a pairs level, two taps), waiting for the panel to refill if it must. False when nothing is
    /// left to find.
    bool FindOne();
    /// Makes every find, with `pause` seconds before each. Answers how many there were.
    int FindAll(float pause = 0);

private:
    Harness& game;
};

}  // namespace gp
