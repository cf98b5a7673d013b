#pragma once

#include "platform/world/component.h"

namespace gp {

/// Watches for the end of the level and ends it, once. It sits on "GameController", beside the game mode.
class EndGame : public Component {
public:
    static void Describe(Schema<EndGame>& schema);
    /// The one on "GameController", if any.
    static Ref<EndGame> Present();

    /// Opens the end screen or, in a bridge location, moves on.
    void DialogTrue();
    void DialogTrueAfter(float seconds);

    /// The end screen; inactive until the level ends.
    Ref<SceneObject> dialog;
    /// Cleared by whoever ends the level in a way of their own.
    bool readyToShowEndscreen = true;
    /// The watch has scheduled the end.
    bool stop = false;
    bool levelEnded = false;

private:
    void Update() override;
    void OpenEndScreen();
};

}  // namespace gp
