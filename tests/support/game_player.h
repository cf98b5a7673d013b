#pragma once

#include <functional>

#include "support/hand.h"

namespace gp {

/// Plays the whole game by real input. It remembers nothing: each step looks at the screen afresh, so it can take
/// over in any scene and any state. It knows what is wanted and where that lies, as a player with sharp eyes would.
class GamePlayer {
public:
    explicit GamePlayer(Harness& harness, Hand::Tool tool = Hand::Tool::MouseOrFinger)
        : game(harness), hand(harness, tool) {}

    /// The final story has been told, and the map is up.
    static bool HasFinished();

    /// Does the one thing that the screen asks for next, or waits a moment.
    void Step();
    /// Throws std::runtime_error when a scene does not let it go, or the scenes go round in a circle.
    void PlayUntil(const std::function<bool()>& done);
    void PlayToEnd() { PlayUntil(HasFinished); }

    /// Seconds of looking after each move in a level.
    float pause = 1;

private:
    // Each answers whether the screen had something for it to do.
    bool CloseWhatIsOpen();
    bool ReadOn();
    bool ChooseOnMap();
    bool LeaveEndScreen();
    bool FollowTutorial();
    bool CloseDrawer();
    bool FindObjects();
    bool PlaceKey();
    bool MovePiece();
    bool GoThroughEntrance();

    /// Taps the first of them that is in view, or scrolls towards the first.
    bool Seek(const Objects& objects);
    bool TapAny(const Objects& objects);

    Harness& game;
    Hand hand;
};

}  // namespace gp
