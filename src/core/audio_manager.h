#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/audio_source.h"

namespace gp {

/// All of the game's sound: the music, six fixed effects, and numbered slots that scripts fill.
class AudioManager : public Component {
public:
    static void Describe(Schema<AudioManager>& schema);
    /// "Sounds/" + the file's name without its folder and ending.
    static std::string SoundPath(std::string_view file);

    /// Applies the saved volumes to every source.
    void UpdateVolumes();

    void PlayMenuButton() { Play(MenuButonSource); }
    void PlayHint() { Play(HintSource); }
    void PlayPenalty() { Play(PenaltySource); }
    void PlayFound() { Play(FoundSource); }
    void PlayClick() { Play(ClickSource); }
    void PlayRotate() { Play(RotateSource); }

    /// Plays a sound file in a slot, in place of what played there. `volume` is a share of the sound volume.
    void PlaySpecificSound(std::string_view name, int index, float volume, bool isLoop);
    void StopSpecificSound(int index);

    /// Fades the music in from silence, unless a clip of that name is the music already.
    void ChangeMusic(const Clip& clip, float fadeTime);
    /// From silence to the music volume.
    void fadeIn(const Ref<AudioSource>& source, float time, float delay);
    /// Starts the source if it is silent, and stops it at the end of a fade to 0.
    static Task fade(Ref<AudioSource> source, float fromVolume, float toVolume, float time, float delay);

    float musicVolume = 0;
    float soundVolume = 0;
    /// The music.
    Ref<AudioSource> BackgroundSource;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;
    static void Play(const Ref<AudioSource>& source);

    Ref<AudioSource> MenuButonSource;
    Ref<AudioSource> HintSource;
    Ref<AudioSource> PenaltySource;
    Ref<AudioSource> FoundSource;
    Ref<AudioSource> ClickSource;
    Ref<AudioSource> RotateSource;
    /// By slot number, so that any number a script uses has room.
    std::map<int, Ref<AudioSource>> SpecificSource;
};

/// The controller's audio.
AudioManager& Audio();

}  // namespace gp
