#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>

#include "platform/audio/audio_device.h"
#include "platform/desktop/ogg_stream.h"
#include "platform/desktop/sdl.h"

struct Mix_Chunk;

namespace gp {

/// Sound through SDL_mixer. Without a sound device, clips play to nowhere and take their usual time. A stopped voice
/// fades out over a few milliseconds, since one cut dead clicks, and so does the whole mix before a pause; it fades in
/// again after.
class Mixer final : public AudioDevice {
public:
    Mixer();
    ~Mixer() override;

    Voice Play(const Clip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

    /// Waits for the fade before it pauses.
    void SetPaused(bool paused);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Channel {
        static constexpr int kSounding = -1;

        /// On the audio thread, before SDL_mixer applies the volume: streams, and fades out after a stop.
        void Render(std::span<Uint8> samples);

        /// 0 once stopped: the channel stays taken only while it fades out.
        Voice voice = 0;
        /// An Ogg clip streams; a WAV clip is a chunk.
        std::unique_ptr<OggStream> stream;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        /// Set by a stop on the frame loop, counted down to 0 on the audio thread.
        std::atomic<int> fadeFramesLeft = kSounding;
    };

    bool OpenDevice();
    std::optional<int> ChannelOf(Voice voice) const;
    std::optional<int> ClaimChannel();
    bool IsBusy(int channel) const;
    bool StartStream(int channel, const Clip& clip, bool loop);
    bool StartChunk(int channel, const Clip& clip, bool loop);
    /// SDL_mixer's effect hook, which every channel has.
    static void RenderEffect(int, void* samples, int size, void* channel);
    /// SDL_mixer's hook on the whole mix, on the audio thread: fades it towards silence while paused, else to full.
    static void RenderMix(void* mixer, Uint8* samples, int size);
    void AwaitSilence() const;
    void Clear(int channel);

    std::optional<SdlSubsystem> audio;
    bool isOpen = false;
    std::array<Channel, 32> channels;
    /// A stream's channel loops over this, and an effect replaces it with the stream's samples.
    std::array<Uint8, 4096> silence{};
    Voice lastVoice = 0;
    /// Counted up on the frame loop by each pause and each resume, so odd while paused.
    std::atomic<unsigned> pauses = 0;
    /// The count of pauses that the audio thread had read when the mix reached silence, so that a pause waits for a
    /// mix begun after it, not for one that a quick resume left at a low gain and still fading in.
    std::atomic<unsigned> silencedFor = 0;
    /// The mix's gain in steps of the fade, the full gain being its length; only the audio thread uses it.
    int mixGain;
};

}  // namespace gp
