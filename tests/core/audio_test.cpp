/*
 * Starts a game with chosen preferences and scenes, then checks which clips play and how loud they
 * are. VolumeOf looks a clip up by name in the list of playing sounds, so silence at 0 and no
 * sound at -1 stay distinct. Preferences and scenes go into options before Start, while Wait lets
 * fades and delays run and Drain empties the record of sounds started so far.
 */
#include "core/audio_manager.h"
#include "core/core_test.h"
#include "platform/ui/slider.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public CoreTest {
protected:
    /// -1 when it does not play.
    float VolumeOf(std::string_view clip) const {
        for (const PlayingSound& sound : PlayingSounds()) {
            if (sound.name == clip) return sound.volume;
        }
        return -1;
    }
};

TEST_F(AudioTest, MusicFadesInAndSlotsFollowTheSoundVolume) {
    options.prefs = {{"SoundVolume", 0.8f}};
    Start();
    EXPECT_EQ(VolumeOf("menu"), 0);
    Wait(2);
    EXPECT_NEAR(VolumeOf("menu"), 0.5f, 0.001f);

    // The clip is found by its bare name, without folder or extension. Its first volume is 0.5
    // times the saved 0.8, so 0.4, but UpdateVolumes sets the plain 0.8 and the 0.5 is gone.
    Audio().PlaySpecificSound("any/folder/waves.wav", 2'000'000'000, 0.5f, true);
    Audio().PlaySpecificSound("no such sound", 2'000'000'000, 1, false);
    EXPECT_FLOAT_EQ(VolumeOf("waves"), 0.4f);
    Audio().UpdateVolumes();
    EXPECT_FLOAT_EQ(VolumeOf("waves"), 0.8f);
    Audio().StopSpecificSound(-1);
    Audio().StopSpecificSound(2'000'000'000);
    EXPECT_EQ(VolumeOf("waves"), -1);
}

TEST_F(AudioTest, TheSoundSliderSavesAndPlaysOneSampleWhenItRests) {
    SetScene("MainMenu", "", R"(<object name="Options"><VolumeController soundSlider="Sound" musicSlider="Music"/>
        <object name="Music"><Slider/></object>
        <object name="Sound"><Image/><Slider knob="Knob" onValueChanged="VolumeController.OnSoundVolumeChange"/>
          <object name="Knob"/></object></object>)");
    Start();
    MoveTo(1);
    // Discards the music begun so far, so that the next Drain shows what the drag alone played.
    Drain();
    Drag({640, 300}, {320, 300}, 40);
    EXPECT_THAT(Drain().sounds, IsEmpty());
    Wait(1);
    EXPECT_THAT(Drain().sounds, ElementsAre("found"));
    EXPECT_FLOAT_EQ(Prefs().GetFloat("SoundVolume"), 0.25f);

    // The sound button changes the volume while the panel is closed.
    const Ref<SceneObject> panel = FindObject("Options");
    panel->SetActive(false);
    App().SoundVolume(0);
    panel->SetActive(true);
    EXPECT_EQ(FindComponent<Slider>("Sound")->Value(), 0);
}

TEST_F(AudioTest, TheStartMusicIsTheSavedOneIfItLoads) {
    for (const auto& [saved, playing] : {std::pair{"Sounds/shore", "shore"}, std::pair{"Sounds/gone", "menu"}}) {
        Quit();
        options.prefs = {{"BackgroundSourceClip", saved}};
        Start();
        Wait(2);
        EXPECT_GT(VolumeOf(playing), 0.4f) << saved;
    }
}

}  // namespace
}  // namespace gp
