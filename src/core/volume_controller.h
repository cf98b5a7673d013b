#pragma once

#include "platform/world/component.h"

namespace gp {

class Slider;
class Toggle;

/// The options panel's two volume sliders and its full-screen toggle.
class VolumeController : public Component {
public:
    static void Describe(Schema<VolumeController>& schema);

    void OnSoundVolumeChange();
    void OnMusicVolumeChange();
    void OnFullscreenModeChanged(bool on);

private:
    // Each time the panel opens, since the sound and music buttons change the volumes too.
    void OnEnable() override;

    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;
    /// May be missing.
    Ref<Toggle> fullscreenModeToogle;
};

}  // namespace gp
