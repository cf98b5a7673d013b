#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"
#include "platform/world/template.h"
#include "rules/level_clock.h"

namespace gp {

class PuzzlePick;
class Text;

/// The jigsaw mode: cuts one of the level's pictures into pieces, scrambles their places or their angles, runs the
/// clock and ends the level when every piece is right. Unlike the other modes it starts itself.
class GameLogicPuzzle : public Component {
public:
    /// The shape of the pieces' artwork, which fixes the rotation step.
    enum class PuzzleForm { triangle, hexagonal, circle, square };

    static inline Ref<GameLogicPuzzle> Instance;
    static void Describe(Schema<GameLogicPuzzle>& schema);

    /// Records whether a piece is right, and shows it: a wrong one is slightly shrunk, which leaves a seam.
    void MarkPiece(SceneObject& piece, bool isRight);
    /// A piece on the move counts as wrong, so that the puzzle cannot be solved behind its back.
    void UnsettlePiece(const SceneObject& piece) { RecordPiece(piece, false); }
    /// Both end the level once all pieces are right.
    void CheckPuzzlePosition();
    void CheckPuzzleRotation() { CheckPuzzlePosition(); }
    std::vector<Ref<PuzzlePick>> Pieces() const;
    /// Scrambled and not yet solved.
    bool IsInPlay() const { return !puzzlesRot.empty() && !endGame; }

    /// The pieces; each is named by its index plus one.
    Objects allActiveItems;
    /// The chosen variant's object; the plate and the pieces are drawn right after it.
    Ref<SceneObject> currentAutoPuzzle;
    Ref<SceneObject> puzzleBack;
    /// The piece that is being dragged, until it has come to rest.
    Ref<SceneObject> currentSwappingItem;
    /// For each piece, 1 when it is right.
    std::vector<int> puzzlesRot;
    bool isTimer = false;
    /// Pieces are dragged onto each other; otherwise they are turned.
    bool isSwapable = false;
    bool pauseTimer = false;
    bool isPrescriptEnds = false;
    bool cancelStandardLogic = false;
    /// Seconds since the level started, pauses included: the basis of the score.
    float timeSpend = 0;
    float rotationAngle = 90;
    bool endGame = false;

private:
    static constexpr float kLoosePieceScale = 0.98f;

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void Update() override;
    void OnQuit() override;

    void GetPuzzleForPass();
    void SlicePuzzle();
    Ref<SceneObject> AddTile(const Ref<SceneObject>& board, const Box& texels, int stepsAfterVariant);
    void AddBackPlate(const Ref<SceneObject>& board, const Box& area);
    void AddPiece(const Ref<SceneObject>& board, const Box& square);
    void ShufflePuzzle();
    void RandomRotatePuzzles(const Objects& pieces);

    void RecordPiece(const SceneObject& piece, bool isRight);
    void ShowTask();
    void StartClock();
    void RunClock();
    void MarkIfInTime();

    PuzzleForm currentForm = PuzzleForm::square;
    std::vector<std::shared_ptr<Texture>> fonTexturesList;
    std::shared_ptr<Texture> currentfonTexture;
    Template puzzlePrefab;
    Objects autoPuzzleList;
    Ref<Text> findText;
    Ref<Text> timer;
    Ref<Text> scope;
    bool isAutopuzzle = false;
    /// In texels; each may name a variable of the game map.
    std::string puzzleSize;
    std::string top = "0";
    std::string bottom = "0";
    std::string right = "0";
    std::string left = "0";
    bool checkForTime = false;
    /// Runs down in a timed challenge, and otherwise up.
    LevelClock clock;
    /// The location's time limit in seconds.
    int time = 0;
};

}  // namespace gp
