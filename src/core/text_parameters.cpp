/*
 * Builds the phone, tablet and PC text sets by overriding defaults in layers; WordsTextSize, for
 * example, goes from 30 to 20 to 15.
 */
#include "core/text_parameters.h"

namespace gp {

TextParameters TextParameters::initForPhones() {
    return {};
}

TextParameters TextParameters::initForTablets() {
    return {.WordsTextSize = 20, .TaskPanelTextSize = 20, .DialogOkTextSize = 20, .DialogCancelTextSize = 20};
}

TextParameters TextParameters::initForPC() {
    TextParameters sizes = initForTablets();
    sizes.DefaultFont = "NotoSans-Regular";
    sizes.WordsTextSize = 15;
    sizes.TaskPanelTextSize = 15;
    return sizes;
}

}  // namespace gp
