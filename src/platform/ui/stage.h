#pragma once

#include <vector>

#include "platform/world/component.h"

namespace gp {

class Camera;
class Canvas;
class DrawList;
class Graphic;
class Mask;
class Outline;
class TransparencyGroup;

/// The world as the screen sees it: its graphics in drawing order, which drawing and hit testing share.
class Stage {
public:
    void Draw(DrawList& list);
    /// The object of the topmost graphic that catches the pointer at a screen point.
    Ref<SceneObject> HitTest(Vec2 point);
    /// Every active object, back to front; those on no canvas come first.
    Objects ObjectsInDrawingOrder();
    /// Call it when the screen's size has changed.
    void FitCanvases();

private:
    // These point into the world without handles: they are made anew whenever its structure has changed.
    /// An object that clips or fades what is below it.
    struct Scope {
        int outer = -1;
        const Camera* camera = nullptr;
        const Mask* mask = nullptr;
        const TransparencyGroup* group = nullptr;
        Box clip{};
        float alpha = 1;
        bool blocksPointer = true;
    };
    struct Layer {
        bool onCanvas = false;
        bool overCameras = false;
        float cameraDepth = 0;
        int order = 0;

        auto operator<=>(const Layer&) const = default;
    };
    struct Entry {
        Layer layer;
        std::size_t treeOrder = 0;
        SceneObject* object = nullptr;
        Graphic* graphic = nullptr;
        const Outline* outline = nullptr;
        int scope = 0;
    };

    void Refresh();
    void Collect(SceneObject& object, Layer layer, int scope);
    void ResolveScopes();

    std::vector<Scope> scopes;
    std::vector<Entry> entries;
    std::uint64_t structureVersion = 0;
};

Stage& GetStage();

}  // namespace gp
