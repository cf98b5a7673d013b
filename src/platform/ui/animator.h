#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/animation_clip.h"
#include "platform/world/component.h"

namespace gp {

/// Plays one clip at a time from a file of clips (see docs/scene-files.md). The clip named by `start` plays
/// whenever the animator starts running.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    /// Plays the clip of that name from its start. An unknown name is ignored.
    void SetTrigger(std::string_view name);

private:
    void OnEnable() override;
    void Animate() override;

    std::vector<AnimationClip> clips;
    std::string start;
    const AnimationClip* playing = nullptr;
    float time = 0;
};

}  // namespace gp
