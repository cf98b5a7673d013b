#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/event.h"

namespace gp {

class Texture;
struct SceneConstruction;

struct Scene {
    std::string name;
    /// Its place in the scene list; -1 before the first load.
    int index = -1;
};

/// A scene on its way in.
class SceneLoad {
public:
    /// The scene is up, or the load has failed or was replaced by a later one.
    bool IsDone() const { return done; }
    bool HasFailed() const { return failed; }
    /// It failed only because a later load took its place.
    bool WasReplaced() const { return replaced; }
    /// 0.9 once only the activation is left, 1 when done.
    float Progress() const { return done ? 1.0f : ready ? 0.9f : 0.0f; }

    /// While false, the loaded scene waits and the old one stays.
    bool allowActivation = true;

private:
    friend class Scenes;

    Scene scene;
    /// An inactive object that holds the new scene until it is activated.
    Ref<SceneObject> holder;
    /// Set while the scene is being built.
    std::shared_ptr<SceneConstruction> construction;
    std::vector<std::shared_ptr<Texture>> unprepared;
    bool inBackground = false;
    bool ready = false;
    bool done = false;
    bool failed = false;
    bool replaced = false;
};

/// The list of scenes, each the file "Scenes/" + its name, and the changes between them. A change destroys the old
/// scene, runs all creation steps of the new one, raises `sceneLoaded`, and then runs all start steps. A scene that
/// is not listed, or has no file, is logged, and the old scene stays.
class Scenes {
public:
    const std::vector<std::string>& List() const { return names; }
    void List(std::vector<std::string> value) { names = std::move(value); }
    const Scene& Active() const { return active; }
    /// Grows with every scene change, so it tells a reloaded scene from the one before.
    int LoadCount() const { return loadCount; }

    /// Changes the scene before the next frame, or at once when no frame is running.
    void Load(int index);
    void Load(std::string_view name);
    /// Changes the scene a few frames later, once its pictures are ready.
    std::shared_ptr<SceneLoad> LoadInBackground(int index);
    std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

    /// A new scene is on its way, and nothing holds it back.
    bool IsChanging() const { return pending && pending->allowActivation; }

    Event<Scene> sceneLoaded;

    /// The runtime brackets each frame with these; the first moves a load on.
    void BeginFrame();
    /// For callbacks between frames: a load that one asks for waits, instead of destroying the caller under its feet.
    void HoldLoads() { inFrame = true; }
    void EndFrame() { inFrame = false; }

private:
    Scene Numbered(int index) const;
    Scene Named(std::string_view name) const;
    std::shared_ptr<SceneLoad> Request(Scene scene, bool inBackground);
    void Advance();
    static bool BeginBuilding(SceneLoad& load);
    static void GoOnBuilding(SceneLoad& load);
    void Activate(SceneLoad& load);
    static void Abandon(SceneLoad& load);

    std::vector<std::string> names;
    Scene active;
    std::shared_ptr<SceneLoad> pending;
    int loadCount = 0;
    bool inFrame = false;
};

Scenes& GetScenes();
inline const Scene& ActiveScene() {
    return GetScenes().Active();
}

}  // namespace gp
