/*
 * Describes one action of a rule as plain data. Read fills the fields from the attributes without
 * looking at the type, and whatever the file leaves out keeps the default given here. The enum
 * values double as positions in the keyword tables of gp_action.cpp, which ties their order to
 * those tables.
 */
#pragma once

#include <optional>
#include <string>

namespace gp {

struct XmlElement;

/// One action of a rule, as the rule file gives it.
struct GPAction {
    // The order must match actsTextCodes entry by entry. AT_None has to stay 0, the value
    // FindKeyword returns for an unknown word, and AT_RepoUncollectAll has to stay last, because
    // the static_assert measures the table by it.
    enum ActType {
        AT_None,
        AT_Completed,
        AT_CheckCompleted,
        AT_Hide,
        AT_Show,
        AT_SwitchOn,
        AT_SwitchOff,
        AT_Start,
        AT_Stop,
        AT_Activate,
        AT_Deactivate,
        AT_SetHint,
        AT_ClearHint,
        AT_SetExtraHint,
        AT_ClearExtraHint,
        AT_RemoveItem,
        AT_RepoUncollect,
        AT_ToRepo,
        AT_RepoClear,
        AT_MoveBy,
        AT_Rotate,
        AT_OpenTarget,
        AT_SetFlag,
        AT_SetPersistentFlag,
        AT_ClearFlag,
        AT_InitialZoom,
        AT_ZoomRect,
        AT_ZoomOut,
        AT_ZoomToObject,
        AT_RunRule,
        AT_PlaySoundFile,
        AT_PlayBackSound,
        AT_ScrollToItem,
        AT_ScrollToPoint,
        AT_Opacity,
        AT_StopSceneTimer,
        AT_ModifyEmitter,
        AT_ScriptingMode,
        AT_ExitScriptingMode,
        AT_LockLocation,
        AT_UnlockLocation,
        AT_MessageOnMap,
        AT_RepoUncollectAll,
    };
    // Follows the order of soundsTextCodes, with ST_None at 0 for unknown words.
    enum SoundType { ST_None, ST_Missed, ST_Error, ST_Found, ST_Completed };

    /// Stands for a duration that the file leaves out.
    static constexpr float defaultDuration = -1;
    static constexpr float defaultShowDuration = 0.25f;

    /// Nothing when one of its numbers does not parse.
    static std::optional<GPAction> Read(const XmlElement& element);
    std::string Description() const;

    ActType type = AT_None;
    std::optional<std::string> actorId;
    SoundType sound = ST_None;
    float delay = 0;
    // Negative means that no duration was written; 0 is a real value.
    float actDuration = defaultDuration;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float angle = 0;
    float alpha = 0;
    std::optional<std::string> file;
    std::optional<std::string> peKey;
    float peValue = 0;
    std::optional<std::string> message;
    bool marked = false;
};

}  // namespace gp
