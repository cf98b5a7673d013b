#pragma once

#include <string>

#include "platform/world/component.h"

namespace gp {

/// The rule actions that work on the level as a whole. Each does nothing when what it works on is missing.
namespace level_actions {

void Complete();
/// Shows a text on the task panel in place of its entries.
void DisplayHint(bool shown, const std::string& textKey);
/// Clears the hint again after a `duration` above 0.
Task SetExtraHint(std::string textKey, float duration);
void ClearExtraHint();
void AddToRepository(const std::string& repoId);
void InitialZoom();
void ZoomOut(float duration);
void PlayBackSound(const std::string& file);
void StopSceneTimer();
/// Empties and shows the story panel, and pauses the level for a script.
void EnterScriptingMode();
/// Plays the story script that the level file lists under this id.
void StartStoryScript(const std::string& actionId);
void ShowMessage(const Ref<SceneObject>& target, const std::string& message);

}  // namespace level_actions
}  // namespace gp
