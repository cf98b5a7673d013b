// When an action runs, and what each kind does.

#include <algorithm>
#include <utility>

#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/preference_keys.h"
#include "core/vrek_utils.h"
#include "platform/preferences/preferences.h"
#include "platform/world/clock.h"
#include "platform/world/scenes.h"
#include "rules/game_logic_find.h"
#include "rules/game_play_manager.h"
#include "rules/level_actions.h"
#include "rules/object_actions.h"
#include "scene/task_object_script.h"

namespace gp {
namespace {

using enum GPAction::ActType;

/// An inventory action for another scene still runs when its delay is below this.
constexpr float kRepositoryGraceSeconds = 2;
/// A rule that runs itself twice would double its calls with every frame.
constexpr int kMostRuleCallsPerFrame = 100;

bool IsRepositoryAction(GPAction::ActType type) {
    return type == AT_RepoUncollect || type == AT_ToRepo || type == AT_RepoClear || type == AT_RepoUncollectAll;
}

/// Whether a delayed action still means something once the scene that set it off is gone.
bool OutlivesItsScene(GPAction::ActType type) {
    // The kinds listed first work on flags, sound and stored locks rather than on objects of the
    // scene. A message passes only if the menu is open at the moment of asking, which is after the
    // delay.
    switch (type) {
        case AT_SetFlag:
        case AT_SetPersistentFlag:
        case AT_ClearFlag:
        case AT_PlaySoundFile:
        case AT_PlayBackSound:
        case AT_LockLocation:
        case AT_UnlockLocation: return true;
        case AT_MessageOnMap: return HelpFunctions::IsMenu();
        default: return false;
    }
}

/// An entry of the task panel bears the name of its task, and must not stand in for the object of that name.
Ref<SceneObject> FindActor(const std::string& name) {
    // The plain search is enough unless it hits a panel entry. Then the children of the "Items"
    // objects are searched for an active one of that name, and the entry itself is returned only
    // when there is none.
    const Ref<SceneObject> first = FindObject(name);
    if (!first || !first->Get<TaskObjectScript>()) return first;
    for (const Ref<SceneObject>& items : FindAllWithTag("Items")) {
        if (const Ref<SceneObject> item = items->FindChild(name); IsActive(item)) return item;
    }
    return first;
}

}  // namespace

// Sorts an action into one of three outcomes. A message in the menu starts at once, whatever its
// delay, and so does an inventory action for another scene with a short delay: 1.5 seconds runs
// immediately, while 2 is logged and dropped. An action for the active scene waits its own delay,
// with negative values raised to 0. Anything else is only logged.
void GamePlayManager::DoAction(const GPAct& act, std::string_view scene) {
    const GPAction& action = act.targetAction;
    const bool same = ActiveScene().name == scene;
    if ((action.type == AT_MessageOnMap && HelpFunctions::IsMenu()) ||
        (!same && IsRepositoryAction(action.type) && action.delay < kRepositoryGraceSeconds)) {
        StartTask(ActionOnScene(act, 0));
    } else if (same) {
        StartTask(ActionOnScene(act, std::max(action.delay, 0.0f)));
    } else {
        VrekUtils::VrekDebugOut("ERROR:action for scene " + std::string(scene));
    }
}

// Takes the action by value, because the task goes on after `DoAction` has returned, and by then a
// load may have replaced the rule it came from.
Task GamePlayManager::ActionOnScene(GPAct act, float delay) {
    const GPAction::ActType type = act.targetAction.type;
    // Noted before the first wait. A load count, unlike the scene's name, also tells apart two
    // visits to the same scene.
    const int sceneLoad = GetScenes().LoadCount();
    if (type == AT_CheckCompleted) {
        // Lets the current frame finish before the count is read. If objects remain the action is
        // dropped for good, not retried; without a find mode it goes ahead. The count is not read
        // again after the delay.
        co_await NextFrame();
        const Ref<GameLogicFind> mode = GameLogicFind::Present();
        if (mode && mode->selectedItemsCount != 0) co_return;
    }
    co_await Seconds(delay);
    // Checked before the lookup, so that an action left over from an old scene cannot seize an
    // object of the same name in the new one.
    if (GetScenes().LoadCount() != sceneLoad && !OutlivesItsScene(type)) co_return;

    // Looked up only after the delay, so an object created in the meantime is found and one
    // removed is not used. `AT_Start` may go on without an object, because `Perform` then treats
    // the id as a story script.
    const Ref<SceneObject> actor = act.IsItemRequired() ? FindActor(act.ActorId()) : nullptr;
    if (act.IsItemRequired() && !actor && type != AT_Start) {
        VrekUtils::VrekDebugOut("ERROR::action, can't find objectId: " + act.ActorId());
        co_return;
    }
    Perform(act, actor);
}

void GamePlayManager::CallRule(const std::string& name) {
    // `std::exchange` stores the current frame and returns the previous one, so the counter
    // restarts with the first call of a new frame. Calls 1 to 100 go through; the 101st is logged
    // and dropped, and so are the rest until the next frame.
    if (std::exchange(frameOfLastCall, GetClock().frame) != GetClock().frame) callsInFrame = 0;
    if (++callsInFrame > kMostRuleCallsPerFrame)
        return VrekUtils::VrekDebugError("Too many rule calls at once: " + name);
    VrekUtils::VrekDebugOut("GamePlay is going to run rile: " + name);
    RiseEvent(Rule::ET_callRule, ActiveScene(), name);
}

// `actor` is null for kinds that need no object, and may be null for `AT_Start`; the kinds that
// dereference it rely on the check in `ActionOnScene`. Longer effects are started as tasks of
// their own, so this call does not wait for them.
void GamePlayManager::Perform(const GPAct& act, const Ref<SceneObject>& actor) {
    const GPAction& action = act.targetAction;
    const std::string& id = act.ActorId();
    const float duration = action.actDuration;
    const std::string file = action.file.value_or("");

    switch (action.type) {
        case AT_Hide: return object_actions::Fade(*this, actor, 0, duration);
        case AT_Show: return object_actions::Fade(*this, actor, 1, duration);
        case AT_Opacity: return object_actions::Fade(*this, actor, action.alpha, duration);
        case AT_Activate: return object_actions::Activate(actor);
        case AT_Deactivate: return object_actions::Deactivate(actor);
        case AT_Start: return actor ? object_actions::Start(*actor) : level_actions::StartStoryScript(id);
        case AT_Stop: return object_actions::Stop(*actor);
        case AT_MoveBy: StartTask(MoveBy(actor, action.x, action.y, duration)); return;
        case AT_Rotate: return object_actions::Rotate(*actor, action.angle);
        case AT_ScrollToItem: return object_actions::ScrollTo(actor);

        case AT_Completed:
        // Shares the step with `AT_Completed`, since `ActionOnScene` has already made sure that no
        // objects are left to find.
        case AT_CheckCompleted: return level_actions::Complete();
        case AT_SetHint: return level_actions::DisplayHint(true, id);
        case AT_ClearHint: return level_actions::DisplayHint(false, "");
        case AT_SetExtraHint: StartTask(level_actions::SetExtraHint(id, duration)); return;
        case AT_ClearExtraHint: return level_actions::ClearExtraHint();
        case AT_ToRepo: return level_actions::AddToRepository(id);
        case AT_StopSceneTimer: return level_actions::StopSceneTimer();
        case AT_ScriptingMode: return level_actions::EnterScriptingMode();

        case AT_SetFlag: VrekUtils::VrekDebugOut("Set flag: " + id); return SetFlag(id);
        case AT_SetPersistentFlag: VrekUtils::VrekDebugOut("Set persistent flag: " + id); return SetPersistentFlag(id);
        case AT_ClearFlag: VrekUtils::VrekDebugOut("Clear flag: " + id); return ClearFlag(id);
        // Raises an event in turn, so rules can chain; `CallRule` caps how often that happens
        // within a frame.
        case AT_RunRule: return CallRule(id);

        case AT_InitialZoom: return level_actions::InitialZoom();
        case AT_ZoomOut: return level_actions::ZoomOut(duration);
        case AT_ZoomRect:
            // Looks the object up by id here instead of using `actor`, and passes on the rectangle
            // from the rule file.
            StartTask(ScaleTo(FindActor(id), {action.x, action.y}, {action.width, action.height}));
            return;
        // The zero corner and size are what make `ScaleTo` aim at the object instead of a
        // rectangle.
        case AT_ZoomToObject: StartTask(ScaleTo(actor, Vec2{0}, Vec2{0})); return;

        case AT_PlaySoundFile:
            VrekUtils::VrekDebugOut("GamePlay sound file: " + file);
            return Audio().PlaySpecificSound(file, 0, 1, false);
        case AT_PlayBackSound:
            VrekUtils::VrekDebugOut("GamePlay back sound: " + file);
            return level_actions::PlayBackSound(file);

        case AT_LockLocation:
        case AT_UnlockLocation:
            // Both kinds write the same preference, 1 for unlocked and 0 for locked, so the last
            // action to run wins.
            return Prefs().SetInt(keys::LocationUnlocked(action.actorId.value_or("")),
                                  action.type == AT_UnlockLocation ? 1 : 0);
        case AT_MessageOnMap: return level_actions::ShowMessage(actor, action.message.value_or(""));

        // Rule files may name these, but they have no effect.
        case AT_None:
        // Named one by one instead of under a `default`, so that a compiler can warn when a new
        // kind is not handled here.
        case AT_SwitchOn:
        case AT_SwitchOff:
        case AT_RemoveItem:
        case AT_RepoUncollect:
        case AT_RepoClear:
        case AT_OpenTarget:
        case AT_ScrollToPoint:
        case AT_ModifyEmitter:
        case AT_ExitScriptingMode:
        case AT_RepoUncollectAll: return;
    }
}

}  // namespace gp
