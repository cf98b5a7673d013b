// The story route. A step and its position are always saved together, so that no crash can come between them.

#include <fmt/core.h>

#include <algorithm>

#include "core/app_controller.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "core/xml_assets.h"
#include "platform/base/strings.h"
#include "platform/world/scenes.h"

namespace gp {
namespace {

// Objects are keyed by name, so a flag holds until a later point names the same object again.
void StoreMapFlags(const std::vector<std::string>& mapObjects, const char* shown) {
    for (const std::string& name : mapObjects) Prefs().SetString(keys::ShowOnMap(name), shown);
}

// Hiding comes first, so a name that stands in both lists of a point ends as "true".
void ApplyMapFlags(const Route& point) {
    StoreMapFlags(point.hideOnMap, "false");
    StoreMapFlags(point.showOnMap, "true");
}

// The first match wins. The pointer leads into the vector, so it is valid only while the route is
// left unchanged; null means no match.
template <class Field>
const Route* FindPoint(const std::vector<Route>& route, Field field, std::string_view value) {
    const auto found = std::ranges::find(route, value, field);
    return found == route.end() ? nullptr : &*found;
}

}  // namespace

// Appends to `route`, so it expects an empty one. A missing or unreadable file and a file without
// a usable point both answer false.
bool AppController::LoadRoute() {
    const auto file = LoadXml("Images/Map/route");
    if (!file || !file->error.empty()) return false;
    for (const XmlElement* element : file->All("routePoint")) {
        Route point{element->AttributeOr("step"), element->AttributeOr("location"), element->AttributeOr("message"),
                    Split(element->AttributeOr("showOnMap"), ','), Split(element->AttributeOr("hideOnMap"), ',')};
        // Points without a step or a location are dropped, so a position counts the kept points
        // and not the elements of the file.
        if (!point.step.empty() && !point.location.empty()) route.push_back(std::move(point));
    }
    return !route.empty();
}

// The saved step is read on first use. Without a route nothing is loaded and the text is returned
// as it stands.
const std::string& AppController::CurrentStep() {
    if (hasRoute && currentStep.empty()) LoadCurrentStep();
    return currentStep;
}

// Brings the saved step and the route file into line. It needs a route with at least one point,
// since it uses the front and the last one; CurrentStep() checks hasRoute before calling it.
void AppController::LoadCurrentStep() {
    const int index = CurrentStepIndex();
    const std::string saved = Prefs().GetString(keys::kRouteStep);
    if (!Prefs().HasKey(keys::kRouteStep)) {
        StoreStep(index);
        StoreMapFlags(route.front().showOnMap, "true");
    } else if (saved == kRouteEnded && index < RouteLength()) {
        // The route has grown since it ended, so it will end once more.
        Prefs().SetInt(keys::kFinalScriptShown, 0);
        // For example, a story that ended at position 10 of 10 points goes on at the point with
        // index 10 once the file has 12.
        EnterStep(index);
    } else if (saved == kRouteEnded || GetRouteByStep(saved)) {
        currentStep = saved;
    } else {
        // The saved step is gone from the file, so the position decides. It is capped at the last
        // point, so that a removed step can't end the story: with 10 points, 10 becomes 9.
        EnterStep(std::min(index, RouteLength() - 1));
    }
    Prefs().Save();
}

// Jumps to a named step, forwards or back. kRouteEnded is accepted too and puts the position one
// past the last point; an unknown name is logged and changes nothing.
void AppController::CurrentStep(std::string_view value) {
    const int index = PositionOfStep(value);
    if (!hasRoute || index < 0) {
        return VrekUtils::VrekDebugError(fmt::format("VREK AppController : the route has no step \"{}\"", value));
    }
    EnterStep(index);
    Prefs().Save();
}

// A negative value means not read yet. The first read also writes the position back, so a
// corrected one replaces the stored one.
int AppController::CurrentStepIndex() {
    if (currentStepIndex < 0) CurrentStepIndex(StoredStepIndex());
    return currentStepIndex;
}

void AppController::CurrentStepIndex(int value) {
    currentStepIndex = value;
    SaveInt(keys::kRouteStepIndex, value);
}

int AppController::StoredStepIndex() const {
    if (!Prefs().HasKey(keys::kRouteStepIndex)) return 0;
    const int stored = Prefs().GetInt(keys::kRouteStepIndex, -1);
    // Without a route the file may only be unreadable for now; the position has to outlast that.
    if (stored >= 0 && (stored <= RouteLength() || !hasRoute)) return stored;
    // The stored position doesn't fit this route, so the step's name is tried first. If that is
    // unknown too, the number is clamped: with 10 points, 14 becomes 10, which is the end.
    const int ofStep = PositionOfStep(Prefs().GetString(keys::kRouteStep));
    return ofStep >= 0 ? ofStep : std::clamp(stored, 0, RouteLength());
}

// The end counts as a position of its own, equal to RouteLength(); -1 is left for steps the route
// doesn't have.
int AppController::PositionOfStep(std::string_view step) const {
    return step == kRouteEnded ? RouteLength() : GetRouteIndexByStep(step);
}

// Sets the pair in memory and in the preferences. Callers follow it with Prefs().Save(), after any
// map flags, so that these are written out together.
void AppController::StoreStep(int index) {
    currentStepIndex = index;
    currentStep = index < RouteLength() ? std::string_view{route[index].step} : kRouteEnded;
    Prefs().SetInt(keys::kRouteStepIndex, index);
    Prefs().SetString(keys::kRouteStep, currentStep);
}

// The end has no point, hence no map flags to apply; the check also keeps `route[index]` in range.
void AppController::EnterStep(int index) {
    StoreStep(index);
    if (index < RouteLength()) ApplyMapFlags(route[index]);
}

// Moves one step on and answers whether the story still goes on. With 10 points, going from 9 to
// 10 stores the end and returns false; a further call stays at 10.
bool AppController::SetCurrentStep() {
    if (!hasRoute) return false;
    const int from = CurrentStepIndex();
    const int to = from < RouteLength() ? from + 1 : RouteLength();
    EnterStep(to);
    const int passed = StoredCount(keys::kPassedLevelsCount);
    // The count rises by one at most, and only while it lags behind the position. Moving to 5 with
    // 4 passed gives 5; with 7 passed, after a jump back, it stays 7.
    if (to != from && passed < to) Prefs().SetInt(keys::kPassedLevelsCount, passed + 1);
    Prefs().Save();
    return to < RouteLength();
}

bool AppController::IsRouteLive() {
    return hasRoute && CurrentStep() != kRouteEnded;
}

const Route* AppController::CurrentRoutePoint() {
    return IsRouteLive() ? GetRouteByStep(CurrentStep()) : nullptr;
}

const Route* AppController::GetRouteByStep(std::string_view step) const {
    return FindPoint(route, &Route::step, step);
}

int AppController::GetRouteIndexByStep(std::string_view step) const {
    const Route* point = GetRouteByStep(step);
    // FindPoint() returns an element of this same vector, which is what makes the pointer
    // difference its index.
    return point ? static_cast<int>(point - route.data()) : -1;
}

const Route* AppController::GetFirstRouteByLocation(std::string_view location) const {
    return FindPoint(route, &Route::location, location);
}

// Open once the position has reached the location's first point: first at 3 and now at 5 is open.
// A location that isn't on the route compares with -1 and so counts as open.
bool AppController::IsLocationOpened(std::string_view location) {
    const Route* first = GetFirstRouteByLocation(location);
    return CurrentStepIndex() >= (first ? first - route.data() : -1);
}

bool AppController::CheckOnRoute() {
    const Route* point = CurrentRoutePoint();
    if (!point) return false;
    checkOnRoute = point->location == ActiveScene().name;
    return checkOnRoute;
}

// After the end there is no current point. A replay location is then given only once the last
// dialog has had its turn; until then the answer is empty.
std::string AppController::GetLocationOnRoute() {
    if (const Route* point = CurrentRoutePoint()) return point->location;
    return hasRoute && Prefs().HasKey(keys::kIsLastDialogShown) ? GetReplayLocation() : "";
}

std::string AppController::GetNextNotBridgeLocation(int shift) {
    if (!hasRoute) return "";
    // The search starts `shift` points from the current one, never before the first, and runs to
    // the end of the route.
    for (int index = std::max(CurrentStepIndex() + shift, 0); index < RouteLength(); ++index) {
        if (AwaitsEntry(route[index].location)) return route[index].location;
    }
    return "";
}

// True only when this call did the marking, not when the location was entered before.
bool AppController::MarkRouteLocationEntered() {
    const Route* point = CurrentRoutePoint();
    if (!point || !AwaitsEntry(point->location)) return false;
    MarkLocationEntered(point->location);
    return true;
}

bool AppController::AwaitsEntry(std::string_view location) const {
    return ShowEndscreen(location) && !IsLocationEntered(location);
}

}  // namespace gp
