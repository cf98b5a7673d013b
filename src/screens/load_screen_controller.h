#pragma once

#include "platform/world/component.h"

namespace gp {

class Text;

/// The load screen without a story script: shows a text on the coming location, and loads it after a while or on a tap.
class LoadScreenController : public Component {
public:
    static void Describe(Schema<LoadScreenController>& schema);

private:
    void OnCreate() override;
    void Update() override;

    Task AllowSkippingLater();
    Task LoadLater();

    Ref<SceneObject> storyText;
    Ref<SceneObject> activityIndicator;
    Ref<Text> textScript;
    bool readyToSkip = false;
};

}  // namespace gp
