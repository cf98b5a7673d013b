/*
 * Keeps a table of playing voices for which time passes only through Advance. Play records the
 * clip's name and stores a countdown worked out from its file headers, Advance lowers the
 * countdowns and drops finished voices, and Playing lists what is left.
 */
#include "playtest/virtual_audio.h"

namespace gp {
namespace {

/// Zero past the end.
float NumberAt(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0;
    std::uint32_t value = 0;
    // Least significant byte first: 44 AC 00 00 in hex gives 44100.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return static_cast<float>(value);
}

/// From the file's headers alone. The last page of an Ogg file says how many samples there are.
float Duration(std::string_view bytes) {
    constexpr std::size_t kVorbisSampleRate = 40;
    constexpr std::size_t kPageSampleCount = 6;
    constexpr std::size_t kWavBytesPerSecond = 28;
    const bool isOgg = bytes.starts_with("OggS");
    const float length = isOgg ? NumberAt(bytes, bytes.rfind("OggS") + kPageSampleCount) : bytes.size();
    const float perSecond = NumberAt(bytes, isOgg ? kVorbisSampleRate : kWavBytesPerSecond);
    // A missing or zero rate gives length 0, so an unlooped clip ends at the next Advance.
    return perSecond > 0 ? length / perSecond : 0;
}

}  // namespace

Voice VirtualAudio::Play(const Clip& clip, float volume, bool loop) {
    if (!clip) return 0;
    recorder.AddSound(clip->name);
    // Counting up before use keeps 0 free to mean that nothing was started.
    voices[++lastVoice] = {{clip->name, volume, loop}, Duration(clip->bytes)};
    return lastVoice;
}

void VirtualAudio::SetVolume(Voice voice, float volume) {
    if (const auto found = voices.find(voice); found != voices.end()) found->second.sound.volume = volume;
}

void VirtualAudio::Advance(float seconds) {
    for (auto& [voice, playback] : voices) playback.secondsLeft -= seconds;
    // Looping voices may run below zero and stay until Stop.
    std::erase_if(voices, [](const auto& entry) { return !entry.second.sound.loop && entry.second.secondsLeft <= 0; });
}

std::vector<PlayingSound> VirtualAudio::Playing() const {
    std::vector<PlayingSound> sounds;
    for (const auto& [voice, playback] : voices) sounds.push_back(playback.sound);
    return sounds;
}

}  // namespace gp
