#pragma once

#include "platform/world/component.h"

namespace gp {

class Image;

/// A scripted group: lets a rule start, stop, fade and activate several objects by one name, and tells the rules
/// once when all their animations have ended.
class ScriptController : public Component {
public:
    static void Describe(Schema<ScriptController>& schema);

    void StartAnimation();
    void StopAnimation();
    /// Makes the findable members active or passive.
    void SetType(bool type);
    void SetAlpha(float value, float duration);
    /// A member's animation calls this when it ends.
    void CheckForEndOfAllAnimations();

    Objects scriptObjects;
    bool isEnded = false;

private:
    static Task ChangeAlpha(Ref<Image> picture, float value, float duration);
};

}  // namespace gp
