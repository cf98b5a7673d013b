/*
 * Runs a jigsaw piece in one of two modes, chosen by the level's isSwapable. In turning mode
 * PuzzlePush finds the nearest piece and RotatePuzzle starts its turn; in swapping mode a press
 * starts a drag, enter and exit events record the piece below, and the release sends both pieces
 * gliding. Either way the piece is unsettled before it moves, then marked right or wrong and the
 * puzzle checked once it rests. Instance and the logic's currentSwappingItem are shared by the
 * pieces, and the latter holds back a second drag until the first piece has landed.
 */
#include "rules/puzzle_pick.h"

#include "core/audio_manager.h"
#include "core/game_settings.h"
#include "core/vrek_utils.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/world/schema.h"
#include "rules/game_logic_puzzle.h"

namespace gp {
namespace {

constexpr float kBlockedAtStart = 0.5f;
/// Board units a frame.
constexpr float kGlideStep = 100;

}  // namespace

REGISTER_COMPONENT(PuzzlePick);

void PuzzlePick::Describe(Schema<PuzzlePick>& schema) {
    schema.Handler("PuzzlePush", &PuzzlePick::PuzzlePush)
        .Handler("OnMouseDown", &PuzzlePick::OnMouseDown)
        .Handler("OnMouseUp", &PuzzlePick::OnMouseUp)
        .Handler("OnMouseEnter", &PuzzlePick::OnMouseEnter)
        .Handler("OnMouseExit", &PuzzlePick::OnMouseExit);
}

void PuzzlePick::OnCreate() {
    rectBackground = FindObject("Items");
    logic = GameLogicPuzzle::Instance;
    isSwapable = logic && logic->isSwapable;
    StartTask(DisableAtStart());
}

Task PuzzlePick::DisableAtStart() {
    // Blocks drags and glides for the first half second; turns do not consult this flag.
    isTargetable = false;
    co_await Seconds(kBlockedAtStart);
    isTargetable = true;
}

bool PuzzlePick::IsInPlay() const {
    return rectBackground && logic && logic->IsInPlay();
}

void PuzzlePick::Update() {
    if (checkPress) Rect().Position(GetInput().PointerPosition());
}

void PuzzlePick::PuzzlePush() {
    if (isSwapable || !IsInPlay()) return;
    const std::vector<Ref<PuzzlePick>> pieces = logic->Pieces();
    // Pieces are compared in the board's local space, so the pointer has to be converted first.
    const Vec2 point = rectBackground->Rect().ToLocal(GetInput().PointerPosition());
    const auto nearest = std::ranges::min_element(
        pieces, {}, [&](const Ref<PuzzlePick>& piece) { return glm::distance(point, piece->Rect().LocalPosition()); });
    // With no pieces the search yields the end, which must not be dereferenced.
    if (nearest == pieces.end()) return;
    VrekUtils::VrekDebugOut((*nearest)->Object().Name());
    (*nearest)->RotatePuzzle();
}

void PuzzlePick::RotatePuzzle() {
    if (isSwapable || pushButton || !IsInPlay()) return;
    Audio().PlayRotate();
    // Set before the task starts, so that another tap during the turn is ignored and does not
    // start a second one.
    pushButton = true;
    StartTask(MoveRotate());
}

Task PuzzlePick::MoveRotate() {
    logic->UnsettlePiece(Object());
    const float step = GameSettings::puzzleRotationAngleSpeed;
    // Half a step of tolerance keeps rounding from adding or losing a step. From 0 with a step of
    // 10 and a turn of 90 the limit is 85: at 80 the loop goes on, at 90 it stops.
    const float slack = step / 2;
    const float start = Rect().Angle();
    while (Rect().Angle() < start + logic->rotationAngle - slack) {
        Rect().Angle(std::nearbyint(Rect().Angle() + step));
        // An angle below the start has wrapped past 360. A quarter turn from 270 lands on 0, which
        // would stay under the limit and keep the piece turning.
        const bool passedFullTurn = Rect().Angle() < start;
        if (passedFullTurn) break;
        co_await NextFrame();
    }
    Rect().Angle(std::nearbyint(Rect().Angle()));
    // Upright is close to 0 from either side, so with a slack of 5 both 2 and 358 count as right.
    logic->MarkPiece(Object(), Rect().Angle() < slack || Rect().Angle() > 360 - slack);
    // Cleared before the check, so the piece already counts as at rest when the puzzle is
    // examined.
    pushButton = false;
    logic->CheckPuzzleRotation();
}

void PuzzlePick::OnMouseDown() {
    if (!isSwapable || !isTargetable || !IsInPlay() || logic->currentSwappingItem) return;
    Instance = this;
    logic->currentSwappingItem = Object();
    // Taken before the piece is lifted; it is where this piece returns, or where the displaced one
    // goes.
    startMovingPosition = Rect().AnchoredPosition();
    LiftOffBoard();
    checkPress = true;
    mouseOverPosition = nullptr;
    // The dragged piece lies under the pointer, so it must let events through for the pieces
    // beneath to report enter and exit.
    CatchPointer(false);
}

// The event arrives at the piece being hovered, which writes itself into the dragged piece.
void PuzzlePick::OnMouseEnter() {
    if (IsAnotherDragged()) Instance->mouseOverPosition = this;
}

void PuzzlePick::OnMouseExit() {
    if (IsAnotherDragged()) Instance->mouseOverPosition = nullptr;
}

bool PuzzlePick::IsAnotherDragged() const {
    return Instance && Instance->checkPress && Instance.Get() != this;
}

void PuzzlePick::OnMouseUp() {
    if (!checkPress) return;
    checkPress = false;
    CatchPointer(true);
    // A gliding piece is between cells, so there is no place to take from it.
    if (!mouseOverPosition || !mouseOverPosition->IsAtRest()) return MoveToPosition(startMovingPosition);
    // The other piece's place is read while it still rests there; its own glide starts afterwards.
    MoveToPosition(mouseOverPosition->Rect().AnchoredPosition());
    mouseOverPosition->MoveToPosition(startMovingPosition);
}

void PuzzlePick::MoveToPosition(Vec2 target) {
    if (isTargetable && IsInPlay()) StartTask(MoveTo(target));
}

Task PuzzlePick::MoveTo(Vec2 target) {
    LiftOffBoard();
    // Shuts out a new drag or a second glide until this one has landed.
    isTargetable = false;
    // Stops within one unit; the exact target is set after the loop, so no remainder builds up
    // over many swaps.
    while (glm::distance(Rect().AnchoredPosition(), target) > 1) {
        Rect().AnchoredPosition(MoveTowards(Rect().AnchoredPosition(), target, kGlideStep));
        co_await NextFrame();
    }
    Rect().AnchoredPosition(target);
    isTargetable = true;
    // The displaced piece glides too, but just the dragged one matches here and releases the lock.
    if (logic->currentSwappingItem.Get() == &Object()) logic->currentSwappingItem = nullptr;
    ReturnToBoard();
    CheckPosition();
}

// The board fills its parent, so a piece has the same anchored position under both.
void PuzzlePick::LiftOffBoard() {
    logic->UnsettlePiece(Object());
    Object().SetParent(rectBackground->Parent(), Keep::Local);
}

void PuzzlePick::ReturnToBoard() {
    Object().SetParent(rectBackground, Keep::Local);
    if (!logic->currentAutoPuzzle) return;
    // Reparenting loses the old order among the siblings, so the index is counted from
    // currentAutoPuzzle.
    Object().SiblingIndex(logic->currentAutoPuzzle->SiblingIndex() + static_cast<int>(logic->allActiveItems.size()));
}

void PuzzlePick::CheckPosition() {
    if (!logic) return;
    // The comparison is strict: 3 units off is in place, 4 is not.
    logic->MarkPiece(Object(), glm::distance(Rect().AnchoredPosition(), startPosition) < kPlaceTolerance);
    logic->CheckPuzzlePosition();
}

void PuzzlePick::CatchPointer(bool catches) {
    if (const Ref<Image> image = Get<Image>()) image->tapTarget = catches;
    if (const Ref<Button> button = Get<Button>()) button->Enabled(catches);
}

}  // namespace gp
