/*
 * Taps are aimed at objects by their pictures, to pin down which points find an object, which are
 * ignored and which count as a miss. TapRing does this for a ring-shaped picture and sorts the
 * result into an Outcome, while Stripe builds pictures with a known opaque band for the mask and
 * panorama tests. Distances outside an object are given in centimetres and turned into pixels
 * through options.dpi.
 */
#include "platform/ui/image.h"
#include "rules/raycast_mask.h"
#include "scene/pick_item.h"
#include "support/find_level_test.h"

namespace gp {
namespace {

// Missed means that the mode counted the press against the player; Ignored means neither a find
// nor a counted press.
enum class Outcome { Found, Ignored, Missed };

class TapTesting : public FindLevelTest {
protected:
    /// The one object is a large ring: opaque at the middle of each edge, clear in its centre and corners.
    Outcome TapRing(Vec2 fromCentre, const std::string& edit = "") {
        PlayFixture({.items = "anchor",
                     .settings = R"(items_to_find="1")",
                     .edits = R"(<edit path="anchor" anchors="0.35 0.2 0.65 0.8"><Image sprite="Images/Ui/pin"/>)" +
                              edit + "</edit>"});
        const Box box = Item("anchor")->Rect().WorldBox();
        // A fromCentre of 1 lies on the edge of the box, because it scales half the size. The
        // extra distance is converted at 2.54 cm to the inch: 0.45 cm at 420 dpi is about 74
        // pixels.
        Tap(box.Center() + fromCentre * box.Size() / 2.0f + Vec2{beyond * options.dpi / 2.54f, 0});
        if (Item("anchor")->Get<PickItem>()->isPick) return Outcome::Found;
        return Mode().countPress == 0 ? Outcome::Ignored : Outcome::Missed;
    }

    /// Centimetres further to the right.
    float beyond = 0;
};

// The limit lies between 0.45 and 0.55 cm from the box. Within it, a tap near clear parts is
// ignored instead of punished.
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
    // At a different pixel density, the same 0.45 cm must still find the ring.
    options.dpi = 420;
    beyond = 0.45f;
    EXPECT_EQ(TapRing({1, 0}), Outcome::Found);
}

TEST_F(TapTesting, AThresholdOfZeroAcceptsTheWholeBox) {
    // The same tap in the middle of the hole is ignored at the default threshold.
    EXPECT_EQ(TapRing({0, 0}, R"(<RaycastMask alphaThreshhold="0"/>)"), Outcome::Found);
}

TEST_F(TapTesting, ANearMissDoesNotFindAPassiveObject) {
    beyond = 0.3f;
    // At 0.3 cm the tap is well within the reach that finds an ordinary object.
    EXPECT_EQ(TapRing({1, 0}, R"(<PickItem type="passive"/>)"), Outcome::Ignored);
}

/// A picture of 300 x 300 texels that is opaque only in the columns from `first` up to `end`.
Sprite Stripe(int first, int end) {
    constexpr int kSide = 300;
    // The buffer starts zeroed, so every texel is transparent until its fourth byte, the alpha, is
    // set. Row 1, column 250 has its alpha at (300 + 250) * 4 + 3 = 2203.
    Bitmap bitmap{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
    for (int row = 0; row < kSide; ++row) {
        for (int column = first; column < end; ++column) bitmap.rgba[(row * kSide + column) * 4 + 3] = 255;
    }
    // The loader holds its own copy of the bitmap, so it can be called after this function has
    // returned.
    return {std::make_shared<Texture>("stripe", kSide, kSide, [bitmap] { return bitmap; }), {Vec2{0}, Vec2{kSide}}};
}

TEST_F(TapTesting, BordersDoNotStretchAndPointsBeyondThePictureTakeItsEdge) {
    PlayFixture({.items = "anchor", .edits = R"(<edit path="anchor" anchor="0.5 0.5" size="900 300"/>)"});
    Image& image = *Item("anchor")->Get<Image>();
    image.Rect().Size({900, 300});
    image.sprite = Stripe(250, 300);
    RaycastMask& mask = *image.Get<RaycastMask>();
    // The picture is stretched threefold, so x = 760 falls on column 253, inside the opaque band.
    // Points far outside are clamped to the nearest edge column, opaque on the right and clear on
    // the left.
    EXPECT_TRUE(mask.IsRaycastLocationValid({760, 150}, true));
    EXPECT_TRUE(mask.IsRaycastLocationValid({9000, -9000}, true));
    EXPECT_FALSE(mask.IsRaycastLocationValid({-9000, 9000}, true));

    image.border = {100, 0, 100, 0};
    // With borders, the middle 700 pixels share 100 texels: x = 760 falls near column 194, which
    // is clear. The right border is drawn one to one, so 860 falls on column 260, which is opaque.
    EXPECT_FALSE(mask.IsRaycastLocationValid({760, 150}, true));
    EXPECT_TRUE(mask.IsRaycastLocationValid({860, 150}, true));
}

TEST_F(TapTesting, APictureThatCannotBeReadIsReportedAndThenHitByItsBox) {
    PlayFixture({.items = "anchor"});
    const Ref<SceneObject> anchor = Item("anchor");
    anchor->Get<Image>()->sprite.texture = std::make_shared<Texture>("torn", 9, 9, [] { return std::nullopt; });
    const Vec2 centre = anchor->Rect().WorldBox().Center();
    // The picture is read at the first hit test, so the error is due before any tap.
    Hit(centre);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Texture torn is not readable")));
    RunFrames();
    Tap(centre);
    EXPECT_TRUE(anchor->Get<PickItem>()->isPick);
}

TEST_F(TapTesting, APanoramaForgivesALittleMore) {
    // The limit here lies between 0.6 and 0.72 cm, against 0.45 to 0.55 for the ring.
    for (const auto& [centimetres, found] : {std::pair{0.6f, true}, {0.72f, false}}) {
        Play("Shore");
        Wait(0.2f);
        // Alone, and opaque only along the edge that the tap is near.
        const Ref<SceneObject> item = FindPlayer::Wanted().front();
        player.Reach(item);
        Wait(2);
        Mode().activeItems = {item};
        // Measured after the player has reached the item and waited, so that the tap is aimed at
        // where it now stands.
        const Box box = item->Rect().WorldBox();
        item->Get<Image>()->sprite = Stripe(290, 300);
        Tap(Vec2{box.max.x + centimetres * options.dpi / 2.54f, box.Center().y});
        EXPECT_EQ(item->Get<PickItem>()->isPick, found) << centimetres;
        EXPECT_EQ(Mode().countPress, found ? 0 : 1) << centimetres;
    }
}

}  // namespace
}  // namespace gp
