#include "platform/desktop/mixer.h"

#include <SDL_mixer.h>
#include <fmt/core.h>
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/base/log.h"
#include "platform/base/math.h"

namespace gp {
namespace {

constexpr int kSampleRate = 44100;
/// 16-bit samples, left and right.
constexpr int kSides = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
/// Long enough that a stop or a pause does not click, short enough that nothing is heard after it: 5 ms.
constexpr int kFadeFrames = kSampleRate / 200;
/// The audio thread fades out within a mix or two; this bound only matters if it has stopped, and a busy machine may
/// hold it up for a while.
constexpr std::chrono::milliseconds kFadeOutWait{500};

void SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, CeilToInt(Clamp(volume, 0, 1) * MIX_MAX_VOLUME));
}

bool IsOdd(unsigned count) {
    return count % 2 == 1;
}

/// Scales 16-bit stereo by gain / kFadeFrames, moving the gain one step a frame towards the target, on both sides
/// alike. Returns the gain reached.
int Fade(std::span<Uint8> samples, int gain, int target) {
    const std::span<Sint16> pcm{reinterpret_cast<Sint16*>(samples.data()), samples.size() / sizeof(Sint16)};
    for (std::size_t frame = 0; frame + kSides <= pcm.size(); frame += kSides) {
        for (Sint16& sample : pcm.subspan(frame, kSides)) sample = Sint16(sample * gain / kFadeFrames);
        gain += (gain < target) - (gain > target);
    }
    return gain;
}

}  // namespace

void Mixer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void Mixer::Channel::Render(std::span<Uint8> samples) {
    int framesLeft = fadeFramesLeft;
    if (framesLeft == 0) {
        // Faded out: the channel waits to be taken again, and a stream need not decode any further.
        std::fill(samples.begin(), samples.end(), 0);
        return;
    }
    if (stream) stream->Read(samples);
    if (framesLeft != kSounding) fadeFramesLeft = Fade(samples, framesLeft, 0);
}

Mixer::Mixer() : mixGain{kFadeFrames} {
    isOpen = OpenDevice();
    if (!isOpen) {
        LogWarning(fmt::format("Playing without sound: {}", SDL_GetError()));
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        isOpen = OpenDevice();
    }
    if (!isOpen) return;
    Mix_AllocateChannels(static_cast<int>(channels.size()));
    Mix_SetPostMix(RenderMix, this);
}

Mixer::~Mixer() {
    if (!isOpen) return;
    for (int channel = 0; channel < std::ssize(channels); ++channel) Clear(channel);
    // SDL_mixer keeps the hook for whatever opens the sound next, which would call it before setting its own.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
}

bool Mixer::OpenDevice() {
    audio.emplace(SDL_INIT_AUDIO);
    return *audio && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSides, kBufferFrames, nullptr, 0) == 0;
}

Voice Mixer::Play(const Clip& clip, float volume, bool loop) {
    const auto channel = isOpen && clip ? ClaimChannel() : std::nullopt;
    if (!channel) return 0;
    SetChannelVolume(*channel, volume);
    // The effect comes first, so that it shapes the voice from its first sample: a chunk shorter than one mix may
    // otherwise end before it is added.
    const bool started =
        Mix_RegisterEffect(*channel, RenderEffect, nullptr, &channels[*channel]) &&
        (clip->bytes.starts_with("OggS") ? StartStream(*channel, clip, loop) : StartChunk(*channel, clip, loop));
    if (!started) {
        LogError(fmt::format("The sound {} is broken", clip->name));
        Clear(*channel);
        return 0;
    }
    return channels[*channel].voice = ++lastVoice;
}

void Mixer::Stop(Voice voice) {
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    channels[*channel].voice = 0;
    channels[*channel].fadeFramesLeft = kFadeFrames;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) SetChannelVolume(*channel, volume);
}

bool Mixer::IsPlaying(Voice voice) const {
    const auto channel = ChannelOf(voice);
    return channel && IsBusy(*channel);
}

void Mixer::SetPaused(bool paused) {
    if (!isOpen || paused == IsOdd(pauses)) return;
    if (paused) {
        ++pauses;
        AwaitSilence();
        Mix_Pause(kAllChannels);
    } else {
        // The mix is still silent as the voices go on, and fades in from there.
        Mix_Resume(kAllChannels);
        ++pauses;
    }
}

void Mixer::AwaitSilence() const {
    const auto giveUp = std::chrono::steady_clock::now() + kFadeOutWait;
    while (silencedFor != pauses && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
}

std::optional<int> Mixer::ChannelOf(Voice voice) const {
    for (int channel = 0; voice != 0 && channel < std::ssize(channels); ++channel) {
        if (channels[channel].voice == voice) return channel;
    }
    return std::nullopt;
}

std::optional<int> Mixer::ClaimChannel() {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        if (IsBusy(channel)) continue;
        Clear(channel);
        return channel;
    }
    return std::nullopt;
}

bool Mixer::IsBusy(int channel) const {
    const Channel& slot = channels[channel];
    if (slot.fadeFramesLeft == 0) return false;
    return slot.stream ? !slot.stream->HasEnded() : Mix_Playing(channel) != 0;
}

bool Mixer::StartStream(int channel, const Clip& clip, bool loop) {
    Channel& slot = channels[channel];
    slot.stream = OggStream::Open(clip, kSampleRate, loop);
    if (!slot.stream) return false;
    slot.chunk.reset(Mix_QuickLoad_RAW(silence.data(), silence.size()));
    return Mix_PlayChannel(channel, slot.chunk.get(), kForever) == channel;
}

bool Mixer::StartChunk(int channel, const Clip& clip, bool loop) {
    auto& chunk = channels[channel].chunk;
    chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size())), 1));
    return chunk && Mix_PlayChannel(channel, chunk.get(), loop ? kForever : 0) == channel;
}

void Mixer::RenderEffect(int, void* samples, int size, void* channel) {
    static_cast<Channel*>(channel)->Render({static_cast<Uint8*>(samples), static_cast<std::size_t>(size)});
}

void Mixer::RenderMix(void* mixer, Uint8* samples, int size) {
    Mixer& self = *static_cast<Mixer*>(mixer);
    const unsigned pauses = self.pauses;
    const int target = IsOdd(pauses) ? 0 : kFadeFrames;
    if (self.mixGain != kFadeFrames || target != kFadeFrames) {
        self.mixGain = Fade({samples, static_cast<std::size_t>(size)}, self.mixGain, target);
    }
    if (target == 0 && self.mixGain == 0) self.silencedFor = pauses;
}

/// Halting removes the channel's effect only while the channel plays, and one left behind by a start that failed
/// would run a second time over the next voice. Once both are done, the audio thread no longer reads the channel.
void Mixer::Clear(int channel) {
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
    Channel& slot = channels[channel];
    slot.voice = 0;
    slot.stream.reset();
    slot.chunk.reset();
    slot.fadeFramesLeft = Channel::kSounding;
}

}  // namespace gp
