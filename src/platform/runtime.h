#pragma once

#include <memory>

#include "platform/platform.h"

namespace gp {

/// One run of the game: the world and everything that serves it. While it lives, GetWorld(), GetInput(), Prefs()
/// and their kin answer its parts. There is one at a time.
class Runtime {
public:
    explicit Runtime(const Platform& platform);
    /// Quits: tells the components, destroys the world and saves the preferences.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Advances the game by one frame of `deltaTime` seconds, without drawing.
    void Frame(float deltaTime);
    /// Draws the world. A picture equal to the last one is not sent again, unless `force` is set.
    void Draw(bool force = false);
    void FocusChanged(bool focused);

    /// Asks whoever runs the loop to stop after this frame.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    int TargetFrameRate() const { return targetFrameRate; }
    void TargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    bool IsDebugBuild() const;

    struct Parts;

private:
    std::unique_ptr<Parts> parts;
    bool quitRequested = false;
    int targetFrameRate = 60;
};

Runtime& GetRuntime();

}  // namespace gp
