#pragma once

#include "platform/world/component.h"

namespace gp {

class ScrollView;

/// On the map: fits it to the screen, zooms it by wheel or pinch, and pans it with a gamepad. Wherever the game puts
/// it, it comes to rest as near as it can where no label (an object tagged "MapLabel") lies under a menu's control.
class MapZoom : public Component {
public:
    static void Describe(Schema<MapZoom>& schema);
    /// Moves the map that `marker` stands on so that the marker is in the middle, then clear of the controls.
    static void CenterOn(SceneObject& marker);
    /// The same, as if the map had the given scale.
    static void CenterOn(SceneObject& marker, float scale);

    /// Takes the zoom limits from the screen's shape and starts halfway between them.
    void AdjustZooming();

    float currentScale = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void Pinch();
    void ZoomTo(float scale);
    /// From where the game put the map, moves it the least that keeps every label clear of the controls, within what
    /// the view allows.
    void Settle();
    /// In the units of `frame`, as are the two below.
    std::vector<Box> ControlBoxes(const Rectangle& frame) const;
    /// The labels that show something.
    std::vector<Box> LabelBoxes(const Rectangle& frame) const;
    /// Where the map may go as it settles: as far as the view lets it, keeping the focus in sight where it can.
    Box SettlingRoom(const ScrollView* view, const Rectangle& frame, const Box& sight) const;

    /// Units a second.
    float horizontalSpeed = 1000;
    float verticalSpeed = 1000;
    /// Squared pixels.
    int touchDelta = 16;
    float minScale = 1;
    float maxScale = 2;
    Ref<SceneObject> stand;
    /// The menu's panels of controls, each child of which is a control with all that it draws.
    Objects controls;
    /// What the map was last centred on, which stays in view as it settles.
    Ref<SceneObject> focus;
    /// Done at the end of a frame in which the game put the map somewhere, after every location has shown itself.
    bool settlePending = true;
};

}  // namespace gp
