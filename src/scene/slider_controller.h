#pragma once

#include <string>

#include "platform/world/component.h"

namespace gp {

/// Slides a decoration in one direction without end.
class SliderController : public Component {
public:
    static void Describe(Schema<SliderController>& schema);

    /// Starts one more slide cycle.
    void Slide();

    /// "right", "left", "up" or "down"; any other word slides by `width` and `height`.
    std::string direction = "right";
    /// Seconds for a slide of one own size, at 60 steps a second.
    float duration = 0;
    /// The distance in own sizes. 1 loops seamlessly, for a picture that repeats every own size.
    int lenght = 0;
    float width = 0;
    float height = 0;

private:
    void OnStart() override;
    Task MeasureAndSlide();
    Task SlideCycles();
    Vec2 Offset() const { return {width, height}; }
    void Measure();
    void FollowOwnSize();

    Vec2 toPosition{0};
    Vec2 startPosition{0};
    /// Where the scene put it.
    Vec2 home{0};
    Vec2 measuredSize{0};
};

}  // namespace gp
