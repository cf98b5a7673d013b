#pragma once

#include <string>

#include "platform/world/component.h"

namespace gp {

/// One location's row of awards. A row without a picture belongs to the end screen, and stays only on its own level.
class StandRowManager : public Component {
public:
    static void Describe(Schema<StandRowManager>& schema);

    /// Replays the location.
    void LoadLevel();

    // For the row's slots.

    int SceneNumber() const;
    /// The player has come as far as this location.
    bool IsOpen() const;
    /// Reports a replay, under `reportedIndex`, or else marks the first visit; then moves to the location.
    void Enter(int reportedIndex) const;

    /// The row's slots.
    Objects buttons;
    std::string levelName;

private:
    void OnEnable() override;
    void OnStart() override;
    void ShowLock() const;
    bool BelongsOnEndScreen() const;

    Ref<SceneObject> levelImage;
    Ref<SceneObject> levelImageLock;
    /// A dividing line.
    Ref<SceneObject> split;
    /// What analytics are told.
    int levelIndex = 0;
};

}  // namespace gp
