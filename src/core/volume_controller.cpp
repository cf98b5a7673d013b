/*
 * Connects the options panel's controls to the stored volumes and the display mode. Opening the
 * panel copies the current state into the controls, and the handlers carry changes back. A volume
 * is stored in App() before Audio() is told to update, since that call is given no value.
 */
#include "core/volume_controller.h"

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "platform/graphics/display.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

/// The sample waits for the slider to come to rest.
constexpr float kSampleDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(VolumeController);

void VolumeController::Describe(Schema<VolumeController>& schema) {
    schema.Field("soundSlider", &VolumeController::soundSlider)
        .Field("musicSlider", &VolumeController::musicSlider)
        .Field("fullscreenModeToogle", &VolumeController::fullscreenModeToogle)
        .Handler("OnSoundVolumeChange", &VolumeController::OnSoundVolumeChange)
        .Handler("OnMusicVolumeChange", &VolumeController::OnMusicVolumeChange)
        .HandlerWith("OnFullscreenModeChanged", &VolumeController::OnFullscreenModeChanged);
}

void VolumeController::OnEnable() {
    soundSlider->Value(App().SoundVolume());
    musicSlider->Value(App().MusicVolume());
    if (fullscreenModeToogle) fullscreenModeToogle->IsOn(GetDisplay().IsFullScreen());
}

void VolumeController::OnSoundVolumeChange() {
    App().SoundVolume(soundSlider->Value());
    Audio().UpdateVolumes();
    // Drops the sample that the previous change scheduled. A drag that fires ten changes in quick
    // succession thus plays one sample, half a second after the last.
    CancelCalls();
    CallAfter(kSampleDelay, [] { Audio().PlayFound(); });
}

void VolumeController::OnMusicVolumeChange() {
    App().MusicVolume(musicSlider->Value());
    Audio().UpdateVolumes();
}

void VolumeController::OnFullscreenModeChanged(bool on) {
    GetDisplay().SetFullScreen(on);
}

}  // namespace gp
