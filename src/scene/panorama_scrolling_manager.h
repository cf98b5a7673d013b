#pragma once

#include "scene/panorama_layer.h"

namespace gp {

/// The main layer of a panorama level, on "LevelPanel": the one that the player drags.
class PanoramaScrollingManager : public PanoramaLayer {
public:
    static inline Ref<PanoramaScrollingManager> Instance;
    static void Describe(Schema<PanoramaScrollingManager>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override { LimitAndWrap(1); }
    void OnRescaled(SceneObject& item) override;
    void OnWrapped(SceneObject& item, bool toTheRight) override;
};

}  // namespace gp
