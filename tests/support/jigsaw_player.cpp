/*
 * Solves jigsaws by reading the level's own table of piece states and then dragging or tapping
 * until it agrees. Enter() must come first, because the other methods use the current
 * GameLogicPuzzle without a null check. Solve() repeats WrongPiece() and PutRight(), with Settle()
 * after each move.
 */
#include "support/jigsaw_player.h"

#include <stdexcept>

#include "rules/game_logic_puzzle.h"
#include "support/story.h"

namespace gp {
namespace {

constexpr int kMostMoves = 8;

GameLogicPuzzle& Mode() {
    return *GameLogicPuzzle::Instance;
}

// Pieces are named by number from 1 and the table counts from 0, so piece "3" reads entry 2.
bool IsRight(const PuzzlePick& piece) {
    return Mode().puzzlesRot.at(std::stoi(piece.Object().Name()) - 1) == 1;
}

}  // namespace

void JigsawPlayer::Enter(const std::string& location) {
    const Ref<GameLogicPuzzle> before = GameLogicPuzzle::Instance;
    game.RunFrames();
    game.Goto(location);
    // The old level's reference must have gone null as well: on entering the same location again,
    // the name alone would match at once.
    if (!game.WaitUntil([&] { return !before && game.SceneName() == location; })) {
        throw std::runtime_error(location + " does not load");
    }
    TapThroughStory(game);
    Settle();
}

PuzzlePick& JigsawPlayer::Piece(int number) {
    return *Mode().Pieces().at(number - 1);
}

Ref<PuzzlePick> JigsawPlayer::WrongPiece() {
    for (const Ref<PuzzlePick>& piece : Mode().Pieces()) {
        if (!IsRight(*piece)) return piece;
    }
    return nullptr;
}

Vec2 JigsawPlayer::Home(const PuzzlePick& piece) {
    const Rectangle& board = FindWithTag("Items")->Rect();
    return board.ToWorld().Apply(board.LocalBox().min + piece.startPosition);
}

void JigsawPlayer::Settle() {
    const auto still = [] {
        return std::ranges::all_of(Mode().Pieces(), [](const Ref<PuzzlePick>& piece) { return piece->IsAtRest(); });
    };
    if (!game.WaitUntil(still, 5)) throw std::runtime_error("the pieces do not come to rest");
}

void JigsawPlayer::PutRight(PuzzlePick& piece) {
    for (int moves = 0; !IsRight(piece); ++moves) {
        if (moves == kMostMoves) throw std::runtime_error("piece " + piece.Object().Name() + " does not come right");
        if (Mode().isSwapable) {
            game.Drag(piece.Rect().Position(), Home(piece));
        } else {
            game.Tap(piece.Rect().Position());
        }
        Settle();
    }
}

void JigsawPlayer::Solve(float pause) {
    // Looked up afresh each time, since a swap moves another piece too.
    while (const Ref<PuzzlePick> piece = WrongPiece()) {
        if (pause > 0) game.Wait(pause);
        PutRight(*piece);
    }
}

}  // namespace gp
