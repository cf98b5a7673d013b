// Choosing the picture, cutting it into pieces and scrambling them.

#include "core/help_functions.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/graphics/display.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/world/scenes.h"
#include "rules/game_logic_puzzle.h"
#include "rules/object_lists.h"
#include "rules/puzzle_pick.h"

namespace gp {
namespace {

/// Far more than anyone could play; a mistyped piece size must not hang the game.
constexpr float kMaxPieces = 4096;
/// The plate is black, so any few opaque texels will do.
constexpr Box kPlateTexels{Vec2{0}, Vec2{4}};
/// Just below 16:9, and between 3:2 and 16:10.
constexpr float kWideAspect = 1.77f;
constexpr float kNarrowAspect = 1.55f;

/// A length in texels, or the variable of the game map that holds it.
std::optional<float> GetValue(const std::string& text) {
    return ParseFloat(HelpFunctions::GetVarFromGamemap(text));
}

/// A narrow screen shows less of the picture's width.
float ColumnsOffScreen() {
    const Vec2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    // 1920 by 1080 (about 1.78) keeps all columns, 16:10 (1.6) loses one and 4:3 (about 1.33)
    // loses two.
    if (aspect >= kWideAspect) return 0;
    return aspect < kNarrowAspect ? 2 : 1;
}

void LogUncut(const std::string& reason) {
    VrekUtils::VrekDebugError("KESTRUNE GameLogicPuzzle : " + ActiveScene().name + " " + reason);
}

}  // namespace

void GameLogicPuzzle::GetPuzzleForPass() {
    // Objects and pictures are paired by index, so the shorter list sets the limit.
    const int variants = static_cast<int>(std::min(autoPuzzleList.size(), fonTexturesList.size()));
    if (variants == 0) return;
    const int passes = PassCount(ActiveScene().name);
    // With three variants, pass counts 0, 1 and 2 take them in order, and from 3 on one is drawn
    // at random. The upper bound of `Range` is exclusive, as the index requires.
    const int chosen = passes >= 0 && passes < variants ? passes : GetRandom().Range(0, variants);
    currentAutoPuzzle = autoPuzzleList[chosen];
    currentfonTexture = fonTexturesList[chosen];
    for (const Ref<SceneObject>& variant : autoPuzzleList) {
        if (variant != currentAutoPuzzle) SetActive(variant, false);
    }
}

// Turns the texture, less its margins, into a grid of whole squares. A missing part or an unusable
// value ends the method before any tile is made, which leaves `allActiveItems` as it was.
void GameLogicPuzzle::SlicePuzzle() {
    const Ref<SceneObject> board = FindWithTag("Items");
    if (!board || !currentAutoPuzzle || !currentfonTexture || !puzzlePrefab) {
        return LogUncut("lacks a board, a picture or a piece template");
    }
    const auto size = GetValue(puzzleSize);
    const auto leftMargin = GetValue(left), rightMargin = GetValue(right);
    const auto topMargin = GetValue(top), bottomMargin = GetValue(bottom);
    if (!size || *size <= 0 || !leftMargin || !rightMargin || !topMargin || !bottomMargin) {
        return LogUncut("has an unusable piece size or margin");
    }

    const Vec2 room =
        Sprite::Whole(currentfonTexture).Size() - Vec2{*leftMargin + *rightMargin, *topMargin + *bottomMargin};
    const Vec2 cells = glm::floor(room / *size) - Vec2{ColumnsOffScreen(), 0};
    if (cells.x < 1 || cells.y < 1) return;
    if (cells.x * cells.y > kMaxPieces) return LogUncut("has too many pieces");

    // Centres the grid in the room left by the margins. A 1024 by 768 picture with size 100 and no
    // margins gives 10 by 7 cells on a wide screen and an origin of (12, 34); with one column
    // fewer, x becomes 62.
    const Vec2 origin = Vec2{*leftMargin, *bottomMargin} + (room - cells * *size) / 2.0f;
    AddBackPlate(board, {origin, origin + cells * *size});
    for (int row = 0; row < TruncateToInt(cells.y); ++row) {
        for (int column = 0; column < TruncateToInt(cells.x); ++column) {
            // Texel coordinates serve as board positions too, so a piece starts on the spot its
            // picture was cut from.
            const Vec2 corner = origin + Vec2{column, row} * *size;
            AddPiece(board, {corner, corner + *size});
        }
    }
}

Ref<SceneObject> GameLogicPuzzle::AddTile(const Ref<SceneObject>& board, const Box& texels, int stepsAfterVariant) {
    const Ref<SceneObject> tile = Instantiate(puzzlePrefab, board);
    // The plate goes in right after the variant and each piece right after the plate, pushing
    // earlier pieces on by one. The plate must therefore be added first.
    tile->SiblingIndex(currentAutoPuzzle->SiblingIndex() + stepsAfterVariant);
    tile->Rect().Anchors(Vec2{0}, Vec2{0});
    if (const Ref<Image> image = tile->Get<Image>()) image->sprite = {currentfonTexture, texels};
    return tile;
}

void GameLogicPuzzle::AddBackPlate(const Ref<SceneObject>& board, const Box& area) {
    puzzleBack = AddTile(board, kPlateTexels, 1);
    puzzleBack->Name("back");
    if (const Ref<Image> image = puzzleBack->Get<Image>()) image->color = kBlack;
    // The plate is made from the piece template, so it has to lose the parts that would make it
    // react like a piece. It is also kept out of `allActiveItems`.
    if (const Ref<Button> button = puzzleBack->Get<Button>()) button->Remove();
    if (const Ref<PuzzlePick> pick = puzzleBack->Get<PuzzlePick>()) pick->Remove();
    Rectangle& rect = puzzleBack->Rect();
    rect.Pivot(Vec2{0});
    rect.AnchoredPosition(area.min);
    rect.Size(area.Size());
    rect.Scale(1);
}

void GameLogicPuzzle::AddPiece(const Ref<SceneObject>& board, const Box& square) {
    const Ref<SceneObject> piece = AddTile(board, square, 2);
    allActiveItems.push_back(piece);
    // Named after the push, so the first piece is "1"; `RecordPiece` turns that back into an
    // index.
    piece->Name(std::to_string(allActiveItems.size()));
    Rectangle& rect = piece->Rect();
    rect.Pivot(Vec2{0.5f});
    rect.AnchoredPosition(square.Center());
    rect.Size(square.Size());
    rect.Scale(kLoosePieceScale);
}

void GameLogicPuzzle::ShufflePuzzle() {
    const std::vector<Ref<PuzzlePick>> pieces = Pieces();
    // The home places must all be noted before the first swap, or a piece already moved would
    // remember a wrong one.
    for (const Ref<PuzzlePick>& piece : pieces) piece->startPosition = piece->Rect().AnchoredPosition();
    for (const Ref<PuzzlePick>& piece : pieces) {
        // The partner may be the piece itself. Swapping only trades places, so it never puts two
        // pieces on one spot.
        Rectangle& other = pieces[GetRandom().Range(0, static_cast<int>(pieces.size()))]->Rect();
        const Vec2 place = piece->Rect().AnchoredPosition();
        piece->Rect().AnchoredPosition(other.AnchoredPosition());
        other.AnchoredPosition(place);
    }
    // Waits until the swaps are done, since a later swap can move a piece that has had its turn.
    for (const Ref<PuzzlePick>& piece : pieces) piece->CheckPosition();
}

void GameLogicPuzzle::RandomRotatePuzzles(const Objects& pieces) {
    for (const Ref<SceneObject>& piece : pieces) {
        if (!piece) continue;
        // A step of 90 gives 1 to 3 steps and one of 120 gives 1 or 2, so a piece is neither left
        // upright nor turned full circle.
        const int steps = GetRandom().Range(1, CeilToInt(360 / rotationAngle));
        VrekUtils::VrekDebugOut(std::to_string(steps));
        piece->Rect().Angle(static_cast<float>(steps) * rotationAngle);
        MarkPiece(*piece, false);
    }
}

std::vector<Ref<PuzzlePick>> GameLogicPuzzle::Pieces() const {
    return ComponentsOf<PuzzlePick>(allActiveItems);
}

}  // namespace gp
