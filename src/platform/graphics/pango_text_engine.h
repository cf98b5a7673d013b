#pragma once

#include <memory>

#include "platform/graphics/text_engine.h"

namespace gp {

/// Sets text in the system's Noto fonts: "Fonts/NotoSerif-Bold" is the family "Noto Serif" in bold, and a name that
/// is not Noto's gives "Noto Sans". Safe to use from any thread. The fonts are listed in the background, so it pays
/// to make the engine early.
std::unique_ptr<TextEngine> MakePangoTextEngine();

}  // namespace gp
