/*
 * Fills a gallery with the promoted games, reusing the scene's ready-made entries and creating
 * others from a prefab. Each time the gallery is enabled Fill() starts, until one run gets past
 * its wait for the remote values; it then takes an entry for each game from GetGame(), shows it
 * and switches off the entries left over. Pictures may arrive later, so they are queued by
 * AwaitPicture() and put in place by LateUpdate().
 */
#include "screens/setup_gallery_manager.h"

#include "core/app_controller.h"
#include "core/caption.h"
#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "core/tags_manager.h"
#include "platform/base/lists.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "screens/cover_flow_scroll.h"
#include "screens/new_cross_promo_manager.h"

namespace gp {
namespace {

/// The remote values are asked for once, at start-up, so their time runs from then: a gallery that is opened later
/// has nothing to wait for.
constexpr double kRemoteValuesPatience = 5;
constexpr float kCheckInterval = 0.5f;
constexpr float kTabletFontScale = 0.75f;

/// A grid that outgrows its view would otherwise open at its middle.
void ScrollToFirstGame(ScrollView& view) {
    const auto grid = ComponentOf<GridLayout>(view.content);
    if (!grid) return;
    // The grid has to be laid out before the position is set, since a normalized position depends
    // on the content's size. {0, 1} is the top left.
    grid->Arrange();
    view.NormalizedPosition({0, 1});
}

}  // namespace

REGISTER_COMPONENT(SetupGalleryManager);

void SetupGalleryManager::Describe(Schema<SetupGalleryManager>& schema) {
    schema.Field("galleryGames", &SetupGalleryManager::galleryGames)
        .Field("crossPromoPrefab", &SetupGalleryManager::crossPromoPrefab);
}

void SetupGalleryManager::OnCreate() {
    // Taken before AddGame() appends to the list, so that GetGame() can tell ready-made entries
    // from those made here.
    readyMadeCount = galleryGames.size();
}

// Ahead of the filling, so that a name already on screen does not change its size then.
void SetupGalleryManager::OnStart() {
    // Stops at the ready-made ones: AddGame() sizes its own entries, and a second pass would
    // shrink a name twice.
    for (std::size_t position = 0; position < readyMadeCount; ++position) SizeName(galleryGames[position]);
}

// Closing the gallery ends the task, so each opening tries again.
void SetupGalleryManager::OnEnable() {
    if (!isFilled) StartTask(Fill());
}

Task SetupGalleryManager::Fill() {
    // Lets the entries be created and the panel lay itself out first.
    co_await EndOfFrame();
    while (!App().TAGsManager()->isConfigFetched && GetClock().now < kRemoteValuesPatience) {
        co_await Seconds(kCheckInterval);
    }
    // Set only after the wait, so a gallery closed during it starts over at the next opening.
    // There is no further wait below, so the filling runs through in one go.
    isFilled = true;
    // Copied before the loop, so entries that AddGame() appends are not in it and can't be
    // switched off below.
    Objects unlisted = galleryGames;
    for (const std::string& id : App().TAGsManager()->PromotedList()) {
        // A game listed twice gets one entry.
        if (Holds(shownGames, id)) continue;
        const Ref<SceneObject> entry = GetGame(id);
        if (!entry) continue;
        Show(entry, id);
        std::erase(unlisted, entry);
    }
    for (const Ref<SceneObject>& entry : unlisted) SetActive(entry, false);
    if (const Ref<ScrollView> view = Get<ScrollView>()) ScrollToFirstGame(*view);
}

void SetupGalleryManager::Show(const Ref<SceneObject>& entry, const std::string& gameID) {
    shownGames.push_back(gameID);
    entry->SetActive(true);
    if (const Ref<CoverFlowScroll> carousel = Get<CoverFlowScroll>()) {
        carousel->buttonsArray.push_back(entry);
        // Each entry goes in front of its siblings, so games A, B, C end up as children C, B, A,
        // while buttonsArray keeps A, B, C.
        entry->SiblingIndex(0);
        return;
    }
    SetCaption(entry, HelpFunctions::GetCurrentGameName(gameID));
    entry->BringToFront();
}

void SetupGalleryManager::SizeName(const Ref<SceneObject>& entry) const {
    const Ref<Text> name = entry ? entry->GetInChildren<Text>(Among::All) : nullptr;
    if (!name || !App().GUIParameters()->isTablet || Get<CoverFlowScroll>()) return;
    // The result is cut to a whole number: 30 becomes 22.
    for (int* size : {&name->fontSize, &name->maxSize}) {
        *size = TruncateToInt(static_cast<float>(*size) * kTabletFontScale);
    }
}

Ref<SceneObject> SetupGalleryManager::GetGame(const std::string& gameID) {
    const BuiltInGame* game = App().TAGsManager()->GetBuiltInGame(gameID);
    if (!game || !game->entry) return AddGame(gameID);
    const auto position = static_cast<std::size_t>(*game->entry);
    // An entry number beyond the ready-made ones gives null, and Fill() then skips the game
    // without making a new entry.
    const Ref<SceneObject> entry = position < readyMadeCount ? galleryGames[position] : nullptr;
    if (entry) AwaitPicture(entry, gameID);
    return entry;
}

Ref<SceneObject> SetupGalleryManager::AddGame(const std::string& gameID) {
    const Ref<ScrollView> view = Get<ScrollView>();
    if (!view || !crossPromoPrefab || !App().TAGsManager()->GetCrossPromoGame(gameID)) return nullptr;
    const Ref<SceneObject> entry = Instantiate(crossPromoPrefab, view->content);
    galleryGames.push_back(entry);
    SizeName(entry);

    const auto button = entry->GetInChildren<Button>();
    const auto manager = entry->GetInChildren<NewCrossPromoManager>();
    if (button && manager) {
        // The handler holds its own copy of the id, because it runs long after this call has
        // returned.
        button->onClick.Subscribe(*manager, [manager, gameID] { manager->PressPromoButton(gameID); });
    }
    AwaitPicture(entry, gameID);
    return entry;
}

void SetupGalleryManager::AwaitPicture(const Ref<SceneObject>& entry, const std::string& gameID) {
    const auto game = App().TAGsManager()->GetCrossPromoGame(gameID);
    if (!game) return;
    // On the start screen the start picture goes on the button's object; elsewhere, or when the
    // game has none, the gallery picture goes on the entry itself.
    if (HelpFunctions::IsPreMenu() && !game->StartCrosspromoImage.empty()) {
        if (const auto button = entry->GetInChildren<Button>()) {
            awaitedPictures.push_back({button->Object(), game, PromoPicture::Start});
        }
    } else if (!game->GalleryCrosspromoImage.empty()) {
        awaitedPictures.push_back({entry, game, PromoPicture::Gallery});
    }
}

void SetupGalleryManager::LateUpdate() {
    std::erase_if(awaitedPictures, [](const AwaitedPicture& awaited) {
        const Sprite& picture = awaited.game->SpriteOf(awaited.kind);
        // Stays queued and is looked at again next frame. Once the picture is there the item is
        // dropped, even if its holder has no Image to show it.
        if (!picture) return false;
        if (const auto image = ComponentOf<Image>(awaited.holder)) image->sprite = picture;
        return true;
    });
}

}  // namespace gp
