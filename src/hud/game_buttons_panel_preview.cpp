// The preview: pick an entry of the task panel and see its object's picture.

#include <algorithm>

#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "hud/game_buttons_panel.h"
#include "hud/hint_info_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rules/game_logic_find_pair.h"
#include "scene/place_keys_controller.h"
#include "scene/text_panel_worker.h"

namespace gp {
namespace {

/// No picture, or one of the blanks that an image may hold until it is given one.
bool IsPlaceholder(const Sprite& sprite) {
    // The null test comes first, so the name is asked only of a sprite that exists.
    return !sprite || sprite.Name() == "UISprite" || sprite.Name() == "Background";
}

/// Enlarges small pictures and shrinks large ones.
float PreviewFactor(Vec2 size) {
    // The shorter side is tested first, so a picture of 50 by 1200 is doubled and not shrunk.
    // Other cases: 80 by 300 gives 1.5, 200 by 1200 gives 0.3, 200 by 800 gives 0.5, and 300 by
    // 300 stays as it is.
    const auto [shorter, longer] = std::minmax(size.x, size.y);
    if (shorter < 60) return 2;
    if (shorter < 100) return 1.5f;
    if (longer > 1000) return 0.3f;
    if (longer > 600) return 0.5f;
    return 1;
}

}  // namespace

void GameButtonsPanel::OnButtonClickScope() {
    CloseMenuIfNeeded();
    Audio().PlayMenuButton();
    // In the other modes the press still closes the drawer and makes its sound, but opens no
    // preview.
    if (hintsType != HintsType::find) return;

    // With isNullItems set, no entry is picked: the first special item is shown directly.
    // Otherwise the button switches the highlighting on and off, and the picture follows from
    // textItemClick.
    if (GameLogicFind::Instance->isNullItems) {
        CheckSpecialItems();
    } else if (lightItem) {
        LightItem(false);
    } else {
        LightItem(true);
        const Ref<HintInfoManager> tutorial = Tutorial();
        if (tutorial && tutorial->isPhotoHintFirstInfoEnabled) tutorial->ShowSecondPhotoHint();
    }
}

void GameButtonsPanel::LightItem(bool value) {
    lightItem = value;
    Ref<GameLogicFind> mode = GameLogicFind::Instance;
    // Falls back to the pair mode, which is a kind of the find mode and has the same task panel.
    if (!mode) mode = GameLogicFindPair::Instance;
    if (mode && mode->TextPanel) mode->Panel().HighlightWords(value);
}

void GameButtonsPanel::RemoveWordsHighlightingIfNeeded() {
    if (lightItem) LightItem(false);
    // Closed in any case, since a picture can be open after the highlighting has ended:
    // textItemClick switches that off before it shows one.
    CloseLight();
}

void GameButtonsPanel::CloseLight() {
    SetActive(photoHintBG, false);
}

void GameButtonsPanel::textItemClick(const std::string& itemName) {
    LightItem(false);
    if (!GameLogicFind::Instance) return;
    // The sprite is set before SetPhotoHint, which looks at it to decide whether there is anything
    // to show.
    photoHintImage->sprite = GameLogicFind::Instance->GetSpriteFromSelectedItemsByItemName(itemName);
    SetPhotoHint();
}

Ref<SceneObject> GameButtonsPanel::FirstSpecialItem(const GameLogicFind& mode) {
    for (const Ref<SceneObject>& item : mode.activatedItems) {
        // Places for keys are also among the activated items, but they are not things to be found,
        // so they are passed over.
        if (item && !item->Get<PlaceKeysController>()) return item;
    }
    return nullptr;
}

void GameButtonsPanel::CheckSpecialItems() {
    const GameLogicFind& mode = *GameLogicFind::Instance;
    if (mode.activatedItems.empty()) return;
    const Ref<SceneObject> item = FirstSpecialItem(mode);
    if (const auto picture = ComponentOf<Image>(item)) photoHintImage->sprite = picture->sprite;
    SetPhotoHint();
}

void GameButtonsPanel::SetPhotoHint() {
    // Leaves before countScope is raised, so a missing picture does not count as a preview.
    if (IsPlaceholder(photoHintImage->sprite)) return;
    ++countScope;
    SetActive(photoHintBG, true);

    const Ref<HintInfoManager> tutorial = Tutorial();
    // The preview that completes the tutorial closes its bubble and lets the tutorial go on to
    // hints. The counter's text is rewritten only for other previews.
    if (tutorial && tutorial->isPhotoHintSecondInfoEnabled) {
        tutorial->isPhotoHintSecondInfoEnabled = false;
        tutorial->CloseTabHelper("SecondPhotoHint", 0);
        tutorial->readyToShowHint = true;
    } else if (const Ref<Text> counter = GameLogicFind::Instance->scope) {
        counter->text = HelpFunctions::GetScopeString(HelpFunctions::kUnlimited);
    }

    // Has to come first, because the factor multiplies the current size; otherwise it would build
    // on the size left by the last preview. A native 80 by 300 becomes 120 by 450.
    photoHintImage->SetNativeSize();
    Rectangle& picture = photoHintImage->Rect();
    picture.Size(picture.Size() * PreviewFactor(picture.Size()));
}

}  // namespace gp
