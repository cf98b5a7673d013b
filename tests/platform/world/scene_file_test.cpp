/*
 * Scenes and templates are given as text in options.files, keyed by file name, and the tests
 * inspect the objects that loading makes of them. A template takes arguments, edits and extra
 * children from the object that uses it, and references are resolved once the objects they name
 * exist, even when these come later. Faults in the text become lines in an error list and do not
 * stop the rest from loading.
 */
#include "platform/probe.h"
#include "platform/world/template.h"

namespace gp {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using SceneFileTest = ProbeTest;

// Keeps order and duplicates, since the tests compare both.
std::vector<std::string> Names(const Objects& objects) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : objects) names.push_back(object->Name());
    return names;
}

// Card picks its own base from Sizes by the name of the object that uses it, so Left and Right
// differ in size with the same template. Left passes no number and gets the default 7. Right
// passes 3, which reaches the Probe on the nested object, while the Probe written on Right itself
// overrides the number with 4.
TEST_F(SceneFileTest, TemplatesNestAndTakeArgumentsEditsAndChildren) {
    options.files["Sizes.xml"] =
        R"(<templates><object name="Left" size="10 10"/><object name="Right" size="20 20"/></templates>)";
    options.files["Card.xml"] =
        R"(<object template="Sizes#${name}" default.number="7"><Probe number="${number}" target="Face"/>
        <object name="Face"><object name="Mark"><Probe number="${number}"/></object></object><object name="Back"/></object>)";
    StartCanvas(R"(<object name="Left" template="Card"/>
        <object name="Right" template="Card" arg.number="3"><Probe number="4"/><edit path="Mark" name="Sign"/>
          <edit path="Back" remove="true"/><object name="Under" before="Face"/></object>)");
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(ProbeOn("Left/Face/Mark").number, 7);
    EXPECT_EQ(ProbeOn("Right").number, 4);
    EXPECT_EQ(ProbeOn("Right/Face/Sign").number, 3);
    // The reference is written in the template, yet it leads to the Face of this copy and not to
    // the one of Left.
    EXPECT_EQ(ProbeOn("Right").target->Path(), "Canvas/Right/Face");
    // Back has been removed by its edit, and Under was put before Face instead of at the end.
    EXPECT_THAT(Names(FindObject("Right")->Children()), ElementsAre("Under", "Face"));
    EXPECT_THAT(RectOf("Right").Size(), IsNear({20, 20}));
}

// The id tells the two objects named Twin apart, and their number confirms which one was found. In
// the list, the wildcard takes the children of Items that have a Probe, which leaves Plain out
// until it is named itself, and the two dots stand for the parent, here the canvas. Items is
// inactive and comes after A, and neither prevents the lookup.
TEST_F(SceneFileTest, ReferencesReachForwardInactiveAndWildcardObjects) {
    StartCanvas(R"(<object name="A"><Probe target="second" list="Items/*:Probe .. Items/Plain"/></object>
        <object name="Items" active="false"><object name="Twin"><Probe/></object><object name="Plain"/>
          <object name="Twin" id="second"><Probe number="2"/></object></object>)");
    EXPECT_EQ(ProbeOn("A").target->Get<Probe>()->number, 2);
    EXPECT_THAT(Names(ProbeOn("A").list), ElementsAre("Twin", "Twin", "Canvas", "Plain"));
}

TEST_F(SceneFileTest, ACopyIsCreatedInsideTheCallWithItsFieldsAndHandlersSet) {
    options.files["Copy.xml"] =
        R"xml(<object name="Copy"><Probe onCreate="Host:Probe.NoteTarget(Part); Probe.Note(own)"/>
                                   <object name="Part"/></object>)xml";
    StartCanvas(R"(<object name="Host"><Probe/></object>)");
    EXPECT_EQ(Instantiate(LoadTemplate("Copy"), FindObject("Host"))->Path(), "Canvas/Host/Copy");
    // No frame runs between Instantiate and this line, so creation and both handlers took place
    // inside the call. The handlers follow the component's own creation, in the order written, and
    // their references are already resolved by then.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("Copy:create", "Host:Part", "Copy:own"));
}

TEST_F(SceneFileTest, AFaultIsLoggedWithFileAndLineAndTheRestLoads) {
    // Each entry pairs a faulty element with a word that the error line must mention.
    const std::pair<std::string, std::string> faults[] = {
        {"<Nonsense/>", "Nonsense"},
        {"<Probe colour='1'/>", "colour"},
        {"<Probe number='many'/>", "many"},
        {"<Probe target='Nowhere'/>", "Nowhere"},
        {"<Probe list='. Nowhere'/>", "Nowhere"},
        {"<Probe onCreate='Probe.Dance'/>", "Dance"},
        {"<Probe onCreate='Probe.NoteValue'/>", "argument"},
        {"<Image sprite='Images/None'/>", "Images/None"},
        {"<object template='None'/>", "None"},
        {"<object name='${none}'/>", "none"},
        {"<object size='1 2 3'/>", "size"},
        {"<edit path='None'/>", "None"},
    };
    for (const auto& [fault, mention] : faults) {
        StartCanvas("\n<object name='A'>\n" + fault + "</object><object name='After'/>");
        // A single matcher in ElementsAre also demands that there is exactly one error: a fault
        // may not cause others.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Scenes/Fixture.xml:3: "), HasSubstr(mention))));
        EXPECT_TRUE(FindObject("A") && FindObject("After")) << fault;
        Quit();
    }
}

TEST_F(SceneFileTest, ATemplateThatIncludesItselfEndsInOneErrorLine) {
    // It includes itself twice, so the branches would double at each level. The loader has to stop
    // the whole expansion after one error, not once per branch.
    options.files["Loop.xml"] = R"(<object><object template="Loop"/><object template="Loop"/></object>)";
    StartCanvas(R"(<object name="Before"/><object template="Loop"/>)");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Loop.xml:1")));
    EXPECT_TRUE(FindObject("Before"));
}

}  // namespace
}  // namespace gp
