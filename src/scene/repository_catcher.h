#pragma once

#include <string>
#include <string_view>

#include "platform/world/component.h"
#include "rules/level_clock.h"

namespace gp {

class Text;
class TransformKeys;

/// The inventory bar: holds the keys that the player has found and ends the level when every place has its key.
class RepositoryCatcher : public Component {
public:
    static inline Ref<RepositoryCatcher> Instance;
    static void Describe(Schema<RepositoryCatcher>& schema);

    /// Puts a key into the slot `index`; -1 is the next free one. Only a hashed bar uses the two pictures.
    void AddItemToRepository(const std::string& repoID, int index = -1, const std::string& image1 = "",
                             const std::string& image2 = "");
    /// Has the bottom bar make room for the slots that are shown.
    static void LayOutBar();

    /// A press anywhere on the bar picks up the nearest key.
    void OnMouseDown();
    void OnMouseUp();
    /// A finger that slides onto the bar picks a key up too.
    void OnMouseEnter();

    /// Ends the level when every place holds a key that it awaits.
    void CheckKeysAtPosition();
    /// Whether any key is shown.
    bool IsRepositoryActive() const;
    /// The name of the key on the place of that name; empty when there is none.
    std::string GetObjectInSlotName(std::string_view slotName) const;
    bool IsObjectInRepo(std::string_view objName) const;
    /// The keys that have an id and are shown.
    Objects repoItemsName() const;

    /// The bar's slots, and the key object of each.
    Objects repoSlots;
    Objects repoItems;
    /// The level's places.
    Objects slots;
    /// A key snaps onto the place that awaits it as soon as it passes over it.
    bool isHashed = false;

private:
    void OnCreate() override { Instance = this; }
    void Update() override;

    void RunClock();
    void DressKey(TransformKeys& key, const std::string& image1, const std::string& image2) const;
    Vec2 CenterInBar(const SceneObject& key) const;
    Ref<SceneObject> NearestKeyInBar(Vec2 point) const;
    void BlockHash();
    void StandardEnd();
    void SetScoreAndEndGame();

    /// The key picked up by a press on the bar, until the release.
    Ref<SceneObject> movingObj;
    int repoIndex = 0;
    LevelClock clock;
    /// Without this label the bar's clock does not run.
    Ref<Text> time;
    bool endGame = false;
};

}  // namespace gp
