// The harness: pointers, keys and gestures.

#include "playtest/harness.h"

namespace gp {

void Harness::PushPointer(TouchPhase phase, Vec2 point, int finger) {
    // The check comes before GetInput(), which needs a run.
    Running();
    if (options.touch || finger != 0) return GetInput().Push(FingerChanged{finger, phase, point});
    // The mouse moves first, so that the button changes at the new point. A move leaves the button
    // as it is; Began presses it and any other phase releases it.
    GetInput().Push(MouseMoved{point});
    if (phase != TouchPhase::Moved) GetInput().Push(KeyChanged{Key::Fire1, phase == TouchPhase::Began});
}

void Harness::Down(Vec2 point, int finger) {
    PushPointer(TouchPhase::Began, point, finger);
    RunFrames();
}

void Harness::Move(Vec2 point, int finger) {
    PushPointer(TouchPhase::Moved, point, finger);
    RunFrames();
}

void Harness::Up(Vec2 point, int finger) {
    PushPointer(TouchPhase::Ended, point, finger);
    RunFrames();
}

void Harness::Send(const InputEvent& event) {
    Running();
    GetInput().Push(event);
    RunFrames();
}

void Harness::Wheel(float notches) {
    SetAxis(Axis::MouseScrollWheel, notches);
}

void Harness::Press(Key key) {
    Send(KeyChanged{key, true});
}

void Harness::Release(Key key) {
    Send(KeyChanged{key, false});
}

void Harness::SetAxis(Axis axis, float value) {
    Send(AxisChanged{axis, value});
}

void Harness::Tap(Vec2 point) {
    Down(point);
    Up(point);
}

void Harness::Tap(std::string_view path) {
    // View() throws when there is no such object, so nothing is pressed then.
    Tap(View(path).box.Center());
}

void Harness::TapKey(Key key) {
    Press(key);
    Release(key);
}

void Harness::Drag(Vec2 from, Vec2 to, int frames) {
    Down(from);
    // Steps run from 1 to `frames`, so the last move lands exactly on `to`. With 10 frames the
    // first move covers a tenth of the way, and the whole drag takes 12 frames.
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Up(to);
}

void Harness::Pinch(Vec2 centre, float fromDistance, float toDistance, int frames) {
    Running();
    const auto place = [&](TouchPhase phase, float distance) {
        // Finger 0 is pushed without a frame and finger 1 is sent with one, so the game sees both
        // change in the same frame. Around x = 640, a distance of 200 puts them at 540 and 740.
        // They are fingers even when `options.touch` is off.
        GetInput().Push(FingerChanged{0, phase, centre - Vec2{distance / 2, 0}});
        Send(FingerChanged{1, phase, centre + Vec2{distance / 2, 0}});
    };
    place(TouchPhase::Began, fromDistance);
    for (int frame = 1; frame <= frames; ++frame) {
        place(TouchPhase::Moved, Lerp(fromDistance, toDistance, static_cast<float>(frame) / frames));
    }
    place(TouchPhase::Ended, toDistance);
}

}  // namespace gp
