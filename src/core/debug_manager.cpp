/*
 * Runs the debug panel, which stays only in debug builds and on listed test devices. The first
 * instance outlives scene changes and later ones destroy themselves. At start it copies the
 * controller's modes into the toggles and fills the route buttons, then waits for the remote
 * device list before it shows the open button or removes itself. The toggles' handlers write
 * straight back to the controller.
 */
#include "core/debug_manager.h"

#include <algorithm>

#include "core/app_controller.h"
#include "core/caption.h"
#include "core/progress.h"
#include "core/tags_manager.h"
#include "core/vrek_utils.h"
#include "platform/base/strings.h"
#include "platform/services/services.h"
#include "platform/ui/toggle.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

/// Gives the remote list of test devices time to arrive.
constexpr float kCheckDelay = 1;

void SetToggle(const Ref<SceneObject>& holder, bool on) {
    if (const auto toggle = ComponentOf<Toggle>(holder)) toggle->IsOn(on);
}

/// Whole entries only, in any letter case; an empty identifier is on no list.
bool IsListed(std::string_view list, std::string_view id) {
    // Both sides are trimmed and lowered before comparing: " AB1 " matches "ab1", but "ab"
    // doesn't.
    const std::string wanted = ToLower(Trim(id));
    return !wanted.empty() && std::ranges::any_of(Split(ToLower(list), ','),
                                                  [&](const std::string& entry) { return Trim(entry) == wanted; });
}

/// Adds the remote list to the saved one, which only grows, and answers that.
std::string UpdateTestDevices() {
    const auto remote = App().TAGsManager()->getTAGsValue(TAGsManager::feature_ADsTestDeviceIDs);
    std::string saved = Prefs().GetString(keys::kTestDevicesID);
    for (const std::string& id : Split(remote.value_or(""), ',')) {
        // The check runs against the growing list, so an identifier that comes twice in the remote
        // list is added once.
        if (Trim(id).empty() || IsListed(saved, id)) continue;
        // The comma closes each entry, so the next can simply be appended. The empty piece after
        // the last comma matches nothing.
        saved += id + ",";
        Prefs().SetString(keys::kTestDevicesID, saved);
    }
    return saved;
}

}  // namespace

REGISTER_COMPONENT(DebugManager);

void DebugManager::Describe(Schema<DebugManager>& schema) {
    schema.Field("TestDialogMode", &DebugManager::TestDialogMode)
        .Field("ShowAllItemsMode", &DebugManager::ShowAllItemsMode)
        .Field("debugPanel", &DebugManager::debugPanel)
        .Field("closeButton", &DebugManager::closeButton)
        .Field("openButton", &DebugManager::openButton)
        .Field("showButton", &DebugManager::showButton)
        .Field("chooseRoutePanel", &DebugManager::chooseRoutePanel)
        .Field("routes", &DebugManager::routes)
        .Field("routePrefab", &DebugManager::routePrefab)
        .Field("text1", &DebugManager::text1)
        .Field("text2", &DebugManager::text2)
        .HandlerWith("OnTestDialogModeValueChanged", &DebugManager::OnTestDialogModeValueChanged)
        .HandlerWith("OnShowAllItemsModeValueChanged", &DebugManager::OnShowAllItemsModeValueChanged)
        .HandlerWith("CloseOrOpenDebugPanelButton", &DebugManager::CloseOrOpenDebugPanelButton)
        .Handler("HideOrShowRoutePanel", &DebugManager::HideOrShowRoutePanel);
}

void DebugManager::OnStart() {
    // A scene that holds this object brings a new copy each time it loads; only the first may
    // stay.
    if (first) return Object().Destroy();
    first = this;
    // A debug build shows the panel in any case. CheckDevice() can only raise this flag, never
    // lower it.
    showPanel = AppController::isDebugBuild;
    SetActive(text1, showPanel);
    Object().KeepAcrossScenes();
    SetToggle(TestDialogMode, App().isTestDialogMode);
    SetToggle(ShowAllItemsMode, App().showAllItemsMode);
    androidMD5ID = GetServices().device->Identifier();
    VrekUtils::VrekDebugOut("Android MD5 ID = " + androidMD5ID);
    FillRouteButtons();
    StartTask(CheckDevice());
}

void DebugManager::FillRouteButtons() {
    const std::vector<Route>& route = App().route;
    // Copies are added beside the last button until there is one for each point: 12 points and 5
    // buttons give 7 copies. Without a last button or a prefab the loop ends, and the surplus
    // points get no button.
    while (routes.size() < route.size() && !routes.empty() && routes.back() && routePrefab) {
        routes.push_back(Instantiate(routePrefab, routes.back()->Parent()));
    }
    // Bounded by the shorter list; buttons beyond the route are left as the scene has them.
    for (std::size_t index = 0; index < std::min(route.size(), routes.size()); ++index) {
        const Ref<SceneObject>& button = routes[index];
        if (!button) continue;
        button->SetActive(true);
        button->Name(route[index].step);
        SetLabel(button, route[index].step);
    }
}

Task DebugManager::CheckDevice() {
    co_await Seconds(kCheckDelay);
    // The saved list is what counts, so a device listed once stays a test device even if the
    // remote list is empty later.
    if (IsListed(UpdateTestDevices(), androidMD5ID)) {
        SetActive(text2, true);
        SetLabel(text2, "Девайс есть в списке тестовых");
        showPanel = true;
    }
    if (showPanel) {
        SetActive(openButton, true);
    } else {
        // Neither a debug build nor a listed device, so the whole object goes, not just the
        // button.
        Object().Destroy();
    }
}

void DebugManager::OnTestDialogModeValueChanged(bool on) {
    App().isTestDialogMode = on;
}

void DebugManager::OnShowAllItemsModeValueChanged(bool on) {
    App().showAllItemsMode = on;
}

void DebugManager::CloseOrOpenDebugPanelButton(bool open) {
    SetActive(closeButton, open);
    SetActive(debugPanel, open);
    SetActive(openButton, !open);
    // Closing the panel folds the route list up too, through the toggle, so that its flag and the
    // button's label stay in step.
    if (!open && !isRoutePanelHidden) HideOrShowRoutePanel();
}

void DebugManager::HideOrShowRoutePanel() {
    isRoutePanelHidden = !isRoutePanelHidden;
    SetActive(chooseRoutePanel, !isRoutePanelHidden);
    SetLabel(showButton, isRoutePanelHidden ? "Show Route" : "Hide Route");
}

}  // namespace gp
