#pragma once

#include "platform/world/component.h"

namespace gp {

/// For the buttons that know only on and off; a slider rarely stops exactly at an end.
constexpr bool IsFullVolume(float volume) {
    return volume >= 0.99f;
}
constexpr bool IsSilent(float volume) {
    return volume <= 0.01f;
}

/// Shows an object named "MusicButton" or "SoundButton" as on or off.
class VolumeSetter : public Component {
public:
    static void Describe(Schema<VolumeSetter>& schema);

    /// A volume between silent and full leaves the look as it is.
    void SetOffGO();

private:
    void OnCreate() override { SetOffGO(); }
    void Show(bool on);

    /// Marks the button as off.
    Ref<SceneObject> OffGO;
};

}  // namespace gp
