/*
 * Builds one scene whose objects share pictures or have none, then passes the object list through
 * the HelpFunctions that list, collect, split and subtract objects.
 */
#include "core/core_test.h"

namespace gp {
namespace {

using testing::ElementsAre;

using HelpFunctionsTest = CoreTest;

TEST_F(HelpFunctionsTest, ListsByPictureLeaveOutObjectsWithoutOne) {
    SetScene("A", "", R"(<object name="a"><Image sprite="Images/Harbour/crab"/></object>
        <object name="blank"><Image/></object> <object name="bare"/>
        <object name="b"><Image sprite="Images/Harbour/crab"/></object>
        <object name="c"><Image sprite="Images/Harbour/seal"/></object>)");
    Start();
    MoveTo(2);
    const Objects all = FindObject("DialogCanvas")->Children();
    EXPECT_THAT(HelpFunctions::GetElementsImageNames(all), ElementsAre("crab", "crab", "seal"));
    // The name already in the list keeps its place, and crab is added once although two objects
    // show it.
    HelpFunctions::Names unique{"seal"};
    HelpFunctions::AddUniqueObjectImageNamesToList(unique, all);
    EXPECT_THAT(unique, ElementsAre("seal", "crab"));

    Objects played, notPlayed;
    HelpFunctions::SplitItemsObjsByImageNames({"crab"}, all, played, notPlayed);
    EXPECT_THAT(HelpFunctions::GetElementsNames(played), ElementsAre("a", "b"));
    EXPECT_THAT(HelpFunctions::GetElementsNames(notPlayed), ElementsAre("c"));

    // The list is a, blank, a, c. Both entries for a go, while b, which is in played but not here,
    // changes nothing.
    Objects base{all[0], all[1], all[0], all[4]};
    HelpFunctions::RemoveListFromList(base, played);
    EXPECT_THAT(HelpFunctions::GetElementsNames(base), ElementsAre("blank", "c"));
}

}  // namespace
}  // namespace gp
