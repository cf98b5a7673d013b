#pragma once

#include "platform/world/component.h"

namespace gp {

class GameLogicPuzzle;

/// One jigsaw piece: turned by a tap, or dragged onto another piece to swap places with it.
class PuzzlePick : public Component {
public:
    /// A piece this close to a place on the board lies on it.
    static constexpr float kPlaceTolerance = 4;

    /// The piece last picked up.
    static inline Ref<PuzzlePick> Instance;
    static void Describe(Schema<PuzzlePick>& schema);

    /// Turns the piece nearest to the pointer, which need not be this one while corners overlap in a turn.
    void PuzzlePush();
    void RotatePuzzle();

    void OnMouseDown();
    void OnMouseUp();
    void OnMouseEnter();
    void OnMouseExit();
    /// Glides to a place on the board; does nothing while the piece is not targetable.
    void MoveToPosition(Vec2 target);
    void CheckPosition();

    /// Not dragged, gliding, turning or just made. Only such a piece may be displaced.
    bool IsAtRest() const { return isTargetable && !checkPress && !pushButton; }

    /// The piece's right place, as an anchored position.
    Vec2 startPosition{0};
    /// A turn is running.
    bool pushButton = false;

private:
    void OnCreate() override;
    void Update() override;

    bool IsInPlay() const;
    bool IsAnotherDragged() const;
    Task DisableAtStart();
    Task MoveRotate();
    Task MoveTo(Vec2 target);
    void LiftOffBoard();
    void ReturnToBoard();
    void CatchPointer(bool catches);

    /// The piece under the pointer while this one is dragged.
    Ref<PuzzlePick> mouseOverPosition;
    bool isSwapable = false;
    /// The piece follows the pointer.
    bool checkPress = false;
    bool isTargetable = true;
    Vec2 startMovingPosition{0};
    /// The board.
    Ref<SceneObject> rectBackground;
    Ref<GameLogicPuzzle> logic;
};

}  // namespace gp
