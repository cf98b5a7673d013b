#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/pointer.h"
#include "platform/world/event.h"
#include "support/game_test.h"
#include "support/places.h"

namespace gp {

/// A component that writes down what happens to it as "object:step".
class Probe : public Component {
public:
    static void Describe(Schema<Probe>& schema);
    /// The notes since the last call.
    static std::vector<std::string> TakeNotes();
    static void Write(std::string note);

    void Note(const std::string& what) { Write(Object().Name() + ":" + what); }
    void NoteTarget(Ref<SceneObject> object) { Note(object->Name()); }
    void NoteValue(float value);

    /// Also notes the steps of every frame.
    bool verbose = false;
    int number = 0;
    Ref<SceneObject> target;
    Objects list;
    Event<> onCreate;
    std::function<void()> onUpdate;

private:
    void OnCreate() override;
    void OnStart() override { Note("start"); }
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { Note("destroy"); }
};

class ProbeTest : public GameTest {
protected:
    /// Starts a scene with these objects on a canvas whose units are pixels, and forgets the notes so far.
    void StartCanvas(const std::string& objects);
    static Probe& ProbeOn(std::string_view path) { return *FindComponent<Probe>(path); }
};

}  // namespace gp
