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

namespace gp {
namespace {

constexpr const char* kPairsPattern = "%d pairs of %@";

/// Small counts have patterns of their own, for languages whose noun changes with the number.
std::string PairsText(const std::string& name, int objects) {
    const std::string pairs = std::to_string(objects / 2);
    std::string pattern = Localized(objects <= 9 ? pairs + " pairs of %@" : kPairsPattern);
    if (!Contains(pattern, "%@") || (objects > 11 && !Contains(pattern, "%d"))) pattern = kPairsPattern;
    return ReplaceAll(ReplaceAll(pattern, "%d", pairs), "%@", name);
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
    for (const Ref<SceneObject>& highlight : HighlightObject) {
        if (const Ref<Image> image = highlight->Get<Image>()) HighlightImageScript.push_back(image);
    }
    SetHighlighted(false);
}

void TaskObjectScript::UpdateText() {
    if (!TextScript) return;
    if (GameLogicFindPair::Instance) {
        TextScript->text = PairsText(BaseText, Count);
    } else {
        TextScript->text = Count < 2 ? BaseText : fmt::format("{} x {}", BaseText, Count);
    }
}

void TaskObjectScript::StrikeOut() {
    Count = 0;
    IsPicked = true;
    const Ref<SceneObject> shown = isImage && ImageScript ? Ref<SceneObject>(ImageScript->Object()) : TextObject;
    if (const Ref<Animator> animator = shown ? shown->Get<Animator>() : nullptr) animator->SetTrigger("Play");
}

void TaskObjectScript::SetHighlighted(bool isHighlighted) {
    for (const Ref<Image>& image : HighlightImageScript) image->Enabled(isHighlighted);
    if (ButtonScript) ButtonScript->interactable = isHighlighted;
    if (ImageScript) ImageScript->Enabled(!isHighlighted);
    if (SmallImageScript) SmallImageScript->Enabled(isHighlighted);
}

void TaskObjectScript::TaskTextPressed() {
    VrekUtils::VrekDebugOut("KESTRUNE TaskObjectScript : TaskTextPressed - " + ItemName);
    if (GameButtonsPanel::Instance) GameButtonsPanel::Instance->textItemClick(ItemName);
}

}  // namespace gp
