#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace gp {

/// A sound file, still encoded.
struct AudioClip {
    /// The file name without folder and ending.
    std::string name;
    std::string bytes;
};

using Clip = std::shared_ptr<const AudioClip>;

/// Names one playing of a clip. 0 names none; a voice that has ended is ignored by every operation.
using Voice = std::uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Never holds up the frame. A clip that does not decode is logged and stays silent.
    virtual Voice Play(const Clip& clip, float volume, bool loop) = 0;
    /// The voice ends at once, but a device that sounds lets it fade out over a few milliseconds: cut dead, it clicks.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

AudioDevice& GetAudioDevice();

}  // namespace gp
