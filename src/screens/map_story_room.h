#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/world/component.h"

namespace gp {

class SetupLoadscreenSceneManager;

/// On the map's story panel, which stretches across its canvas: keeps the story to the part of the screen that the
/// board of buttons leaves to the map, whatever the shapes of the screen and of the canvases, and short of a control
/// over the map that one of the story's objects would reach only partly across.
class MapStoryRoom : public Component {
private:
    void OnStart() override;
    void LateUpdate() override;
    void Fit();
    /// Makes the panel cover `room`, in world units, and lays the story out in it anew.
    void Take(const Box& room);
    /// The first control, as it stands between beckons, that a story object covers only part of its width.
    std::optional<Box> CutControl(float reach) const;

    /// The menu's panels of controls.
    Objects controls;
    Ref<SetupLoadscreenSceneManager> builder;
    /// The screen and the world's structure when the room was last fitted: it changes only with them.
    std::pair<Vec2, std::uint64_t> fittedFor{Vec2{0}, 0};
};

}  // namespace gp
