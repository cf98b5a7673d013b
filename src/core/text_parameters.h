/*
 * Holds the font, colour and sizes of the game's texts, with defaults that serve as the phone set.
 */
#pragma once

#include <string>

#include "platform/base/color.h"

namespace gp {

/// The text sizes of one class of device.
struct TextParameters {
    static TextParameters initForPhones();
    static TextParameters initForTablets();
    static TextParameters initForPC();

    // Tablets and PCs inherit whatever they do not override. Designated initializers in
    // initForTablets() need these fields to keep their order.
    std::string DefaultFont = "Fonts/NotoSans-Regular";
    Color DefaultTextColor = kWhite;
    int ScopeSize = 20;
    int WordsTextSize = 30;
    int TaskPanelTextSize = 30;
    int DownMessageTextSize = 30;
    int HintTimerSize = 24;
    int HolderScoreSize = 18;
    int HolderMultiSize = 16;
    int DialogOkTextSize = 18;
    int DialogCancelTextSize = 18;
    int DialogStr1Size = 18;
    int DialogStr2Size = 18;
    int FirstScreenTextSize = 16;
};

}  // namespace gp
