/*
 * Keeps the volumes of all sources in step with the controller's settings and plays music, fixed
 * effects and numbered slots through them. At start the music is silenced, the volumes are read,
 * and the first clip is chosen and faded in. Later clips come through ChangeMusic(), which hands
 * the fade to a task that runs over many frames. The fade aims at `musicVolume`, so
 * UpdateVolumes() has to run before it.
 */
#include "core/audio_manager.h"

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "platform/base/strings.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kStartFadeTime = 2;

void SetVolume(const Ref<AudioSource>& source, float volume) {
    if (source) source->Volume(volume);
}

Clip StartMusic() {
    const std::string saved = Prefs().GetString(keys::kBackgroundSourceClip);
    VrekUtils::VrekDebugOut("BackgroundSourceClip: " + saved);
    // A saved path whose clip no longer loads is treated like no path at all.
    if (Clip clip = saved.empty() ? nullptr : HelpFunctions::LoadAsset<Clip>(saved)) return clip;
    return App().IsSkipMap() ? App().GetMusicForLevel(kFirstLocationScene) : App().GetMenuBackgroundMusic();
}

}  // namespace

REGISTER_COMPONENT(AudioManager);

void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Field("BackgroundSource", &AudioManager::BackgroundSource)
        .Field("MenuButonSource", &AudioManager::MenuButonSource)
        .Field("HintSource", &AudioManager::HintSource)
        .Field("PenaltySource", &AudioManager::PenaltySource)
        .Field("FoundSource", &AudioManager::FoundSource)
        .Field("ClickSource", &AudioManager::ClickSource)
        .Field("RotateSource", &AudioManager::RotateSource);
}

std::string AudioManager::SoundPath(std::string_view file) {
    return "Sounds/" + FileStem(file);
}

// Silent until OnStart() has read the saved volume, so nothing is heard too loud before.
void AudioManager::OnCreate() {
    SetVolume(BackgroundSource, 0);
}

void AudioManager::OnStart() {
    // Must come before the music starts: `musicVolume` is 0 until then, and a fade to 0 ends by
    // stopping the source.
    UpdateVolumes();
    ChangeMusic(StartMusic(), kStartFadeTime);
}

void AudioManager::OnQuit() {
    VrekUtils::VrekDebugOut("***** AudioManager:OnApplicationQuit");
    StopAllTasks();
}

void AudioManager::UpdateVolumes() {
    musicVolume = App().MusicVolume();
    soundVolume = App().SoundVolume();
    SetVolume(BackgroundSource, musicVolume);
    for (const auto& effect : {MenuButonSource, HintSource, PenaltySource, FoundSource, ClickSource, RotateSource}) {
        SetVolume(effect, soundVolume);
    }
    for (const auto& [index, slot] : SpecificSource) SetVolume(slot, soundVolume);
}

void AudioManager::Play(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

void AudioManager::PlaySpecificSound(std::string_view name, int index, float volume, bool isLoop) {
    Ref<AudioSource>& slot = SpecificSource[index];
    if (!slot) slot = Object().Add<AudioSource>();
    // The clip is loaded before the slot is touched, so a missing file leaves the slot's current
    // sound playing.
    const Clip clip = HelpFunctions::LoadAsset<Clip>(SoundPath(name));
    if (!clip) return;
    slot->Clip(clip);
    slot->loop = isLoop;
    // With a sound volume of 0.5, a share of 0.4 plays at 0.2.
    slot->Volume(soundVolume * volume);
    slot->Play();
}

void AudioManager::StopSpecificSound(int index) {
    const auto found = SpecificSource.find(index);
    if (found == SpecificSource.end()) return;
    AudioSource& slot = *found->second;
    slot.Stop();
    slot.loop = false;
    slot.Volume(1);
}

void AudioManager::ChangeMusic(const Clip& clip, float fadeTime) {
    if (!BackgroundSource || BackgroundSource->ClipName() == (clip ? clip->name : "")) return;
    BackgroundSource->Clip(clip);
    fadeIn(BackgroundSource, fadeTime, 0);
}

void AudioManager::fadeIn(const Ref<AudioSource>& source, float time, float delay) {
    if (source) StartTask(fade(source, 0, musicVolume, time, delay));
}

// The source is taken by value, so the task holds its own reference while it waits between frames.
Task AudioManager::fade(Ref<AudioSource> source, float fromVolume, float toVolume, float time, float delay) {
    if (delay != 0) co_await Seconds(delay);
    source->Volume(fromVolume);
    if (!source->IsPlaying()) source->Play();
    for (float elapsed = 0; elapsed < time;) {
        // Starts from the current volume, not from `fromVolume`, so each frame closes a part of
        // the remaining gap: a quarter of it at elapsed 0.5 of 2 seconds, half of it at 1.
        source->Volume(Lerp(source->Volume(), toVolume, elapsed / time));
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    if (toVolume == 0) source->Stop();
}

// The controller must already have its audio manager, as the pointer is dereferenced unchecked.
AudioManager& Audio() {
    return *App().AudioManager();
}

}  // namespace gp
