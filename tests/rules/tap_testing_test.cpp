#include "scene/pick_item.h"
#include "support/find_level_test.h"

namespace gp {
namespace {

enum class Outcome { Found, Ignored, Missed };

class TapTesting : public FindLevelTest {
protected:
    /// The one object is a large ring: opaque at the middle of each edge, clear in its centre and corners.
    Outcome TapRing(Vec2 fromCentre, const std::string& edit = "") {
        PlayFixture({.items = "anchor",
              .settings = R"(items_to_find="1")",
              .edits = R"(<edit path="anchor" anchors="0.35 0.2 0.65 0.8"><Image sprite="Images/Ui/pin"/>)" + edit +
                       "</edit>"});
        const Box box = Item("anchor")->Rect().WorldBox();
        Tap(box.Center() + fromCentre * box.Size() / 2.0f + Vec2{beyond * options.dpi / 2.54f, 0});
        if (Item("anchor")->Get<PickItem>()->isPick) return Outcome::Found;
        return Mode().countPress == 0 ? Outcome::Ignored : Outcome::Missed;
    }

    /// Centimetres further to the right.
    float beyond = 0;
};

TEST_F(TapTesting, OnlyTapsNearOpaquePartsFindAndOnlyDistantOnesMiss) {
    const struct {
        const char* name;
        Vec2 fromCentre;
        float centimetres;
        Outcome outcome;
    } cases[] = {
        {"on the ring", {0.85f, 0}, 0, Outcome::Found},
        {"in the hole, a finger from the ring", {0.65f, 0}, 0, Outcome::Found},
        {"in the middle of the hole", {0, 0}, 0, Outcome::Ignored},
        {"just off an opaque edge", {1, 0}, 0.45f, Outcome::Found},
        {"just off a clear corner", {1, 1}, 0.45f, Outcome::Ignored},
        {"further off", {1, 0}, 0.55f, Outcome::Missed},
    };
    for (const auto& tap : cases) {
        beyond = tap.centimetres;
        EXPECT_EQ(TapRing(tap.fromCentre), tap.outcome) << tap.name;
    }
}

TEST_F(TapTesting, TheToleranceIsPhysical) {
    options.dpi = 420;
    beyond = 0.45f;
    EXPECT_EQ(TapRing({1, 0}), Outcome::Found);
}

TEST_F(TapTesting, AThresholdOfZeroAcceptsTheWholeBox) {
    EXPECT_EQ(TapRing({0, 0}, R"(<RaycastMask alphaThreshhold="0"/>)"), Outcome::Found);
}

TEST_F(TapTesting, ANearMissDoesNotFindAPassiveObject) {
    beyond = 0.3f;
    EXPECT_EQ(TapRing({1, 0}, R"(<PickItem type="passive"/>)"), Outcome::Ignored);
}

}  // namespace
}  // namespace gp
