#pragma once

#include "platform/ui/camera.h"

namespace gp {

/// A layer of the screen; graphics draw only below one. The outermost canvas fits its rectangle to the screen, or to
/// its camera, at its scaler's factor. A canvas inside another only gives its objects an order of their own.
class Canvas : public Component {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Higher draws later; equal orders draw in tree order.
    int Order() const { return order; }
    void Order(int value);
    const Ref<Camera>& ViewCamera() const { return camera; }
    void Fit();

private:
    void OnCreate() override { Fit(); }

    int order = 0;
    Ref<Camera> camera;
};

}  // namespace gp
