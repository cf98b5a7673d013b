#pragma once

#include "scene/particle_host.h"

namespace gp {

/// An emitter that stands apart from the interface around it: it draws at an order of its own, and rules and
/// panoramas leave it alone. Like every graphic it belongs below a canvas.
class Particle2DSystem : public ParticleHost {
public:
    static void Describe(Schema<Particle2DSystem>& schema);

    /// Compares with the orders of canvases.
    int sortingOrder() const { return m_SortingOrder; }
    void sortingOrder(int value);

    void Draw(Painter& painter) override;

private:
    void OnCreate() override { sortingOrder(m_SortingOrder); }
    void LateUpdate() override;

    int m_SortingOrder = 0;
    /// Something lived after the step before the last.
    bool shown = true;
};

}  // namespace gp
