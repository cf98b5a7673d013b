#pragma once

namespace gp {

class SceneObject;

/// An object is tappable while its button is interactable and its picture catches the pointer.
/// Whichever of the two it lacks is skipped.
void SetTappable(const SceneObject& object, bool tappable);
/// Switches the button alone, so the picture still swallows taps.
void SetInteractable(const SceneObject& object, bool interactable);

}  // namespace gp
