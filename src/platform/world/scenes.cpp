#include "platform/world/scenes.h"

#include "platform/graphics/display.h"
#include "platform/resources/resources.h"
#include "platform/world/object_builder.h"
#include "platform/world/plan_reader.h"
#include "platform/world/world.h"

namespace gp {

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
    if (!inFrame && !inBackground) {
        BeginFrame();
        EndFrame();
    }
    return load;
}

void Scenes::Advance() {
    const std::shared_ptr<SceneLoad> load = pending;
    if (!load->holder) {
        if (!Build(*load)) {
            Abandon(*std::exchange(pending, nullptr));
            return;
        }
        // Building and activating each get a frame of their own.
        if (load->inBackground) return;
    }
    if (load->inBackground) {
        std::erase_if(load->unprepared, [](const auto& texture) { return GetDisplay().Prepare(texture); });
        load->ready = load->unprepared.empty();
        if (!load->ready || !load->allowActivation) return;
    }
    pending = nullptr;
    Activate(*load);
}

bool Scenes::Build(SceneLoad& load) {
    const std::string path = "Scenes/" + load.scene.name;
    const std::optional<ObjectPlan> plan = PlanReader().Read(path);
    if (!plan) {
        LogError(path + ".xml: the scene is missing or empty");
        return false;
    }
    ObjectBuilder builder;
    load.holder = builder.Build(*plan, nullptr);
    load.holder->KeepAcrossScenes();
    load.unprepared = std::move(builder.textures);
    return true;
}

void Scenes::Activate(SceneLoad& load) {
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
    load.unprepared.clear();
    load.done = true;
    load.failed = true;
}

}  // namespace gp
