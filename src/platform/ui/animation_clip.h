#pragma once

#include <string>
#include <vector>

#include "platform/ui/tweens.h"

namespace gp {

struct FieldText;

/// One property of one object over time.
struct AnimationTrack {
    /// A path below the animator's object; empty for that object.
    std::string target;
    void (*write)(SceneObject& object, float value) = nullptr;
    /// Seconds and value, by rising time; never empty.
    std::vector<Vec2> keys;
    Ease ease = Ease::InOutQuad;

    float ValueAt(float time) const;
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    /// The clip that follows this one.
    std::string next;
    float length = 0;
    std::vector<AnimationTrack> tracks;

    void Apply(SceneObject& object, float time) const;
};

/// Reads the file of clips that a scene file names.
void ReadField(const FieldText& source, std::vector<AnimationClip>& field);

}  // namespace gp
