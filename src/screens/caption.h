#pragma once

#include <string_view>

#include "core/language_controller.h"
#include "platform/ui/text.h"

namespace gp {

/// Shows the text of a key in the first text at or below `holder`, if there is one.
inline void SetCaption(const Ref<SceneObject>& holder, std::string_view key) {
    if (const Ref<Text> label = holder ? holder->GetInChildren<Text>(Among::All) : nullptr) {
        label->text = Localized(key);
    }
}

}  // namespace gp
