#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"
#include "screens/swapped_picture.h"

namespace gp {

/// A location's button on the map or in the carousel: its lock, marker, stars and count, and the way in.
class SelectLevel : public Component {
public:
    static void Describe(Schema<SelectLevel>& schema);

    /// Reads the saved progress again.
    void UpdateLevelState();
    void OpenSelectedLevel();

    /// Empty: taken from the game map.
    std::string currentLevelName;
    /// The position in the game map, from 1. -1: taken from the object's name, "Level<N>Button".
    int currentLevelNumber = -1;
    bool levelIsHidden = false;
    /// Shows only inside its cluster's panel.
    bool levelInBunch = false;
    /// Marks the current location.
    Ref<SceneObject> whiteBackground;
    Ref<SceneObject> backImage;
    Ref<SceneObject> lockImage;
    Ref<SceneObject> starsImage;
    Ref<SceneObject> countText;
    Sprite oneStar;
    Sprite twoStar;
    Sprite threeStar;
    Sprite unlockedSprite;
    /// In the carousel rather than on the map.
    bool isScrollMap = true;
    /// The location's scene number; 0 until the button has started.
    int sceneLevelIndex = 0;
    bool levelIsClosed = true;

private:
    void OnStart() override;
    void Update() override;

    void ChangeClosedState();
    void SetActiveLevelPointer();
    void SetLevelClosed();
    void ShowLock();
    void SetLevelStarsAndCount();
    void ShowStars();
    void ShowCount();
    void MarkEntered() const;

    bool levelIsHiddenDefault = false;
    SwappedPicture lockPicture;
};

}  // namespace gp
