#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/component.h"
#include "rules/gp_act.h"
#include "rules/rule.h"

namespace gp {

struct Scene;

/// Tells the rules that something happened in the active scene: `RaiseRuleEvent(Rule::ET_tapped, Object().Name())`.
/// True when the caller must skip its standard step; false when there is no engine.
bool RaiseRuleEvent(Rule::EventType event, std::string_view actorId = {});

/// The rules engine: reads the rule files, answers events with at most one rule, and runs that rule's actions as
/// timed tasks. It outlives scenes, and so do its flags.
class GamePlayManager : public Component {
public:
    static inline Ref<GamePlayManager> Instance;

    // Loading

    /// Replaces the scene rules with those of the level's picture folder. False when it has none.
    bool LoadRulesForScene(const std::string& sceneMapName, const std::string& sceneFolder);
    /// Drops the scene rules and adds a file to the global ones.
    void LoadRules(const std::string& filePathGamePlayXML);
    void ClearSceneData();

    // Matching

    /// No action takes effect inside this call. True when the raiser must skip its standard step.
    bool RiseEvent(Rule::EventType act, const Scene& scene, std::string_view actorId = {});
    /// Null when there is none. The rule lasts until the next load.
    const Rule* FindRuleFor(Rule::EventType eventType, std::string_view actorId, std::string_view sceneId) const;
    std::vector<const Rule*> FindRulesAtScene(std::string_view sceneId) const;
    bool IsTapRuleFor(std::string_view actorId, std::string_view sceneId) const;

    // Flags. One in memory, even a cleared one, hides a stored flag of the same name.

    void SetFlag(const std::string& flagTag);
    void SetPersistentFlag(const std::string& flagTag);
    void ClearFlag(const std::string& flagTag);
    bool isFlag(const std::string& flagTag) const;

    // Actions

    /// Starts the action's task, unless it is meant for another scene.
    void DoAction(const GPAct& act, std::string_view scene);
    /// Fades a picture or an emitter, and a scripted group's members with it. Ends the object's keypoint animation.
    static Task SetAlpha(Ref<SceneObject> item, float alpha, float duration);
    /// In pixels of the level picture, with y pointing down. A negative duration moves nothing.
    static Task MoveBy(Ref<SceneObject> actor, float dx, float dy, float duration);
    /// Zooms in on a rectangle of the picture, or on `item` when the rectangle is all zeros.
    static Task ScaleTo(Ref<SceneObject> item, Vec2 corner, Vec2 size);

    std::vector<Rule> rules;
    std::vector<Rule> sceneRules;

private:
    void OnCreate() override;
    void DoLoadRules(const std::string& path);
    void Place(Rule rule);

    const Rule* FindRuleOnRoute(Rule::EventType eventType, std::string_view actorId, std::string_view sceneId) const;
    const Rule* FindRuleOffRoute(Rule::EventType eventType, std::string_view actorId, std::string_view sceneId) const;
    const Rule* FindRuleAmong(bool withRouteStep, Rule::EventType eventType, std::string_view actorId,
                              std::string_view sceneId) const;

    Task ActionOnScene(GPAct act, float delay);
    void Perform(const GPAct& act, const Ref<SceneObject>& actor);
    void CallRule(const std::string& name);

    std::map<std::string, bool> flags;
    /// Empty while the global file is read.
    std::string loadingSceneName;
    std::uint64_t frameOfLastCall = 0;
    int callsInFrame = 0;
};

}  // namespace gp
