#include "platform/desktop/mixer.h"

#include <SDL_mixer.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <cstring>
#include <filesystem>
#include <thread>

#include "playtest/recorder.h"
#include "playtest/temporary_folder.h"
#include "playtest/virtual_audio.h"
#include "support/files.h"
#include "support/scoped_variable.h"

namespace gp {
namespace {

constexpr std::size_t kToneBytes = 4410 * 4;
constexpr int kFramesIn1Ms = 44;
constexpr int kFramesIn10Ms = 441;

/// A tenth of a second of 440 Hz, a wave for each side.
Clip Tone(const std::string& ending, int sides = 1, const std::string& waves = "sine 440") {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/tone" + ending;
    const std::string command = fmt::format("sox -r 44100 -c {} -n {} synth 0.1 {} vol 0.5", sides, file, waves);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return std::make_shared<AudioClip>(AudioClip{"tone", ReadFile(file)});
}

/// Left and right a quarter turn apart, so that cutting it dead at any moment steps by 70% of its peak or more,
/// where the tone itself steps by 7% at most.
Clip QuarterTurnTone(const std::string& ending) {
    return Tone(ending, 2, "sine 440 sine 440 0 25");
}

/// Waits until SDL's disk driver has written that much more of the mix.
void AwaitOutput(const std::string& file, std::uintmax_t bytes) {
    const auto until = std::filesystem::file_size(file) + bytes;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes{1};
    while (std::filesystem::file_size(file) < until) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    }
}

/// How a mix of 16-bit stereo ends.
struct Ending {
    int peak = 0;
    /// From one sample to the next on either side, but in the first millisecond, where the clip itself starts.
    int largestStep = 0;
    /// From the last sample at half the peak or more to the last that is not silent.
    std::ptrdiff_t framesToSilence = 0;
    std::ptrdiff_t silentFramesAfter = 0;
    /// From the first sample that is not silent to the last.
    std::ptrdiff_t framesSounding = 0;
};

Ending Measure(const std::string& raw) {
    std::vector<std::int16_t> samples(raw.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(std::int16_t));
    const auto loudness = [&](std::size_t at) { return std::abs(int{samples[at]}); };
    Ending ending;
    for (std::size_t at = 0; at < samples.size(); ++at) ending.peak = std::max(ending.peak, loudness(at));
    std::ptrdiff_t onset = -1, lastLoud = -1, lastSound = -1;
    for (std::size_t at = 0; at < samples.size(); ++at) {
        if (loudness(at) == 0) continue;
        if (onset < 0) onset = static_cast<std::ptrdiff_t>(at);
        if (loudness(at) >= ending.peak / 2) lastLoud = static_cast<std::ptrdiff_t>(at);
        lastSound = static_cast<std::ptrdiff_t>(at);
    }
    for (auto at = static_cast<std::size_t>(onset + 2 * kFramesIn1Ms); at < samples.size(); ++at) {
        ending.largestStep = std::max(ending.largestStep, std::abs(samples[at] - samples[at - 2]));
    }
    ending.framesToSilence = (lastSound - lastLoud) / 2;
    ending.silentFramesAfter = (static_cast<std::ptrdiff_t>(samples.size()) - lastSound) / 2;
    ending.framesSounding = (lastSound - onset) / 2;
    return ending;
}

std::vector<Uint8> Read(OggStream& stream, std::size_t size) {
    std::vector<Uint8> samples(size, 1);
    stream.Read(samples);
    return samples;
}

TEST(OggStream, LoopsWithoutAGapOrEndsInSilence) {
    const Clip tone = Tone(".ogg");
    const auto once = OggStream::Open(tone, 44100, false);
    const auto whole = Read(*once, kToneBytes);
    EXPECT_NE(whole, std::vector<Uint8>(kToneBytes));
    EXPECT_EQ(Read(*once, 64), std::vector<Uint8>(64));
    EXPECT_TRUE(once->HasEnded());

    const auto looping = OggStream::Open(tone, 44100, true);
    for (int round = 0; round < 3; ++round) EXPECT_EQ(Read(*looping, kToneBytes), whole);
    EXPECT_FALSE(looping->HasEnded());
}

TEST(Mixer, VoicesBeginAndEndWithoutASoundDevice) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "missing", SDL_HINT_OVERRIDE);
    Recorder log;
    const ConsoleScope console{log};
    Mixer mixer;
    EXPECT_TRUE(log.Drain().Logged("without sound"));

    const Voice music = mixer.Play(Tone(".ogg"), 1, true);
    for (const char* ending : {".ogg", ".wav"}) {
        const Clip tone = Tone(ending);
        const Voice effect = mixer.Play(tone, 1, false);
        ASSERT_NE(effect, 0u);
        while (mixer.IsPlaying(effect)) std::this_thread::sleep_for(std::chrono::milliseconds{5});
        // The next voice takes over the channel, which the old one must no longer reach.
        const Voice next = mixer.Play(tone, 1, true);
        mixer.Stop(effect);
        EXPECT_TRUE(mixer.IsPlaying(next));
    }
    EXPECT_TRUE(mixer.IsPlaying(music));
    mixer.Stop(music);
    EXPECT_FALSE(mixer.IsPlaying(music));

    EXPECT_EQ(mixer.Play(std::make_shared<AudioClip>(AudioClip{"cracked", "OggS, but no more"}), 1, true), 0u);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("cracked")));
}

TEST(Mixer, VoicesStillEndWhenTheSoundDeviceVanishes) {
    // SDL takes a device that refuses a write for one that was pulled out.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    const ScopedVariable device("SDL_DISKAUDIOFILE", "/dev/full");
    Mixer mixer;
    for (SDL_Event event{}; event.type != SDL_AUDIODEVICEREMOVED;) ASSERT_TRUE(SDL_WaitEventTimeout(&event, 60'000));

    const Voice voice = mixer.Play(Tone(".ogg"), 1, false);
    ASSERT_NE(voice, 0u);
    while (mixer.IsPlaying(voice)) std::this_thread::sleep_for(std::chrono::milliseconds{5});
}

TEST(Mixer, LeavesNothingOfItselfToTheSoundOpenedAfterIt) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::make_unique<Mixer>().reset();
    // SDL_mixer keeps its hook on the whole mix from one device to the next, and the sanitizer sees it reach the
    // mixer that is gone.
    const SdlSubsystem audio{SDL_INIT_AUDIO};
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds{100});
    Mix_CloseAudio();
}

/// What befalls a looping voice, each step followed by a tenth of a second of the mix.
enum class Step { kStop, kPause, kResume };

TEST(Mixer, AVoiceFadesInsteadOfClickingWhenItStopsOrPauses) {
    const std::vector<std::pair<std::string, std::vector<Step>>> cases = {
        {"stopped", {Step::kStop}},
        {"paused", {Step::kPause}},
        {"paused, resumed and stopped", {Step::kPause, Step::kResume, Step::kStop}},
    };
    for (const char* ending : {".ogg", ".wav"}) {
        for (const auto& [name, steps] : cases) {
            const TemporaryFolder folder;
            const std::string output = folder.Path() + "/output.raw";
            {
                SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
                const ScopedVariable device("SDL_DISKAUDIOFILE", output);
                Mixer mixer;
                const Clip tone = QuarterTurnTone(ending);
                const Voice tune = mixer.Play(tone, 1, true);
                AwaitOutput(output, kToneBytes);
                for (const Step step : steps) {
                    if (step == Step::kPause || step == Step::kResume) mixer.SetPaused(step == Step::kPause);
                    if (step == Step::kStop) {
                        mixer.Stop(tune);
                        // As a change of tune does: the next one starts from silence, and must leave the fading voice
                        // its channel.
                        const Voice next = mixer.Play(tone, 0, true);
                        EXPECT_FALSE(mixer.IsPlaying(tune));
                        EXPECT_TRUE(mixer.IsPlaying(next));
                    }
                    AwaitOutput(output, kToneBytes);
                }
            }
            const Ending heard = Measure(ReadFile(output));
            const std::string row = fmt::format("{} {}", ending, name);
            ASSERT_GT(heard.peak, 10'000) << row;
            EXPECT_LT(heard.largestStep, heard.peak / 4) << row;
            EXPECT_LE(heard.framesToSilence, kFramesIn10Ms) << row;
            EXPECT_GT(heard.silentFramesAfter, kFramesIn10Ms) << row;
        }
    }
}

TEST(Mixer, AClipThatDoesNotStartLeavesItsChannelAsItWas) {
    const TemporaryFolder folder;
    const std::string output = folder.Path() + "/output.raw";
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        const ScopedVariable device("SDL_DISKAUDIOFILE", output);
        Recorder log;
        const ConsoleScope console{log};
        Mixer mixer;
        ASSERT_EQ(mixer.Play(std::make_shared<AudioClip>(AudioClip{"cracked", "OggS, but no more"}), 1, false), 0u);
        // The next voice takes the same channel; read a second time each mix, it would be over in half its length.
        const Voice tone = mixer.Play(Tone(".ogg"), 1, false);
        while (mixer.IsPlaying(tone)) std::this_thread::sleep_for(std::chrono::milliseconds{5});
        AwaitOutput(output, kToneBytes);
    }
    EXPECT_NEAR(Measure(ReadFile(output)).framesSounding, kToneBytes / 4, kFramesIn10Ms);
}

TEST(VirtualAudio, AClipLastsItsLength) {
    for (const char* ending : {".ogg", ".wav"}) {
        Recorder recorder;
        VirtualAudio audio{recorder};
        const Voice once = audio.Play(Tone(ending), 1, false);
        const Voice looping = audio.Play(Tone(ending), 1, true);
        audio.Advance(0.09f);
        EXPECT_TRUE(audio.IsPlaying(once)) << ending;
        audio.Advance(0.02f);
        EXPECT_FALSE(audio.IsPlaying(once)) << ending;
        EXPECT_TRUE(audio.IsPlaying(looping));
    }
}

}  // namespace
}  // namespace gp
