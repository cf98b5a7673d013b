#pragma once

#include <string>
#include <vector>

#include "platform/world/component.h"

namespace gp {

class CoverFlowScroll;
class Text;

/// On the text above a carousel of games: names the one in the middle.
class NewCrossPromoTopTextChanger : public Component {
private:
    void OnStart() override;
    void Update() override;

    Ref<CoverFlowScroll> currentScrollScript;
    Ref<Text> textField;
    /// The game that is named; -1 before the first.
    int currentGameIndex = -1;
    /// The carousel's games in order. Not the promoted list itself, where a game without an entry would put every
    /// later name one place off.
    std::vector<std::string> galleryGameIDs;
};

}  // namespace gp
