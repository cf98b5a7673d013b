/*
 * Gathers the notes of the probes in one list, so that tests can check which steps ran and in what
 * order across objects. Scenes can name the registered fields and handlers, and the life-cycle
 * methods add notes of their own. TakeNotes hands the list over and leaves it empty, which
 * StartCanvas uses to drop the notes of starting up.
 */
#include "platform/probe.h"

#include <fmt/core.h>

#include "platform/world/schema.h"

namespace gp {
namespace {

std::vector<std::string> notes;

}  // namespace

REGISTER_COMPONENT(Probe);

void Probe::Describe(Schema<Probe>& schema) {
    schema.Field("verbose", &Probe::verbose)
        .Field("number", &Probe::number)
        .Field("target", &Probe::target)
        .Field("list", &Probe::list)
        .Field("onCreate", &Probe::onCreate)
        .HandlerWith("Note", &Probe::Note)
        .HandlerWith("NoteTarget", &Probe::NoteTarget)
        .HandlerWith("NoteValue", &Probe::NoteValue);
}

std::vector<std::string> Probe::TakeNotes() {
    return std::exchange(notes, {});
}

void Probe::Write(std::string note) {
    notes.push_back(std::move(note));
}

void Probe::NoteValue(float value) {
    Note(fmt::format("{:.2f}", value));
}

void Probe::OnCreate() {
    Note("create");
    onCreate.Raise();
}

void Probe::Update() {
    if (verbose) Note("update");
    // Runs the callback once. It is cleared before the call, so it may set a new one for the next
    // frame.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
}

void Probe::LateUpdate() {
    if (verbose) Note("late");
}

void ProbeTest::StartCanvas(const std::string& objects) {
    StartScene("<scene><object name='Canvas'><Canvas/><CanvasScaler/>" + objects + "</object></scene>");
    Probe::TakeNotes();
}

}  // namespace gp
