#pragma once

#include <cstdint>
#include <vector>

#include "platform/world/component.h"

namespace gp {

class Text;

/// Sets the best-fit texts of a row of buttons or captions at one size: the largest at which each of them fits, so
/// that a long caption does not stand smaller than its neighbours. The texts are those under `members`, or under its
/// own object when `members` is empty, but not those that a nearer set counts in; those that are not shown take no
/// part.
class SharedTextSize : public Component {
public:
    static void Describe(Schema<SharedTextSize>& schema);

    /// The set that a text belongs to: the nearest above it that counts it in, or none.
    static Ref<SharedTextSize> Of(const Text& text);
    /// The size that the shown texts share.
    int Largest();

    Objects members;

private:
    bool Counts(const SceneObject& object) const;
    void Collect();

    std::vector<Ref<Text>> texts;
    /// The world's structure when `texts` were collected: they change only with it.
    std::uint64_t collectedAt = ~std::uint64_t{0};
};

}  // namespace gp
