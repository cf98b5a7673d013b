#pragma once

#include "platform/world/component.h"

namespace gp {

/// Scales the end screen's panel to fit the parent of this object.
class EndScreenResizer : public Component {
public:
    static void Describe(Schema<EndScreenResizer>& schema);

private:
    void OnCreate() override;
    void Fit();

    Ref<SceneObject> Panel;
};

}  // namespace gp
