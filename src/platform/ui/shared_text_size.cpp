#include "platform/ui/shared_text_size.h"

#include <algorithm>
#include <limits>

#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "platform/world/world.h"

namespace gp {

REGISTER_COMPONENT(SharedTextSize);

void SharedTextSize::Describe(Schema<SharedTextSize>& schema) {
    schema.Field("members", &SharedTextSize::members);
}

// A set whose members leave the text out does not claim it, so the search goes on above that set.
Ref<SharedTextSize> SharedTextSize::Of(const Text& text) {
    Ref<SharedTextSize> set = text.Object().GetInParents<SharedTextSize>();
    while (set && !set->Counts(text.Object())) {
        const Ref<SceneObject> above = set->Object().Parent();
        set = above ? above->GetInParents<SharedTextSize>() : nullptr;
    }
    return set;
}

bool SharedTextSize::Counts(const SceneObject& object) const {
    return members.empty() || std::ranges::any_of(members, [&](const Ref<SceneObject>& member) {
               return member && object.IsInside(*member);
           });
}

int SharedTextSize::Largest() {
    if (collectedAt != GetWorld().StructureVersion()) Collect();
    int largest = std::numeric_limits<int>::max();
    for (const Ref<Text>& text : texts) {
        if (text && text->bestFit && text->IsRunning()) largest = std::min(largest, text->FittingSize());
    }
    return largest;
}

// Hidden texts are collected too, so that showing one needs no new collection; Largest() passes over them. A text
// that a nearer set counts in takes that set's size, and leaves this one's alone.
void SharedTextSize::Collect() {
    collectedAt = GetWorld().StructureVersion();
    texts.clear();
    const auto add = [&](const SceneObject& root) {
        for (const Ref<Text>& text : root.GetAllInChildren<Text>(Among::All)) {
            if (Of(*text).Get() == this) texts.push_back(text);
        }
    };
    if (members.empty()) add(Object());
    for (const Ref<SceneObject>& member : members) {
        if (member) add(*member);
    }
}

}  // namespace gp
