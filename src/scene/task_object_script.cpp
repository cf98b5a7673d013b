/*
 * Drives one entry's label, strike animation and highlight. Creation resolves the scene references
 * into components and starts the entry unhighlighted; afterwards the owner fills the public fields
 * and calls UpdateText(), since changing them does not refresh the label. A tap on the entry is
 * passed on to the buttons panel by `ItemName`.
 */
#include "scene/task_object_script.h"

#include <fmt/core.h>

#include "core/language_controller.h"
#include "core/vrek_utils.h"
#include "hud/game_buttons_panel.h"
#include "platform/base/strings.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "rules/game_logic_find_pair.h"
#include "rules/object_lists.h"

namespace gp {
namespace {

constexpr const char* kPairsPattern = "%d pairs of %@";

/// Up to here each count has a pattern of its own, for languages whose noun changes with the number.
constexpr int kLastSpeltPairs = 4;
/// Up to here a translation may leave the number out.
constexpr int kLastUnnumberedPairs = 5;

// Six objects are three pairs and look up "3 pairs of %@"; ten are five pairs and use the general
// pattern.
std::string PairsText(const std::string& name, int objects) {
    const int pairs = objects / 2;
    const std::string number = std::to_string(pairs);
    std::string pattern = Localized(pairs <= kLastSpeltPairs ? number + " pairs of %@" : kPairsPattern);
    // A translation that lost the name, or the number above five pairs, gives way to the
    // untranslated pattern.
    if (!Contains(pattern, "%@") || (pairs > kLastUnnumberedPairs && !Contains(pattern, "%d"))) pattern = kPairsPattern;
    // The number goes in first, so a "%d" inside the name itself stays as it is.
    return ReplaceAll(ReplaceAll(pattern, "%d", number), "%@", name);
}

}  // namespace

REGISTER_COMPONENT(TaskObjectScript);

void TaskObjectScript::Describe(Schema<TaskObjectScript>& schema) {
    schema.Field("TextObject", &TaskObjectScript::TextObject)
        .Field("ButtonObject", &TaskObjectScript::ButtonObject)
        .Field("HighlightObject", &TaskObjectScript::HighlightObject)
        .Field("ImageScript", &TaskObjectScript::ImageScript)
        .Field("SmallImageScript", &TaskObjectScript::SmallImageScript)
        .Handler("TaskTextPressed", &TaskObjectScript::TaskTextPressed);
}

void TaskObjectScript::OnCreate() {
    if (TextObject) TextScript = TextObject->Get<Text>();
    if (ButtonObject) ButtonScript = ButtonObject->Get<Button>();
    if (ButtonScript) ButtonScript->Enabled(true);
    HighlightImageScript = ComponentsOf<Image>(HighlightObject);
    // Needs the button and the highlight images resolved above, or they would keep the state that
    // the scene gave them.
    SetHighlighted(false);
}

void TaskObjectScript::UpdateText() {
    if (!TextScript) return;
    if (GameLogicFindPair::Instance) {
        TextScript->text = PairsText(BaseText, Count);
    } else {
        // A single object shows the bare name, three show "name x 3".
        TextScript->text = Count < 2 ? BaseText : fmt::format("{} x {}", BaseText, Count);
    }
}

void TaskObjectScript::StrikeOut() {
    // The label is not refreshed, so the strike plays over the text as it last stood.
    Count = 0;
    IsPicked = true;
    const Ref<SceneObject> shown = isImage && ImageScript ? Ref<SceneObject>(ImageScript->Object()) : TextObject;
    if (const auto animator = ComponentOf<Animator>(shown)) animator->SetTrigger("Play");
}

void TaskObjectScript::SetHighlighted(bool isHighlighted) {
    for (const Ref<Image>& image : HighlightImageScript) image->Enabled(isHighlighted);
    if (ButtonScript) ButtonScript->interactable = isHighlighted;
    // The contour and its smaller version are switched in opposition, so one of them shows at a
    // time.
    if (ImageScript) ImageScript->Enabled(!isHighlighted);
    if (SmallImageScript) SmallImageScript->Enabled(isHighlighted);
}

void TaskObjectScript::TaskTextPressed() {
    VrekUtils::VrekDebugOut("KESTRUNE TaskObjectScript : TaskTextPressed - " + ItemName);
    if (GameButtonsPanel::Instance) GameButtonsPanel::Instance->textItemClick(ItemName);
}

}  // namespace gp
