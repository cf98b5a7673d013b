/*
 * Keeps a text showing the name of the game in the middle of a carousel, checking every frame but
 * writing only when another game takes the middle.
 */
#include "screens/new_cross_promo_top_text_changer.h"

#include "core/help_functions.h"
#include "core/language_controller.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "screens/cover_flow_scroll.h"
#include "screens/setup_gallery_manager.h"

namespace gp {

REGISTER_COMPONENT(NewCrossPromoTopTextChanger);

void NewCrossPromoTopTextChanger::OnStart() {
    currentScrollScript = FindComponent<CoverFlowScroll>("SelectLevelScrollView");
    textField = Get<Text>();
}

void NewCrossPromoTopTextChanger::Update() {
    const auto gallery = currentScrollScript ? currentScrollScript->Get<SetupGalleryManager>() : nullptr;
    if (!gallery || !textField) return;
    // Asked again each frame until the gallery has games to give, then kept; later changes to its
    // list aren't picked up.
    if (galleryGameIDs.empty()) galleryGameIDs = gallery->ShownGames();
    const int centred = currentScrollScript->minDistanceButtonIndex;
    // With five games, indices 0 to 4 pass; -1 or 5 leaves the last name standing. An empty list
    // lets nothing through.
    if (centred == currentGameIndex || centred < 0 || centred >= std::ssize(galleryGameIDs)) return;
    currentGameIndex = centred;
    textField->text = Localized(HelpFunctions::GetCurrentGameName(galleryGameIDs[centred]));
}

}  // namespace gp
