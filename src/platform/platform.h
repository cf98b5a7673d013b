#pragma once

#include <cstdint>

#include "platform/resources/image_decoder.h"

namespace gp {

class AudioDevice;
class Display;
class Files;
class PreferenceStorage;
class TextEngine;
struct Services;

/// The one seam between the runtime and the operating system. The desktop program and the test harness each fill
/// it in; everything in it outlives the Runtime that uses it.
struct Platform {
    Display& display;
    AudioDevice& audio;
    TextEngine& text;
    const Files& files;
    ImageDecoder decodeImage;
    PreferenceStorage& preferences;
    Services& services;

    std::uint64_t seed = 1;
    bool touchFirst = false;
    bool debugBuild = false;
};

}  // namespace gp
