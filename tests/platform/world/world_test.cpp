/*
 * Object lifetime, scene changes, tasks and the order of work within a frame are checked here,
 * largely by comparing the sequence of notes that Probe components write. Changes such as
 * activating an object act at once, while destruction is completed at the end of the frame, so
 * tests run frames between acting and looking. The last part places a component that can misbehave
 * in any callback between two probes and checks that the runtime carries on. Frames last 1/45 of a
 * second unless a test passes a time itself.
 */
#include "platform/world/world.h"

#include <gtest/gtest-spi.h>

#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/tweens.h"
#include "platform/world/scenes.h"
#include "playtest/virtual_display.h"

namespace gp {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

using WorldTest = ProbeTest;

TEST_F(WorldTest, FindingSeesActiveObjectsOnlyButLookingAmongChildrenSeesAll) {
    StartCanvas(R"(<object name="A"><object name="B" tag="T" active="false"><object name="C"/></object></object>
                   <object name="A"><object name="D" tag="T"/></object>)");
    EXPECT_FALSE(FindObject("C"));
    EXPECT_FALSE(FindObject("A/B"));
    // Two objects are named A, and the path leads to the second because the search does not stop
    // at the first one, which has no D.
    EXPECT_EQ(FindAllWithTag("T"), Objects{FindObject("A/D")});

    const Ref<SceneObject> hidden = FindObject("A")->FindChild("B/C");
    // C is active in itself and hidden by its parent alone, so activating B is enough to make it
    // findable.
    EXPECT_TRUE(hidden->IsActiveSelf());
    EXPECT_FALSE(hidden->IsActive());
    hidden->Parent()->SetActive(true);
    EXPECT_EQ(FindObject("B/C"), hidden);
}

TEST_F(WorldTest, HandlesDieAtTheEndOfTheFrameAndADeadOneIsLoggedNotFatal) {
    StartCanvas(R"(<object name="A"><Probe/></object><object name="B"><object name="C"><Probe/></object></object>)");
    const Ref<Probe> doomed = ProbeOn("C");
    ProbeOn("A").onUpdate = [&] {
        FindObject("B")->Destroy();
        // Runs in the same frame as the Destroy call: the handle has to stay usable until that
        // frame is over.
        EXPECT_TRUE(doomed);
    };
    RunFrames();
    EXPECT_FALSE(doomed);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("C:destroy"));

    // Using the dead handle raises an error inside the update. It must be logged once, and the
    // frame must go on, as the late note shows.
    ProbeOn("A").onUpdate = [&] { doomed->Note("impossible"); };
    ProbeOn("A").verbose = true;
    RunFrames();
    EXPECT_EQ(TakeUnhandled().size(), 1);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:update", "A:late"));

    const Ref<Probe> survivor = ProbeOn("A");
    // Handles into the previous world must turn false as well, although nobody destroyed their
    // objects one by one.
    Restart();
    EXPECT_FALSE(survivor);
}

// Creation happens within SetActive, even for the disabled Probe on B. Start waits for a frame in
// which the component is enabled: A gets it in the first frame and not again after being switched
// off and on, B just after it is enabled.
TEST_F(WorldTest, CreationRunsInsideTheFirstActivationAndStartRunsOnce) {
    StartCanvas(
        R"(<object name="A" active="false"><Probe/><object name="B"><Probe enabled="false"/></object></object>)");
    const Ref<SceneObject> object = FindObject("Canvas")->FindChild("A");
    object->SetActive(true);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:create", "B:create"));
    RunFrames();
    object->SetActive(false);
    object->SetActive(true);
    ProbeOn("B").Enabled(true);
    RunFrames(2);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:start", "B:start"));
}

TEST_F(WorldTest, ASceneChangeDestroysCreatesNotifiesAndStartsInFileOrder) {
    options.scenes = {"One", "Two", "Missing"};
    options.files["Scenes/One.xml"] =
        R"(<scene><object name="Old"><Probe/><object name="Kept"><Probe/></object></object></scene>)";
    options.files["Scenes/Two.xml"] = R"(<scene><object name="A"><Probe/><object name="B"><Probe/></object></object>
                                         <object name="C"><Probe/></object></scene>)";
    Start();
    // Kept is a child of Old, which goes away with its scene, so it has to survive the destruction
    // of its parent too. Its probe owns the subscription below and must outlive the change to hear
    // about it.
    FindObject("Kept")->KeepAcrossScenes();
    GetScenes().sceneLoaded.Subscribe(ProbeOn("Kept"), [](const Scene& scene) { Probe::Write(scene.name); });
    // Drops the notes from starting the first scene.
    Probe::TakeNotes();

    const auto load = GetScenes().LoadInBackground(1);
    // Holds the finished load back: progress stays at 0.9, and until it is allowed to go on,
    // neither the old objects are destroyed nor the new ones created.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_THAT(Probe::TakeNotes(),
                ElementsAre("Old:destroy", "A:create", "B:create", "C:create", "Two", "A:start", "B:start", "C:start"));

    // Index 2 is listed but has no file, while 3 and -1 lie outside the list. A failed load must
    // be reported as done, log one error and leave the current scene in place.
    for (const int index : {2, 3, -1}) {
        const auto failing = GetScenes().LoadInBackground(index);
        RunFrames(2);
        EXPECT_TRUE(failing->IsDone() && failing->HasFailed());
        EXPECT_EQ(TakeErrors().size(), 1);
    }
    EXPECT_EQ(SceneName(), "Two");
    EXPECT_TRUE(FindObject("Kept"));
}

TEST_F(WorldTest, ASlowMachineBuildsASceneOverSeveralFramesAndMayDropItHalfway) {
    options.scenes = {"One", "Two"};
    options.files["Scenes/One.xml"] = R"(<scene><object name="Old"/></scene>)";
    options.files["Scenes/Two.xml"] = R"(<scene><object name="A"><Probe/></object><object name="B"><Probe/></object>
                                         <object name="C"><Probe verbose="true"/></object></scene>)";
    Start();
    // Makes the display report a busy machine, so that the loader spreads the work over several
    // frames.
    static_cast<VirtualDisplay&>(GetDisplay()).busy = true;
    const auto dropped = GetScenes().LoadInBackground(1);
    RunFrames(2);
    EXPECT_EQ(dropped->Progress(), 0);

    // A second load of the same scene takes the place of the first, which is still unfinished.
    const auto load = GetScenes().LoadInBackground(1);
    ASSERT_TRUE(WaitForScene("Two"));
    EXPECT_TRUE(dropped->WasReplaced());
    EXPECT_TRUE(ProbeOn("C").verbose);
    // Three roots, not more: nothing of the dropped attempt may remain in the world.
    EXPECT_EQ(GetWorld().Roots().size(), 3);
}

// Both parameters are taken by value because the coroutine goes on after the caller's arguments
// are gone.
Task NoteAfter(Wait wait, std::string note) {
    co_await wait;
    Probe::Write(note);
}

// One frame holds the whole sequence. B is created while it is activated, before the frame, and
// then come pointer, starts, updates, tasks, delayed calls, tweens, late updates, end of frame and
// destruction. The tween lasts 0 seconds, so it completes within this frame.
TEST_F(WorldTest, AFrameRunsItsPartsInOrder) {
    StartCanvas(
        R"xml(<object name="A"><Probe verbose="true"/><Image/><PointerEvents onDown="Probe.Note(down)"/></object>
                   <object name="B" active="false"><Probe/></object>)xml");
    Probe& probe = ProbeOn("A");
    FindObject("Canvas")->FindChild("B")->SetActive(true);
    probe.StartTask(NoteAfter(EndOfFrame(), "end of frame"));
    probe.CallAfter(0, [] { Probe::Write("call"); });
    probe.StartTask(NoteAfter(NextFrame(), "task"));
    GetTweens().Rotate(probe.Object(), 1, 0).OnComplete(probe, [&] {
        Probe::Write("tween");
        // The component stays valid until the frame ends, which is why its object can still be
        // used on the next line. The new Probe is created at once and started before the late
        // updates, and the old one is destroyed last of all.
        probe.Remove();
        probe.Object().Add<Probe>()->verbose = true;
    });
    // Runs the frame as well, so no call of RunFrames follows.
    Down({10, 10});
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("B:create", "A:down", "B:start", "A:update", "task", "call", "tween",
                                                "A:create", "A:start", "A:late", "end of frame", "A:destroy"));
}

TEST_F(WorldTest, AWaitLastsAtLeastAFrameAndNeverAFrameTooLong) {
    StartCanvas(R"(<object name="A"><Probe/></object>)");
    // Anything up to one frame takes one frame, and 0.03 seconds is 1.35 frames and takes two. The
    // long waits guard against rounding: adding up 1/45 in float 2700 times must not cost a frame
    // more.
    const std::pair<float, int> cases[] = {{-1, 1},    {0, 1},  {0.015f, 1}, {kFrameTime, 1},
                                           {0.03f, 2}, {1, 45}, {60, 2700}};
    for (const auto& [seconds, expectedFrames] : cases) {
        // Starts the wait from within a frame, as a game would. The count depends on this running
        // once per assignment, since waits left over from one case would end the next too early.
        ProbeOn("A").onUpdate = [wait = seconds] { ProbeOn("A").StartTask(NoteAfter(Seconds(wait), "done")); };
        RunFrames();
        int frames = 0;
        // TakeNotes empties the list as it polls. The limit, well above 2700, keeps a wait that
        // never ends from hanging the test.
        for (; Probe::TakeNotes().empty() && frames < 5000; ++frames) RunFrames();
        EXPECT_EQ(frames, expectedFrames) << seconds;
    }
}

TEST_F(WorldTest, OnAnUnevenClockAFramesTimeIsOneFrameAndAStallShortensNoOtherWait) {
    StartCanvas(R"(<object name="A"><Probe/></object>)");
    // A single frame of 0.3 seconds, so DeltaTime is 0.3 below. Waiting for that long means one
    // frame, although the next eight frames add up to just 0.18 seconds. The wait of 0.2 seconds
    // takes its full 9 frames: the long frame before it is not counted in.
    GetRuntime().Frame(0.3f);
    ProbeOn("A").StartTask(NoteAfter(Seconds(DeltaTime()), "a frame"));
    ProbeOn("A").StartTask(NoteAfter(Seconds(0.2f), "a fifth"));
    RunFrames(8);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("a frame"));
    RunFrames();
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("a fifth"));
}

TEST(ClockTest, AStallCountsAsAThirdOfASecond) {
    Clock clock;
    clock.Advance(5);
    EXPECT_FLOAT_EQ(clock.deltaTime, 1.0f / 3);
}

// Never returns, so it ends only when it is stopped from outside.
Task Tick(std::string note) {
    for (;;) co_await NoteAfter(NextFrame(), note);
}

// Stops itself along with the others, but code that is already running continues up to its next
// co_await. The successor is started after the stop and therefore survives it, while the line
// after the second wait is never reached.
Task StopFromInside(Ref<Probe> probe) {
    probe->Note("begun");
    co_await NextFrame();
    probe->StopAllTasks();
    probe->StartTask(NoteAfter(NextFrame(), "successor"));
    co_await NextFrame();
    probe->Note("impossible");
}

TEST_F(WorldTest, TasksOutliveDisablingButNotDeactivationOrAStop) {
    StartCanvas(R"(<object name="A"><Probe/></object>)");
    Probe& probe = ProbeOn("A");
    probe.StartTask(Tick("first"));
    const TaskId second = probe.StartTask(Tick("second"));
    // Disabling the component does not stop its tasks: both still write in the next frame.
    probe.Enabled(false);
    RunFrames();
    probe.StopTask(second);
    RunFrames();
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("first", "second", "first"));

    probe.CallAfter(0, [] { Probe::Write("call"); });
    // Deactivation ends the running task for good, and a task started while the object is inactive
    // never begins, so there is no begun note even after reactivation. The delayed call is the one
    // thing that survives.
    probe.Object().SetActive(false);
    probe.StartTask(StopFromInside(probe));
    probe.Object().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("call"));

    probe.StartTask(StopFromInside(probe));
    probe.StartTask(Tick("stopped"));
    // A task runs up to its first wait inside StartTask, before any frame.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:begun"));
    RunFrames(3);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("successor"));

    probe.StartTask(NoteAfter(Seconds(0.1f), "impossible"));
    probe.CallAfter(0.1f, [] { Probe::Write("impossible"); });
    // Destroying the object ends both its tasks and its delayed calls, unlike deactivation.
    probe.Object().Destroy();
    Wait(1);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:destroy"));
}

Task Fail() {
    co_await NextFrame();
    throw std::runtime_error("on purpose");
}

// The exception passes through co_await into this task and ends it, so the line after it is not
// reached.
Task AwaitFailure() {
    co_await Fail();
    Probe::Write("impossible");
}

TEST_F(WorldTest, AFailingSubtaskEndsItsTaskAloneAndIsLogged) {
    StartCanvas(R"(<object name="A"><Probe/></object>)");
    ProbeOn("A").StartTask(AwaitFailure());
    ProbeOn("A").StartTask(NoteAfter(NextFrame(), "other"));
    RunFrames(2);
    // One line for one exception, although it passed through two tasks.
    EXPECT_THAT(TakeUnhandled(), ElementsAre("Unhandled: on purpose"));
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("other"));
}

/// Does the same deed in every callback that the runtime has, and notes that it got there.
class Meddler : public Graphic, public HitFilter {
public:
    // The names must match the strings given to Meddle below, for a name that matches none would
    // never act.
    static constexpr const char* kCallbacks[] = {"create", "enable", "start",   "update", "animate", "late",
                                                 "call",   "tween",  "click",   "filter", "draw",    "focus",
                                                 "loaded", "quit",   "disable", "destroy"};

    // Keeps a view of the name, not a copy, so it has to outlive the component. The literals in
    // kCallbacks do.
    Meddler(std::string_view when, std::function<void(SceneObject&)> deed) : when(when), deed(std::move(deed)) {}

    void Draw(Painter&) override { Meddle("draw"); }
    bool IsRaycastLocationValid(Vec2) override { return Meddle("filter"); }

private:
    // Answers true in callbacks that are not the chosen one, so that as a hit filter it lets the
    // pointer reach this object.
    bool Meddle(std::string_view callback) {
        if (callback != when) return true;
        // Cleared before the deed, so that it is done once even if it throws or brings about the
        // same callback again, as deactivating from within the disable callback can.
        when = {};
        Probe::Write("meddled");
        deed(Object());
        // Reads this component, which a sanitizer reports if the deed has freed it.
        return when.empty();
    }
    void OnCreate() override { Meddle("create"); }
    void OnEnable() override { Meddle("enable"); }
    // The callbacks that need to be registered are set up before the start deed, which may throw.
    // They capture this, and passing the component as owner ties them to its lifetime.
    void OnStart() override {
        CallAfter(0, [this] { Meddle("call"); });
        GetTweens().Rotate(Object(), 0, 0).OnComplete(*this, [this] { Meddle("tween"); });
        Object().Add<Button>()->onClick.Subscribe(*this, [this] { Meddle("click"); });
        GetScenes().sceneLoaded.Subscribe(*this, [this](const Scene&) { Meddle("loaded"); });
        Meddle("start");
    }
    void Update() override { Meddle("update"); }
    void Animate() override { Meddle("animate"); }
    void LateUpdate() override { Meddle("late"); }
    void OnFocusChanged(bool) override { Meddle("focus"); }
    void OnQuit() override { Meddle("quit"); }
    void OnDisable() override { Meddle("disable"); }
    void OnDestroy() override { Meddle("destroy"); }

    std::string_view when;
    std::function<void(SceneObject&)> deed;
};

class MeddlingTest : public ProbeTest {
protected:
    /// One run in which the meddler, between two probes, meets every callback. Answers the notes.
    std::vector<std::string> RunWith(std::string_view when, std::function<void(SceneObject&)> deed) {
        StartCanvas(R"(<object name="Box"><Probe/><object name="A"/><object name="B"><Probe/></object></object>)");
        // The object is already active, so the create and enable callbacks run inside this call
        // and not in a frame.
        FindObject("A")->Attach(std::make_unique<Meddler>(when, std::move(deed)));
        // The subscription ends with its component, so the canvas has to survive the scene change
        // for the meddler to hear of it.
        if (when == "loaded") FindObject("Canvas")->KeepAcrossScenes();
        // Within a frame the pointer comes before the starts, and the Button is added in OnStart,
        // so the first tap can come too early for it. The second one makes the click.
        Tap({640, 360});
        Tap({640, 360});
        if (when == "draw") Capture();
        SetFocus(false);
        // Loading scene 0 again brings the disable, destroy and loaded callbacks. To test quitting
        // it is left out, because it would destroy the meddler before the quit.
        if (when != "quit") GetScenes().Load(0);
        RunFrames(2);
        // Quitting before the notes are taken lets them include the destruction of whatever is
        // left.
        Quit();
        return Probe::TakeNotes();
    }
};

TEST_F(MeddlingTest, AnExceptionFromAnyCallbackIsLoggedAndTheGameGoesOn) {
    for (const char* when : Meddler::kCallbacks) {
        // B is a sibling with no part in the failure, and its orderly destruction shows that the
        // run got to its end.
        EXPECT_THAT(RunWith(when, [](SceneObject&) { throw std::runtime_error("on purpose"); }),
                    testing::Contains("B:destroy"))
            << when;
        EXPECT_THAT(TakeUnhandled(), ElementsAre("Unhandled: on purpose")) << when;
    }
}

TEST_F(MeddlingTest, AnyCallbackMayDestroyMoveDeactivateCreateOrLoad) {
    // The first and third deeds act on Box, the parent, and so hit the object whose callback is
    // running and both probes too.
    const std::pair<const char*, void (*)(SceneObject&)> deeds[] = {
        {"destroy", [](SceneObject& object) { object.Parent()->Destroy(); }},
        {"remove", [](SceneObject& object) { object.Get<Meddler>()->Remove(); }},
        {"deactivate", [](SceneObject& object) { object.Parent()->SetActive(false); }},
        {"move", [](SceneObject& object) { object.SetParent(nullptr, Keep::World); }},
        {"create", [](SceneObject& object) { GetWorld().Create("New", object)->Add<Probe>(); }},
        {"load", [](SceneObject&) { GetScenes().Load(0); }},
    };
    for (const auto& [name, deed] : deeds) {
        for (const char* when : Meddler::kCallbacks) {
            // Its creation here is the test's doing, outside any frame, where a load is meant to be immediate.
            if (name == "load"sv && (when == "create"sv || when == "enable"sv)) continue;
            SCOPED_TRACE(name + " in "s + when);
            const auto notes = RunWith(when, deed);
            // Proves that the callback was reached. Without it a case could pass because nothing
            // had happened.
            EXPECT_THAT(notes, testing::Contains("meddled"));
            // Whatever the deed creates must be destroyed exactly once by the end. For the other
            // deeds both counts are zero.
            EXPECT_EQ(std::ranges::count(notes, "New:create"), std::ranges::count(notes, "New:destroy"));
            // The creation of the first B belongs to StartCanvas, whose notes are not kept, and
            // this accounts for the one extra destruction.
            EXPECT_EQ(std::ranges::count(notes, "B:create") + 1, std::ranges::count(notes, "B:destroy"));
            EXPECT_THAT(TakeUnhandled(), IsEmpty());
        }
    }
}

// Checks the fixture itself: using an empty handle inside Guarded writes an unhandled line, and
// that line has to fail the test even if nothing else does.
TEST(GameTestTest, AnUnhandledLineFailsTheTest) {
    struct Careless : GameTest {
        void TestBody() override {
            StartScene("<scene/>");
            Guarded([] {
                Ref<SceneObject> {
                    } -> Destroy();
            });
        }
    };
    // The temporary lives and dies within this statement, so a failure raised while it is torn
    // down is caught as well.
    EXPECT_NONFATAL_FAILURE(Careless{}.TestBody(), "Unhandled: ");
}

}  // namespace
}  // namespace gp
