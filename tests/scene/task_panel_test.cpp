/*
 * Checks the panel that lists what is still to be found: how entries share its lines, wait for
 * room, give way to messages and show words, contours or counts. Lines groups the entries by
 * height, and ExpectCentred measures the margins of one group. The crowded level has more objects
 * than the panel can hold, so some are selected but wait without an entry. The last tests look at
 * font size and at the wording of labels.
 */
#include <map>

#include "platform/ui/text.h"
#include "scene/tappable.h"
#include "scene/task_object_script.h"
#include "scene/text_panel_worker.h"
#include "support/find_level_test.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Result = TextPanelWorker::AddWordResult;

class TaskPanel : public FindLevelTest {
protected:
    /// The entries of each line, by the line's height as a percentage of the panel's.
    std::map<long, Objects> Lines() const {
        const Box panel = View("TaskPanel").box;
        std::map<long, Objects> lines;
        for (const Ref<SceneObject>& entry : Entries()) {
            // Rounding to whole percent puts entries of one line under one key: 75 and 25 for two
            // lines, 50 for a single one.
            lines[std::lround((entry->Rect().Position().y - panel.min.y) / panel.Size().y * 100)].push_back(entry);
        }
        return lines;
    }

    void ExpectCentred(const Objects& line) const {
        const Box panel = View("TaskPanel").box;
        // Entries must run from left to right. For a line that does not exist, operator[] gives an
        // empty list and at(0) throws, so the test fails before back() is reached.
        const float left = line.at(0)->Rect().WorldBox().min.x - panel.min.x;
        EXPECT_GE(left, 0);
        EXPECT_NEAR(left, panel.max.x - line.back()->Rect().WorldBox().max.x, 1);
    }

    // All 18 objects are to be found, which is more than two lines take.
    const Level crowded{.items =
                            "anchor bell crab duck key kite lemon seal pineapple umbrella accordion lifebuoy "
                            "compass octopus starfish padlock rooster seashell",
                        .settings = R"(items_to_find="18")"};
};

TEST_F(TaskPanel, FillsTwoCentredLinesAndRefillsFromThoseWaiting) {
    PlayFixture(crowded);
    auto lines = Lines();
    EXPECT_THAT(lines, SizeIs(2));
    ExpectCentred(lines[75]);
    ExpectCentred(lines[25]);
    const auto delimiters = std::ranges::count(NamesOf(Mode().TextPanel->Children()), "Delimiter");
    // A line of n entries has n - 1 delimiters, so two lines together have two fewer than entries.
    EXPECT_EQ(delimiters, std::ssize(Entries()) - 2);

    const Ref<SceneObject> waiting = Mode().selectedItems.at(0);
    // An object that still waits for its entry does not react to the pointer.
    EXPECT_NE(Hit(waiting->Rect().Position()), waiting->Path());
    // One of the 18 is left, and the panel goes back to a single line in the middle.
    for (int find = 0; find < 17; ++find) player.FindOne();
    Wait(2);
    lines = Lines();
    EXPECT_THAT(lines, SizeIs(1));
    ExpectCentred(lines[50]);
}

TEST_F(TaskPanel, WhatNoLongerFitsWaitsBelowTheScreen) {
    options.screen = {2400, 720};
    PlayFixture(crowded);
    Resize({900, 900});
    auto lines = Lines();
    ExpectCentred(lines[25]);
    // Key -100 is one panel height below the panel's lower edge, where surplus entries are parked.
    EXPECT_THAT(lines[-100], testing::Not(IsEmpty()));
    // Parked entries move up again as room appears, so the whole level can still be finished.
    EXPECT_EQ(player.FindAll(), 18);
}

TEST_F(TaskPanel, AStruckEntryStillBlocksItsNameAndAddingEndsAMessage) {
    PlayFixture({.items = "anchor"});
    Find("anchor");
    Mode().Panel().DisplayText(true, "Well done!");
    EXPECT_THAT(Entries(), IsEmpty());
    // The struck entry still holds its name, so the word is refused, yet the call ends the message
    // and the old entry comes back.
    EXPECT_EQ(Mode().Panel().TryAddWord("anchor", "Anchor", 1), Result::Ignored);
    EXPECT_THAT(Labels(), ElementsAre("Anchor"));
}

TEST_F(TaskPanel, AMessageOverAFullPanelLeavesNoRoomForAnotherEntry) {
    PlayFixture(crowded);
    TextPanelWorker& panel = Mode().Panel();
    const int entries = panel.WordsCount();
    panel.DisplayText(true, "Well done!");
    // Entries hidden by the message still count towards the space.
    EXPECT_EQ(panel.TryAddWord("telescope", "Lighthouse keeper's brass telescope", 1), Result::NoFreeSpace);
    EXPECT_EQ(panel.WordsCount(), entries);
}

TEST_F(TaskPanel, ContoursKeepToOneLine) {
    Play("Chandlery");
    auto lines = Lines();
    EXPECT_THAT(lines, SizeIs(1));
    ExpectCentred(lines[50]);
    // Objects are left waiting, so the single line comes from the limit and not from a short list.
    EXPECT_THAT(Mode().selectedItems, testing::Not(IsEmpty()));
    const std::string name = Entries().at(0)->Name();
    EXPECT_EQ(View(name + "/Contour").sprite, name + "_contour");
}

TEST_F(TaskPanel, AnObjectWithoutAContourIsAskedForByItsWord) {
    PlayFixture({.items = "anchor",
                 .mode = R"(isFindImage="true")",
                 .edits = R"(<edit path="anchor"><Image sprite="Images/Ui/star"/></edit>)"});
    // The replaced sprite has no contour to show, and the entry falls back to the word.
    EXPECT_EQ(TextOf("anchor/Label"), "Anchor");
}

TEST_F(TaskPanel, OnlyAHighlightedEntryOpensItsPreview) {
    PlayFixture({});
    Tap("bell/Label");
    EXPECT_FALSE(IsShown("PhotoHint"));
    // The same tap has an effect only after Scope has highlighted the entries.
    Tap("Scope");
    Tap("bell/Label");
    EXPECT_EQ(View("PhotoHintImage").sprite, "bell");
}

TEST_F(TaskPanel, AWaitingObjectThatIsFoundEarlyNeverGetsAnEntry) {
    PlayFixture(crowded);
    const Ref<SceneObject> waiting = Mode().selectedItems.at(0);
    // Waiting objects take no taps, so this has to be switched on to find one early.
    SetTappable(*waiting, true);
    player.Tap(waiting);
    // The early find counts: 17 of 18 remain, and the end screen shows that none is waited for
    // twice.
    EXPECT_EQ(player.FindAll(), 17);
    EXPECT_TRUE(WaitForObject("EndScreen"));
}

TEST_F(TaskPanel, OnASmallPhoneTheWordsAreNoTallerThanTheirLines) {
    // At 480 dpi this screen is just 4 by 2.25 inches, where the font size has to stay within the
    // height of the line.
    options.screen = {1920, 1080};
    options.dpi = 480;
    PlayFixture(crowded);
    const Ref<SceneObject> entry = Entries().at(0);
    EXPECT_LT(entry->GetInChildren<Text>()->fontSize, entry->Rect().Height());
}

TEST_F(TaskPanel, APairsLabelSpellsOutUpToFourPairsAndNeedsItsNumberFromSix) {
    options.files["Languages/en.json"] = R"({"4 pairs of %@": "four %@", "%d pairs of %@": "%@ galore"})";
    Play("Attic");
    TaskObjectScript& entry = *Entries().at(0)->Get<TaskObjectScript>();
    entry.BaseText = "drum";
    // Objects are halved and rounded down: 9 make 4 pairs, 10 and 11 make 5. One pair has no
    // translation of its own and shows the key's text. Five pairs accept a translation without the
    // number, but for six it is rejected and the key's text is used.
    for (const auto& [count, label] : {std::pair{2, "1 pairs of drum"},
                                       {9, "four drum"},
                                       {10, "drum galore"},
                                       {11, "drum galore"},
                                       {12, "6 pairs of drum"}}) {
        entry.Count = count;
        // The label is built from BaseText and Count on this call, so it follows both assignments.
        entry.UpdateText();
        EXPECT_EQ(entry.TextScript->text, label) << count;
    }
}

}  // namespace
}  // namespace gp
