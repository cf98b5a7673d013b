/*
 * Moves the game from one scene to the next through a single pending load, which a later valid
 * request replaces. Request() records the load, and BeginFrame() moves it on through Advance(),
 * which reads the plan, fills the components and activates the result. A foreground load does all
 * this in one call. A background load spreads it over several frames, also waits for its pictures,
 * and keeps its state in the SceneLoad that the caller shares.
 */
#include "platform/world/scenes.h"

#include "platform/graphics/display.h"
#include "platform/resources/resources.h"
#include "platform/world/object_builder.h"
#include "platform/world/plan_reader.h"
#include "platform/world/world.h"

namespace gp {

struct SceneConstruction {
    ObjectPlan plan;
    ObjectBuilder builder;
};

void Scenes::Load(int index) {
    Request(Numbered(index), false);
}

void Scenes::Load(std::string_view name) {
    Request(Named(name), false);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index) {
    return Request(Numbered(index), true);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    return Request(Named(name), true);
}

void Scenes::BeginFrame() {
    inFrame = true;
    if (pending) Advance();
}

Scene Scenes::Numbered(int index) const {
    // An index outside the list becomes the name, so with 3 scenes index 7 gives {"7", -1} and the
    // error can say what was asked for.
    if (index < 0 || index >= std::ssize(names)) return {std::to_string(index), -1};
    return {names[index], index};
}

Scene Scenes::Named(std::string_view name) const {
    const auto listed = std::ranges::find(names, name);
    return {std::string(name), listed == names.end() ? -1 : static_cast<int>(listed - names.begin())};
}

std::shared_ptr<SceneLoad> Scenes::Request(Scene scene, bool inBackground) {
    auto load = std::make_shared<SceneLoad>();
    load->scene = std::move(scene);
    load->inBackground = inBackground;
    if (load->scene.index < 0) {
        LogError("There is no scene \"" + load->scene.name + "\" to load");
        Abandon(*load);
        return load;
    }
    if (pending) {
        Abandon(*pending);
        pending->replaced = true;
    }
    pending = load;
    // BeginFrame() sets inFrame before it advances, so a load requested by one of the new scene's
    // steps only becomes pending and waits for the next frame.
    if (!inFrame && !inBackground) {
        BeginFrame();
        EndFrame();
    }
    return load;
}

void Scenes::Advance() {
    const std::shared_ptr<SceneLoad> load = pending;
    if (!load->holder && !BeginBuilding(*load)) {
        Abandon(*std::exchange(pending, nullptr));
        return;
    }
    if (load->construction) {
        GoOnBuilding(*load);
        // Building and activating never share a frame.
        if (load->inBackground) return;
    }
    if (load->inBackground) {
        std::erase_if(load->unprepared, [](const auto& texture) { return GetDisplay().Prepare(texture); });
        // Yields the state before this frame. If the last picture is finished now and no time is
        // left, activation waits; on the next frame wasReady is true and spare time no longer
        // matters.
        const bool wasReady = std::exchange(load->ready, load->unprepared.empty());
        if (!load->ready || !load->allowActivation) return;
        // The frame that finished the pictures has had its share of work.
        if (!wasReady && !GetDisplay().HasTimeToSpare()) return;
    }
    // Cleared first, so a load requested during activation stays pending and does not abandon this
    // one.
    pending = nullptr;
    Activate(*load);
}

bool Scenes::BeginBuilding(SceneLoad& load) {
    const std::string path = "Scenes/" + load.scene.name;
    std::optional<ObjectPlan> plan = PlanReader().Read(path);
    if (!plan) {
        LogError(path + ".xml: the scene is missing or empty");
        return false;
    }
    load.construction = std::make_shared<SceneConstruction>();
    load.construction->plan = std::move(*plan);
    load.holder = load.construction->builder.Begin(load.construction->plan, nullptr);
    // ReplaceScene() destroys the roots that are not kept before it takes over the holder's
    // children.
    load.holder->KeepAcrossScenes();
    return true;
}

/// Setting the fields reads every picture and sound from the disk, which may take several frames.
void Scenes::GoOnBuilding(SceneLoad& load) {
    ObjectBuilder& builder = load.construction->builder;
    while (builder.FillNextComponent()) {
        if (load.inBackground && !GetDisplay().HasTimeToSpare()) return;
    }
    load.unprepared = std::move(builder.textures);
    for (const auto& texture : builder.lateTextures) std::erase(load.unprepared, texture);
    // Ends the life of `builder`, so its textures must be taken out before this.
    load.construction = nullptr;
    // Unless the old scene is to stay for a while, it will not show its other pictures again.
    if (load.allowActivation) GetResources().EvictLargePictures(GetDisplay(), load.unprepared);
}

void Scenes::Activate(SceneLoad& load) {
    // Set before ReplaceScene(), so the old scene's destruction steps already see the new scene as
    // active.
    active = load.scene;
    ++loadCount;
    GetWorld().ReplaceScene(*load.holder);
    load.holder->Destroy();
    load.unprepared.clear();
    load.done = true;
    sceneLoaded.Raise(load.scene);
    GetWorld().RunStartSteps();
    GetResources().ReleaseUnused();
}

void Scenes::Abandon(SceneLoad& load) {
    if (load.holder) load.holder->Destroy();
    load.construction = nullptr;
    load.unprepared.clear();
    load.done = true;
    load.failed = true;
}

}  // namespace gp
