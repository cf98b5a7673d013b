#pragma once

#include "platform/world/component.h"

namespace gp {

class CoverFlowScroll;

/// On the text above a carousel of games: names the one in the middle.
class NewCrossPromoTopTextChanger : public Component {
private:
    void OnStart() override;
    void Update() override;

    Ref<CoverFlowScroll> currentScrollScript;
    /// The game that is named; -1 before the first.
    int currentGameIndex = -1;
};

}  // namespace gp
