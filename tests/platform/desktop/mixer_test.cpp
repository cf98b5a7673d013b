#include "platform/desktop/mixer.h"

#include <gmock/gmock.h>
#include <thread>

#include "playtest/recorder.h"
#include "playtest/temporary_folder.h"
#include "playtest/virtual_audio.h"
#include "support/files.h"
#include "support/scoped_variable.h"

namespace gp {
namespace {

constexpr std::size_t kToneBytes = 4410 * 4;

/// A tenth of a second.
Clip Tone(const std::string& ending) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/tone" + ending;
    EXPECT_EQ(std::system(("sox -r 44100 -c 1 -n " + file + " synth 0.1 sine 440 vol 0.5").c_str()), 0);
    return std::make_shared<AudioClip>(AudioClip{"tone", ReadFile(file)});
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
