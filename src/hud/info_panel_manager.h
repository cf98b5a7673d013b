#pragma once

#include "platform/world/component.h"

namespace gp {

/// Explains the end screen in six bubbles, one for each press.
class InfoPanelManager : public Component {
public:
    void StartTeaching();

private:
    void Update() override;
    void OnDisable() override;

    Task ShowBubble(int index);
    Task ClosePanel();
    void Advance();
    void CloseLastBubble();

    Objects infoBubbles;
    int bubbleIndex = 0;
    /// A change of bubbles is under way, and presses are ignored.
    bool animationInProcess = false;
};

}  // namespace gp
