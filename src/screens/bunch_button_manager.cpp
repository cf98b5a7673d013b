#include "screens/bunch_button_manager.h"

#include "core/app_controller.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "platform/world/schema.h"
#include "screens/bunch_panel_manager.h"
#include "screens/map_zoom.h"
#include "screens/select_level.h"

namespace gp {
namespace {

/// Of a button's width.
constexpr float kMargin = 0.25f;
/// Further out than any button, so that the box is empty until the first one is taken in.
constexpr float kBeyondMap = 10000;

}  // namespace

REGISTER_COMPONENT(BunchButtonManager);

void BunchButtonManager::Describe(Schema<BunchButtonManager>& schema) {
    schema.Field("bunchName", &BunchButtonManager::bunchName)
        .Field("itemsList", &BunchButtonManager::itemsList)
        .Field("bunchPanel", &BunchButtonManager::bunchPanel)
        .Field("currentLocationPointer", &BunchButtonManager::currentLocationPointer)
        .Handler("OpenBunch", &BunchButtonManager::OpenBunch);
}

// The buttons can be found only now: they switch themselves off when they start.
void BunchButtonManager::OnCreate() {
    for (const std::string& name : Split(itemsList, ',')) {
        if (const Ref<SelectLevel> button = FindComponent<SelectLevel>(name)) itemsButtonsList.push_back(button);
    }
    UpdateState();
}

void BunchButtonManager::UpdateState() {
    if (bunchPanel) bunchPanel->CloseBunch();
    const Route* point = App().CurrentRoutePoint();
    SetActive(currentLocationPointer, point && Contains(itemsList, point->location));
}

void BunchButtonManager::OpenBunch() {
    std::erase_if(itemsButtonsList, [](const Ref<SelectLevel>& button) { return !button; });
    if (itemsButtonsList.empty() || !bunchPanel) return;
    const Box box = BoxOfItems();
    if (box.IsEmpty()) return;
    MapZoom::CenterOn(Object());

    // The panel is this button enlarged, so it keeps the button's proportions.
    const float aspect = Rect().Width() / Rect().Height();
    const Vec2 needed = box.Size();
    const Vec2 size =
        aspect > needed.x / needed.y ? Vec2{aspect * needed.y, needed.y} : Vec2{needed.x, needed.x / aspect};
    const Ref<Image> image = Get<Image>();
    bunchPanel->Object().SetActive(true);
    bunchPanel->SetBunch(itemsButtonsList, image ? image->sprite : Sprite{}, size, box.Center());
}

Box BunchButtonManager::BoxOfItems() const {
    Box box{Vec2{kBeyondMap}, Vec2{-kBeyondMap}};
    for (const Ref<SelectLevel>& button : itemsButtonsList) {
        if (button->levelIsHidden) continue;
        const Rectangle& rect = button->Rect();
        box.min = glm::min(box.min, rect.AnchoredPosition() - rect.Size() * 0.5f);
        box.max = glm::max(box.max, rect.AnchoredPosition() + rect.Size() * 0.5f);
    }
    const float margin = itemsButtonsList.front()->Rect().Width() * kMargin;
    return {box.min - margin, box.max + margin};
}

}  // namespace gp
