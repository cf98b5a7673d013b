/*
 * Turns Ogg Vorbis bytes in memory into 16-bit stereo at the asked rate. DecodeMore() puts decoded
 * samples into SDL's converter, and Read() takes them out, decoding just until the request is
 * covered.
 */
#include "platform/desktop/ogg_stream.h"

#include <algorithm>

namespace gp {
namespace {

constexpr ov_callbacks kReadFromSdl{
    .read_func = [](void* into, std::size_t size, std::size_t count,
                    void* from) { return SDL_RWread(static_cast<SDL_RWops*>(from), into, size, count); },
    .seek_func = [](void* from, ogg_int64_t offset,
                    int whence) { return SDL_RWseek(static_cast<SDL_RWops*>(from), offset, whence) < 0 ? -1 : 0; },
    .close_func = nullptr,
    .tell_func = [](void* from) -> long { return SDL_RWtell(static_cast<SDL_RWops*>(from)); }};

}  // namespace

OggStream::OggStream(Clip source, bool loop)
    : clip(std::move(source)),
      loop(loop),
      bytes(SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()))) {}

OggStream::~OggStream() {
    // There is no close callback, so this leaves `bytes` open for the line below.
    ov_clear(&file);
    if (bytes) SDL_RWclose(bytes);
}

std::unique_ptr<OggStream> OggStream::Open(Clip clip, int sampleRate, bool loop) {
    std::unique_ptr<OggStream> stream{new OggStream(std::move(clip), loop)};
    if (!stream->bytes || ov_open_callbacks(stream->bytes, &stream->file, nullptr, 0, kReadFromSdl) != 0)
        return nullptr;
    const vorbis_info& format = *ov_info(&stream->file, -1);
    constexpr long kLowestRate = 4000;
    constexpr long kHighestRate = 384'000;
    if (format.rate < kLowestRate || format.rate > kHighestRate) return nullptr;
    stream->converter.reset(
        SDL_NewAudioStream(AUDIO_S16SYS, format.channels, static_cast<int>(format.rate), AUDIO_S16SYS, 2, sampleRate));
    return stream->converter ? std::move(stream) : nullptr;
}

void OggStream::Read(std::span<Uint8> out) {
    const int wanted = static_cast<int>(out.size());
    while (!exhausted && SDL_AudioStreamAvailable(converter.get()) < wanted) {
        exhausted = !DecodeMore();
        // Brings out the last samples, which the converter holds back while it expects more input.
        if (exhausted) SDL_AudioStreamFlush(converter.get());
    }
    const int got = std::max(SDL_AudioStreamGet(converter.get(), out.data(), wanted), 0);
    std::fill(out.begin() + got, out.end(), 0);
    // A last read that gets 1000 of 4096 bytes is padded with zeros and does not count as the end;
    // the next, which gets none, does.
    if (got == 0 && exhausted) ended = true;
}

bool OggStream::DecodeMore() {
    char samples[4096];
    const auto decode = [&] {
        return ov_read(&file, samples, sizeof samples, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, nullptr);
    };
    long size = decode();
    // Rewinding and decoding in the same call keeps the loop free of a gap. A clip without samples
    // gives 0 again and so ends.
    if (size == 0 && loop && ov_pcm_seek(&file, 0) == 0) size = decode();
    return size > 0 && SDL_AudioStreamPut(converter.get(), samples, static_cast<int>(size)) == 0;
}

}  // namespace gp
