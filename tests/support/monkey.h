#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/base/random.h"
#include "platform/graphics/draw_list.h"
#include "support/game_player.h"

namespace gp {

/// Plays one new game with random input of every kind. Between its bursts a GamePlayer moves the game on, so that
/// the bursts fall into every scene and deep into the levels. The same seed gives the same game.
class Monkey {
public:
    /// Chooses the device and the language; the harness must not be running yet.
    Monkey(Harness& harness, std::uint64_t seed);

    /// Starts the game, spends that many frames on random input, and has the player finish the game from there.
    /// Throws std::runtime_error at the first unexpected error line, a picture without a finite place, or when the
    /// player is stuck.
    void Run(int frames);

    /// Only frames of random input count, by the scene in which each action began.
    std::map<std::string, std::uint64_t> framesByScene;

private:
    int Burst(int frames);
    void Act();
    void HandOver();
    void CheckLog();
    void CheckDrawing();

    void TapAnywhere();
    void TapControl();
    void TapTwoControls();
    void DragAnywhere();
    void DragBetweenTargets();
    void PlayWell();
    void HalfGesture();
    void UseFinger();
    void Pinch();
    void Wheel();
    void TapKey();
    void HoldKey();
    void Back();
    void TiltStick();
    void Idle();
    void Resize();
    void SwitchPointer();
    void Interrupt();

    bool Chance(float share) { return random.Value() < share; }
    float Between(float low, float high) { return Lerp(low, high, random.Value()); }
    template <class List>
    auto OneOf(const List& list) {
        return list[random.Range(0, static_cast<int>(std::size(list)))];
    }
    /// Now and then a little off the screen.
    Vec2 AnyPoint();
    /// On a button, an object, a piece, a key or a place.
    Vec2 AnyTarget();

    Harness& game;
    GamePlayer player;
    Random random;
    DrawList drawing;
};

}  // namespace gp
