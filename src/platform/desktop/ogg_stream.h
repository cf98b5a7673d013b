#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>
#include <atomic>
#include <span>

#include "platform/audio/audio_device.h"
#include "platform/desktop/sdl.h"

namespace gp {

/// Decodes an Ogg Vorbis clip piece by piece into 16-bit stereo. SDL_mixer's own music player can stream only one
/// clip at a time, and it decodes any other whole while the sound stands still.
class OggStream {
public:
    /// Null when the clip does not decode.
    static std::unique_ptr<OggStream> Open(Clip clip, int sampleRate, bool loop);
    ~OggStream();

    /// Fills `out`, with silence after the end. A loop goes round without a gap.
    void Read(std::span<Uint8> out);
    /// May be asked while another thread reads.
    bool HasEnded() const { return ended; }

private:
    OggStream(Clip clip, bool loop);
    bool DecodeMore();

    Clip clip;
    bool loop;
    SDL_RWops* bytes;
    OggVorbis_File file{};
    SdlPtr<SDL_AudioStream> converter;
    bool exhausted = false;
    std::atomic<bool> ended = false;
};

}  // namespace gp
