#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

/// The dialog after the story's end: promotes the first listed game that is not installed, then moves on.
class HintBonusPanelManager : public Component {
public:
    static void Describe(Schema<HintBonusPanelManager>& schema);

    void DownloadButton();
    /// Repeats the move that this dialog has held up.
    void NoButton();
    /// Leaves the load screen for the menu.
    void CloseButton();

private:
    void OnCreate() override;
    void ShowGame(const std::string& packageName);
    Sprite IconOf(const std::string& packageName) const;
    void Dismiss();

    Ref<SceneObject> titleText;
    Ref<SceneObject> description1Text;
    Ref<SceneObject> iconImage;
    /// By the "icon" numbers of games.json.
    std::vector<Sprite> iconSprites;
    std::optional<std::string> currentPromoID;
    bool isEndscreenDialog = false;
    bool loadSceneInProgress = false;
};

}  // namespace gp
