/*
 * Plays a clip through the shared audio device and remembers the one voice it started.
 */
#include "platform/audio/audio_source.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip).Field("volume", &AudioSource::volume).Field("loop", &AudioSource::loop);
}

void AudioSource::Clip(gp::Clip value) {
    // Setting the same clip again lets it play on.
    if (value != clip) Stop();
    clip = std::move(value);
}

void AudioSource::Volume(float value) {
    volume = Clamp(value, 0, 1);
    GetAudioDevice().SetVolume(voice, volume);
}

void AudioSource::Play() {
    // Without this the old voice would sound on with its number lost.
    Stop();
    if (clip) voice = GetAudioDevice().Play(clip, volume, loop);
}

void AudioSource::Stop() {
    // Clearing the voice makes a repeated Stop() harmless, since the device ignores 0.
    GetAudioDevice().Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
    return GetAudioDevice().IsPlaying(voice);
}

}  // namespace gp
