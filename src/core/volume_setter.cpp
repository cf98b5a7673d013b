/*
 * Sets the look of a sound or music button from the stored volume, choosing the volume by the
 * object's name; an object with another name is left alone.
 */
#include "core/volume_setter.h"

#include "core/app_controller.h"
#include "platform/ui/image.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(VolumeSetter);

void VolumeSetter::Describe(Schema<VolumeSetter>& schema) {
    schema.Field("OffGO", &VolumeSetter::OffGO).Handler("SetOffGO", &VolumeSetter::SetOffGO);
}

void VolumeSetter::SetOffGO() {
    const bool isMusic = Object().Name() == "MusicButton";
    if (!isMusic && Object().Name() != "SoundButton") return;
    const float volume = isMusic ? App().MusicVolume() : App().SoundVolume();
    // At 0.995 the button shows as on, at 0.005 as off.
    if (IsFullVolume(volume)) Show(true);
    if (IsSilent(volume)) Show(false);
}

void VolumeSetter::Show(bool on) {
    Get<Image>()->color = kWhite.WithAlpha(on ? 1 : 0);
    SetActive(OffGO, !on);
}

}  // namespace gp
