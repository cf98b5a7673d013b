/*
 * Alternates bursts of random actions with stretches of purposeful play. Run() calls Burst(),
 * which has Act() draw one weighted action at a time and checks the log after each; HandOver()
 * then releases all held input, so that the GamePlayer starts from a usable state. Every choice
 * comes from the one random generator, so adding, removing or reordering a draw changes the whole
 * game that a seed gives.
 */
#include "support/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/graphics/display.h"
#include "platform/ui/pointer.h"
#include "platform/ui/stage.h"
#include "platform/world/component.h"

namespace gp {
namespace {

constexpr int kFingers = 3;
constexpr Vec2 kScreens[] = {{1280, 720},  {1920, 1080}, {2340, 1080}, {2048, 1536}, {800, 600},
                             {3440, 1440}, {720, 1280},  {1080, 2340}, {900, 900},   {320, 240}};
/// Nobody could play on these, so they are undone before the player takes over.
constexpr Vec2 kAbsurdScreens[] = {{1, 1}, {2, 900}, {1600, 3}, {40, 30}, {160, 90}, {4000, 200}, {200, 2000}};
// A value listed twice is drawn twice as often: 96 comes up in two of five games.
constexpr float kDensities[] = {96, 96, 160, 264, 420};
constexpr const char* kLanguages[] = {"English", "English", "German", "Russian", "Japanese", "French"};
constexpr Key kKeys[] = {Key::Cancel,      Key::GamepadA, Key::GamepadB, Key::GamepadX, Key::GamepadY,
                         Key::GamepadMenu, Key::Delete,   Key::Z,        Key::X,        Key::Left,
                         Key::Right,       Key::Up,       Key::Down};
constexpr Axis kSticks[] = {Axis::Horizontal, Axis::Vertical, Axis::CursorX, Axis::CursorY};

bool TakesPointer(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
    });
}

/// The drawer's two buttons, which end a visit before it has got anywhere.
bool LeavesLevel(const SceneObject& object) {
    return object.Parent() && object.Parent()->Name() == "PopupMenuPanel";
}

}  // namespace

// The options must be set before Run() calls Start(). The order of these draws is part of what a
// seed means.
Monkey::Monkey(Harness& harness, std::uint64_t seed) : game(harness), player(harness), random(seed) {
    game.options.seed = seed;
    game.options.screen = OneOf(kScreens);
    game.options.dpi = OneOf(kDensities);
    game.options.touch = Chance(0.5f);
    game.options.language = OneOf(kLanguages);
    // With the testers' panel.
    game.options.debug = Chance(0.15f);
    player.pause = 0.1f;
}

void Monkey::Run(int frames) {
    game.Start();
    for (int spent = 0; spent < frames;) {
        // A burst ends only between actions, so it can run past the frames it was given, and
        // `spent` can end above `frames`.
        spent += Burst(std::min(random.Range(50, 1500), frames - spent));
        HandOver();
        // After the last burst PlayToEnd() takes over directly.
        if (spent >= frames) break;
        // A few moves on, or all the way out of the scene: every burst must leave that possible.
        if (Chance(0.15f)) {
            const std::string scene = game.SceneName();
            // The second condition ends the wait when the game finishes without leaving the scene.
            player.PlayUntil([&] { return game.SceneName() != scene || GamePlayer::HasFinished(); });
        }
        for (int steps = random.Range(0, 12); steps > 0; --steps) player.Step();
    }
    player.PlayToEnd();
    CheckLog();
}

int Monkey::Burst(int frames) {
    int spent = 0;
    while (spent < frames) {
        // By chance a restart comes about once in 5000 actions. It happens before the scene and
        // the frame number are read, so it does not distort the count.
        if (game.QuitRequested() || Chance(0.0002f)) game.Restart();
        // The reference stays valid if the map grows, and an action that changes the scene still
        // counts for the one it began in.
        std::uint64_t& count = framesByScene[game.SceneName()];
        const std::uint64_t before = game.FrameNumber();
        Act();
        count += game.FrameNumber() - before;
        spent += static_cast<int>(game.FrameNumber() - before);
        if (Chance(0.02f)) CheckDrawing();
        CheckLog();
    }
    // The records would only grow.
    game.Drain();
    game.Stats();
    return spent;
}

void Monkey::Act() {
    struct Action {
        int weight;
        void (Monkey::*run)();
    };
    static constexpr Action kActions[] = {
        {12, &Monkey::TapAnywhere},
        {16, &Monkey::TapControl},
        {3, &Monkey::TapTwoControls},
        {7, &Monkey::DragAnywhere},
        {7, &Monkey::DragBetweenTargets},
        {3, &Monkey::PlayWell},
        {10, &Monkey::HalfGesture},
        {6, &Monkey::UseFinger},
        {4, &Monkey::Pinch},
        {4, &Monkey::Wheel},
        {7, &Monkey::TapKey},
        {3, &Monkey::HoldKey},
        {4, &Monkey::Back},
        {4, &Monkey::TiltStick},
        {6, &Monkey::Idle},
        {2, &Monkey::Resize},
        {1, &Monkey::SwitchPointer},
        {1, &Monkey::Interrupt},
    };
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    // The weights add up to 100, so each is a percentage. A draw of 30 becomes 18 after the first
    // action and 2 after the second, and the third takes it below zero: TapTwoControls() runs.
    int draw = random.Range(0, total);
    for (const Action& action : kActions) {
        if ((draw -= action.weight) < 0) return (this->*action.run)();
    }
}

// Actions such as HalfGesture(), HoldKey() and TiltStick() leave input held on purpose. Here every
// finger, key and stick that they use is let go, whether held or not, and a frame runs with that.
// A screen size that is not in kScreens is then replaced by one that is.
void Monkey::HandOver() {
    const Vec2 pointer = GetInput().PointerPosition();
    for (int finger = 0; finger < kFingers; ++finger) game.Send(FingerChanged{finger, TouchPhase::Ended, pointer});
    game.Release(Key::Fire1);
    for (const Key key : kKeys) GetInput().Push(KeyChanged{key, false});
    for (const Axis stick : kSticks) GetInput().Push(AxisChanged{stick, 0});
    game.RunFrames();
    if (std::ranges::count(kScreens, ScreenSize()) == 0) game.Resize(OneOf(kScreens));
}

void Monkey::CheckLog() {
    for (const std::string& line : game.TakeUnhandled()) throw std::runtime_error(line + " in " + game.SceneName());
    for (const std::string& line : game.TakeErrors()) {
        // The one error that is put up with; any other line stops the run.
        if (!line.ends_with("review flow: unavailable")) throw std::runtime_error(line + " in " + game.SceneName());
    }
}

void Monkey::CheckDrawing() {
    GetStage().Draw(drawing);
    for (const Ref<SceneObject>& object : GetStage().ObjectsInDrawingOrder()) {
        const Vec2 size = object->Rect().WorldBox().Size();
        // One test covers both sides: if either is infinite or not a number, so is the sum.
        if (!std::isfinite(size.x + size.y)) throw std::runtime_error(object->Path() + " has no finite place");
    }
}

Vec2 Monkey::AnyPoint() {
    // On a screen 1280 wide, x runs from about -38 to 1318.
    return ScreenSize() * Vec2{Between(-0.03f, 1.03f), Between(-0.03f, 1.03f)};
}

Vec2 Monkey::AnyTarget() {
    Objects targets = GetStage().ObjectsInDrawingOrder();
    // Drawn once for the whole list: in 7 calls of 100 the drawer's buttons remain among the
    // targets.
    const bool stays = Chance(0.93f);
    std::erase_if(targets, [&](const Ref<SceneObject>& object) {
        return !TakesPointer(*object) || (stays && LeavesLevel(*object));
    });
    // Most are covered while a dialog is up; the last try stands even so.
    Vec2 point = AnyPoint();
    // Tries again while something else covers the point. Without any targets, the random point
    // from above is used.
    for (int tries = 0; tries < 12 && !targets.empty(); ++tries) {
        const Ref<SceneObject> target = OneOf(targets);
        const Box box = target->Rect().WorldBox();
        point = box.min + box.Size() * Vec2{Between(0.3f, 0.7f), Between(0.3f, 0.7f)};
        const Ref<SceneObject> hit = GetStage().HitTest(point);
        if (hit && hit->IsInside(*target)) break;
    }
    // A target may lie partly or wholly outside the screen; its point is moved to the nearest
    // edge.
    return glm::clamp(point, Vec2{0}, ScreenSize());
}

void Monkey::TapAnywhere() {
    game.Tap(AnyPoint());
}

void Monkey::TapControl() {
    const Vec2 point = AnyTarget();
    // One time in five it taps two to four times, as the upper bound is not included.
    for (int taps = Chance(0.2f) ? random.Range(2, 5) : 1; taps > 0; --taps) game.Tap(point);
}

void Monkey::TapTwoControls() {
    const Vec2 points[] = {AnyTarget(), AnyTarget()};
    // Both fingers go down before either is lifted, so the two presses overlap.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        GetInput().Push(FingerChanged{0, phase, points[0]});
        game.Send(FingerChanged{1, phase, points[1]});
    }
}

void Monkey::DragAnywhere() {
    // The array fixes the order of the draws: a braced list is evaluated from left to right, but
    // function arguments are not, and the same seed could then give different drags.
    const Vec2 ends[] = {AnyPoint(), AnyPoint()};
    game.Drag(ends[0], ends[1], random.Range(1, 20));
}

void Monkey::DragBetweenTargets() {
    const Vec2 ends[] = {AnyTarget(), AnyTarget()};
    game.Drag(ends[0], ends[1], random.Range(1, 20));
}

void Monkey::PlayWell() {
    player.Step();
}

// Whatever comes next then happens in the middle of a press or a drag.
void Monkey::HalfGesture() {
    const Vec2 point = Chance(0.6f) ? AnyTarget() : AnyPoint();
    (game.*OneOf(std::array{&Harness::Down, &Harness::Move, &Harness::Up}))(point, 0);
}

void Monkey::UseFinger() {
    // Ended stands twice, so half of the events lift a finger. Nothing ensures that this finger
    // was down.
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Ended};
    game.Send(FingerChanged{random.Range(0, kFingers), OneOf(kPhases), AnyTarget()});
}

void Monkey::Pinch() {
    const Vec2 centre = AnyPoint();
    // The start and end distances are drawn separately, so the fingers may close or spread.
    const Vec2 distances = ScreenSize().x * Vec2{random.Value(), random.Value()};
    game.Pinch(centre, distances.x, distances.y, random.Range(1, 20));
}

void Monkey::Wheel() {
    game.Wheel(Between(-12, 12));
}

void Monkey::TapKey() {
    game.TapKey(OneOf(kKeys));
}

void Monkey::HoldKey() {
    // A key pressed here stays down until a later action or HandOver() releases it.
    game.Send(KeyChanged{OneOf(kKeys), Chance(0.5f)});
}

void Monkey::Back() {
    game.TapKey(Chance(0.5f) ? Key::Cancel : Key::GamepadB);
}

void Monkey::TiltStick() {
    // Two times in five the stick goes back to its centre; otherwise it keeps its tilt after this
    // action.
    game.Send(AxisChanged{OneOf(kSticks), Chance(0.4f) ? 0 : Between(-1, 1)});
}

void Monkey::Idle() {
    // Mostly 1 to 29 frames, but one time in ten the limit is 249, which gives longer animations
    // and waits room to pass.
    game.RunFrames(random.Range(1, Chance(0.1f) ? 250 : 30));
}

void Monkey::Resize() {
    // Of 100 calls, about 80 choose an ordinary screen, 10 an absurd one and 10 any size from 1 to
    // 2499 a side.
    if (Chance(0.8f)) return game.Resize(OneOf(kScreens));
    game.Resize(Chance(0.5f) ? OneOf(kAbsurdScreens) : Vec2{random.Range(1, 2500), random.Range(1, 2500)});
}

void Monkey::SwitchPointer() {
    game.options.touch = !game.options.touch;
}

void Monkey::Interrupt() {
    // The gamepad is reported as present or absent at random, whatever was reported before. The
    // other half of the time, focus is lost and regained.
    if (Chance(0.5f)) return game.Send(GamepadsChanged{Chance(0.5f)});
    game.SetFocus(false);
    game.SetFocus(true);
}

}  // namespace gp
