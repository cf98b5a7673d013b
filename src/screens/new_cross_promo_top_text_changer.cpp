#include "screens/new_cross_promo_top_text_changer.h"

#include "core/help_functions.h"
#include "platform/world/schema.h"
#include "screens/caption.h"
#include "screens/cover_flow_scroll.h"
#include "screens/setup_gallery_manager.h"

namespace gp {

REGISTER_COMPONENT(NewCrossPromoTopTextChanger);

void NewCrossPromoTopTextChanger::OnStart() {
    currentScrollScript = FindComponent<CoverFlowScroll>("SelectLevelScrollView");
}

void NewCrossPromoTopTextChanger::Update() {
    const Ref<SetupGalleryManager> gallery =
        currentScrollScript ? currentScrollScript->Get<SetupGalleryManager>() : nullptr;
    if (!gallery) return;
    // Not the promoted list itself: a listed game without an entry would put every later name one place off.
    const std::vector<std::string>& galleryGameIDs = gallery->ShownGames();
    const int centred = currentScrollScript->minDistanceButtonIndex;
    if (centred == currentGameIndex || centred < 0 || centred >= std::ssize(galleryGameIDs)) return;
    currentGameIndex = centred;
    SetCaption(Object(), HelpFunctions::GetCurrentGameName(galleryGameIDs[centred]));
}

}  // namespace gp
