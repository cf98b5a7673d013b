/*
 * Flattens the active objects into a list sorted back to front, which Draw() walks forwards and
 * HitTest() backwards, so that what is drawn last is hit first. Refresh() has to precede each use
 * of the list: it collects entries and scopes again when the world's structure has changed, and
 * works out clips and alphas on every call, since those can change without it. Entries name their
 * scope by index, and scope 0 is the whole screen.
 */
#include "platform/ui/stage.h"

#include "platform/base/log.h"
#include "platform/graphics/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/outline.h"
#include "platform/ui/painter.h"
#include "platform/ui/transparency_group.h"
#include "platform/world/world.h"

namespace gp {
namespace {

template <class T>
T* Running(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (T* match = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) return match;
    }
    return nullptr;
}

bool Catches(const Graphic& graphic, Vec2 point) {
    const Rectangle& rect = graphic.Rect();
    // A rectangle scaled to nothing has no inverse, so this test has to come before ToLocal().
    if (rect.ToWorld().Determinant() == 0 || !rect.LocalBox().Contains(rect.ToLocal(point))) return false;
    HitFilter* filter = Running<HitFilter>(graphic.Object());
    // With a filter, the answer stays false unless the filter's call comes back with true.
    bool accepted = !filter;
    if (filter) Guarded([&] { accepted = filter->IsRaycastLocationValid(point); });
    return accepted;
}

}  // namespace

void Stage::Draw(DrawList& list) {
    Refresh();
    list.Clear();
    for (const Entry& entry : entries) {
        const Scope& scope = scopes[entry.scope];
        if (!entry.graphic || scope.alpha <= 0 || scope.clip.IsEmpty()) continue;
        Painter painter{list, scope.clip, scope.alpha};
        Guarded([&] {
            if (entry.outline) entry.outline->DrawBehind(*entry.graphic, painter);
            entry.graphic->Draw(painter);
        });
    }
}

Ref<SceneObject> Stage::HitTest(Vec2 point) {
    Refresh();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!entry->graphic || !entry->graphic->tapTarget) continue;
        const Scope& scope = scopes[entry->scope];
        if (scope.blocksPointer && scope.clip.Contains(point) && Catches(*entry->graphic, point)) return entry->object;
    }
    return nullptr;
}

Objects Stage::ObjectsInDrawingOrder() {
    Refresh();
    Objects objects;
    for (const Entry& entry : entries) objects.emplace_back(entry.object);
    return objects;
}

void Stage::FitCanvases() {
    for (const Ref<SceneObject>& root : GetWorld().Roots()) {
        for (const Ref<Canvas>& canvas : root->GetAllInChildren<Canvas>(Among::All)) canvas->Fit();
    }
}

void Stage::Refresh() {
    if (structureVersion != GetWorld().StructureVersion()) {
        structureVersion = GetWorld().StructureVersion();
        scopes.assign(1, {});
        entries.clear();
        for (const Ref<SceneObject>& root : GetWorld().Roots()) Collect(*root, {}, 0);
        // Equal layers fall back on tree order, which puts a parent behind its children and
        // earlier siblings behind later ones.
        std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair{entry.layer, entry.treeOrder}; });
    }
    ResolveScopes();
}

// `layer` and `scope` are copies, so what an object changes here reaches its children but not its
// siblings.
void Stage::Collect(SceneObject& object, Layer layer, int scope) {
    if (!object.IsActive()) return;
    const Camera* camera = nullptr;
    if (const Canvas* canvas = Running<Canvas>(object)) {
        // Only the outermost canvas picks the camera; one nested in it just replaces the order. If
        // that camera is not running, `onCanvas` stays false and the graphics under the canvas are
        // left out, though their objects are still listed.
        if (!layer.onCanvas) {
            camera = canvas->ViewCamera().Get();
            layer = {!camera || camera->IsRunning(), !camera, camera ? camera->Depth() : 0};
        }
        layer.order = canvas->Order();
    }
    const Scope own{scope, camera, Running<Mask>(object), Running<TransparencyGroup>(object)};
    if (own.camera || own.mask || own.group) {
        // The index is taken before the push, so `outer` is always smaller than a scope's own
        // index.
        scope = static_cast<int>(scopes.size());
        scopes.push_back(own);
    }
    Graphic* graphic = layer.onCanvas ? Running<Graphic>(object) : nullptr;
    entries.push_back({layer, entries.size(), &object, graphic, graphic ? Running<Outline>(object) : nullptr, scope});
    for (const Ref<SceneObject>& child : object.Children()) Collect(*child, layer, scope);
}

// A scope always comes after the one that it lies in.
void Stage::ResolveScopes() {
    scopes.front().clip = {Vec2{0}, ScreenSize()};
    for (std::size_t index = 1; index < scopes.size(); ++index) {
        Scope& scope = scopes[index];
        const Scope& outer = scopes[scope.outer];
        scope.clip = outer.clip;
        if (scope.camera) scope.clip = scope.clip.Intersection(scope.camera->PixelBox());
        if (scope.mask) scope.clip = scope.clip.Intersection(scope.mask->Rect().WorldBox());
        // A group that ignores its parents takes alpha and pointer blocking from scope 0 but keeps
        // the outer clip. Alpha 0.5 inside 0.5 gives 0.25, or 0.5 when the inner group ignores the
        // outer.
        const Scope& inherited = scope.group && scope.group->ignoreParentGroups ? scopes.front() : outer;
        scope.alpha = inherited.alpha * (scope.group ? Clamp(scope.group->alpha, 0, 1) : 1);
        scope.blocksPointer = inherited.blocksPointer && (!scope.group || scope.group->blocksPointer);
    }
}

}  // namespace gp
