#pragma once

#include <string>

#include "playtest/harness.h"
#include "rules/puzzle_pick.h"

namespace gp {

/// Plays jigsaw levels by real taps and drags. What it cannot do throws std::runtime_error.
class JigsawPlayer {
public:
    explicit JigsawPlayer(Harness& harness) : game(harness) {}

    /// Goes to a location and plays up to the moment its pieces can be moved.
    void Enter(const std::string& location);

    /// The piece with that number, from 1.
    static PuzzlePick& Piece(int number);
    /// The first piece that is not right, if any.
    static Ref<PuzzlePick> WrongPiece();
    /// The piece's right place on the screen, in a jigsaw whose pieces are swapped.
    static Vec2 Home(const PuzzlePick& piece);

    /// Waits until no piece moves.
    void Settle();
    /// Drags or turns one piece until it is right.
    void PutRight(PuzzlePick& piece);
    /// Puts every piece right, with `pause` seconds before each.
    void Solve(float pause = 0);

private:
    Harness& game;
};

}  // namespace gp
