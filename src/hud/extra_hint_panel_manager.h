#pragma once

#include <string>

#include "platform/world/component.h"

namespace gp {

/// The strip that slides up out of the bar with a written hint from the level's rules.
class ExtraHintPanelManager : public Component {
public:
    /// `hint` is a text key.
    void SetExtraHint(const std::string& hint);
    void ClearExtraHint(bool instantClose);

private:
    void Present(std::string text, bool show, bool instantClose);
    Task ShowHint(bool show, bool instantClose);
};

}  // namespace gp
