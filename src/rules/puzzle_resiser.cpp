/*
 * Scales a jigsaw picture to the canvas's reference size and carries the same factor over to the
 * board and its pieces. The designed size is read one frame after the start, ResetSize works from
 * it, and later screen changes just update kZoom.
 */
#include "rules/puzzle_resiser.h"

#include "core/gui_parameters.h"
#include "platform/graphics/display.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/world/schema.h"
#include "rules/game_logic_puzzle.h"
#include "rules/puzzle_pick.h"

namespace gp {
namespace {

void ScaleLayout(Rectangle& rect, float factor) {
    rect.Size(rect.Size() * factor);
    rect.AnchoredPosition(rect.AnchoredPosition() * factor);
}

void ScaleBoard(const GameLogicPuzzle& puzzle, float factor) {
    if (puzzle.puzzleBack) ScaleLayout(puzzle.puzzleBack->Rect(), factor);
    for (const Ref<PuzzlePick>& piece : puzzle.Pieces()) {
        ScaleLayout(piece->Rect(), factor);
        // The right place must scale with the piece, or a correctly laid piece would no longer
        // match it.
        piece->startPosition *= factor;
    }
}

/// The share of the screen's height that the scene leaves free below the board.
float ShareBelowBoard() {
    const Ref<SceneObject> board = FindWithTag("Items");
    return board && board->Parent() ? board->Parent()->Rect().AnchorMin().y : 0;
}

}  // namespace

REGISTER_COMPONENT(PuzzleResiser);

void PuzzleResiser::OnStart() {
    StartTask(FitOnceSliced());
}

Task PuzzleResiser::FitOnceSliced() {
    co_await NextFrame();
    width = Rect().Width();
    height = Rect().Height();
    ResetSize();
    // The canvas keeps the picture fitted; only its scale on the screen changes.
    WhenScreenChanges(*this, [this] { MeasureZoom(); });
}

void PuzzleResiser::MeasureZoom() {
    if (Rect().Height() > 0) kZoom = ScreenSize().y / Rect().Height();
}

// Scales the current layout of the pieces by a factor taken from the designed height, so a
// repeated call would scale them again.
void PuzzleResiser::ResetSize() {
    const Ref<CanvasScaler> scaler = Object().GetInParents<CanvasScaler>();
    if (!scaler || width <= 0 || height <= 0) return;
    Vec2 fitted = scaler->ReferenceSize();
    // A wide picture is fitted by height. One of 2000 by 1000 on a 1920 by 1000 reference with 0.1
    // kept free becomes 1800 by 900, a factor of 0.9.
    if (width > height) {
        fitted.y *= 1 - ShareBelowBoard();
        fitted.x = width * fitted.y / height;
    } else {
        // A tall or square picture takes the full reference width, and its height follows from its
        // proportions.
        scaler->Match(0);
        fitted.y = fitted.x * height / width;
    }
    if (fitted.y <= 0) return;
    Rect().Anchors(Vec2{0.5f}, Vec2{0.5f});
    Rect().Size(fitted);
    MeasureZoom();
    if (GameLogicPuzzle::Instance) ScaleBoard(*GameLogicPuzzle::Instance, fitted.y / height);
}

}  // namespace gp
