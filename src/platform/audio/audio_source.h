#pragma once

#include "platform/audio/audio_device.h"
#include "platform/world/component.h"

namespace gp {

/// Plays one clip at a time. It falls silent when it is disabled or destroyed.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Setting another clip stops the one that plays.
    const gp::Clip& Clip() const { return clip; }
    void Clip(gp::Clip value);
    /// Empty without a clip.
    std::string ClipName() const { return clip ? clip->name : std::string{}; }
    float Volume() const { return volume; }
    void Volume(float value);

    /// From the start; does nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// Takes effect with the next Play().
    bool loop = false;

private:
    void OnDisable() override { Stop(); }

    gp::Clip clip;
    float volume = 1;
    Voice voice = 0;
};

}  // namespace gp
