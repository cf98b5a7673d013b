// The other editions that the settings can make, each played to the end on the shipped content.

#include <gmock/gmock.h>

#include <ranges>

#include "core/app_controller.h"
#include "rules/game_logic_find.h"
#include "support/game_player.h"
#include "support/game_test.h"
#include "support/story.h"

namespace gp {
namespace {

using testing::Each;
using testing::IsEmpty;

// Each() also accepts an empty list, so this error is allowed but not required; a different one
// fails the test.
constexpr const char* kNoReviewOnTheDesktop = "Error getting review flow: unavailable";

class EditionTest : public GameTest {
protected:
    GamePlayer player{*this};
};

TEST_F(EditionTest, WithoutInAppReviewTheSeventhLocationEndsInTheRateDialog) {
    options.settings = {"useInAppReview=false"};
    Start();
    // Stopping at the end of the story as well keeps a missing dialog from playing on forever; the
    // scene check below then fails.
    player.PlayUntil([this] { return IsShown("RateDialog") || GamePlayer::HasFinished(); });
    EXPECT_EQ(SceneName(), "Attic");
    player.PlayToEnd();
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(EditionTest, PreScriptsOnTheLoadScreenLeadIntoLevelsThatStartAtOnce) {
    options.settings = {"showPrescriptBeforeScene=true", "showPrescriptOnScene=false"};
    Start();
    // Harbour is a stopping point too, so a skipped load screen is caught at once.
    player.PlayUntil([this] { return SceneName() == "LoadScreen" || SceneName() == "Harbour"; });
    ASSERT_EQ(SceneName(), "LoadScreen");
    TapThroughStory(*this);
    ASSERT_TRUE(WaitForScene("Harbour"));
    // The story was told on the load screen, so the level must count it as over and not tell it
    // again.
    EXPECT_TRUE(GameLogicFind::Present()->isPrescriptEnds);
    Wait(1);
    EXPECT_FALSE(IsStoryShown());

    std::set<std::string> stepsTold;
    player.PlayUntil([&] {
        // The predicate also collects: it is asked throughout play and notes the step whose story
        // is on screen.
        if (SceneName() == "LoadScreen" && IsStoryShown()) stepsTold.insert(App().CurrentStep());
        return GamePlayer::HasFinished();
    });
    // The first step is left out because its story was tapped through above, before collecting
    // began.
    for (const Route& point : App().route | std::views::drop(1))
        EXPECT_TRUE(stepsTold.contains(point.step)) << point.step;
    EXPECT_THAT(Errors(), Each(kNoReviewOnTheDesktop));
}

TEST_F(EditionTest, WithAssetPacksTheWholeStoryPlaysFromThem) {
    options.content = {ShippedContent() + "-with-packs"};
    Start();
    player.PlayToEnd();
    EXPECT_THAT(Errors(), Each(kNoReviewOnTheDesktop));
}

}  // namespace
}  // namespace gp
