#pragma once

#include <map>

#include "platform/audio/audio_device.h"
#include "playtest/recorder.h"

namespace gp {

/// Makes no sound, but notes every clip that starts and lets it last its length on the virtual clock.
class VirtualAudio final : public AudioDevice {
public:
    explicit VirtualAudio(Recorder& recorder) : recorder(recorder) {}

    Voice Play(const Clip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override { voices.erase(voice); }
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override { return voices.contains(voice); }

    void Advance(float seconds);
    std::vector<PlayingSound> Playing() const;

private:
    struct Playback {
        PlayingSound sound;
        float secondsLeft;
    };

    Recorder& recorder;
    std::map<Voice, Playback> voices;
    Voice lastVoice = 0;
};

}  // namespace gp
