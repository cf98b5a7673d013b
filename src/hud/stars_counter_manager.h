#pragma once

#include "platform/world/component.h"

namespace gp {

/// The end screen's three-digit counter of all stars earned. Each digit is a strip of 13 cells behind a window.
class StarsCounterManager : public Component {
public:
    static void Describe(Schema<StarsCounterManager>& schema);

    /// Counts one more star.
    void AddNewStars();

private:
    void OnStart() override;
    void ShowCount();

    // Hundreds, tens and units.
    Ref<SceneObject> firstDigit;
    Ref<SceneObject> secondDigit;
    Ref<SceneObject> thirdDigit;
    int starsCount = 0;
};

}  // namespace gp
