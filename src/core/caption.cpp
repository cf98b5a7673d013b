/*
 * Writes given or localized text into the label found through a holder. A null holder, or one
 * without a text, is passed over, so callers needn't check.
 */
#include "core/caption.h"

#include "core/language_controller.h"
#include "platform/ui/text.h"

namespace gp {
namespace {

Ref<Text> LabelOf(const Ref<SceneObject>& holder) {
    return holder ? holder->GetInChildren<Text>(Among::All) : nullptr;
}

}  // namespace

void SetLabel(const Ref<SceneObject>& holder, std::string_view text) {
    if (const Ref<Text> label = LabelOf(holder)) label->text = text;
}

void SetCaption(const Ref<SceneObject>& holder, std::string_view key) {
    if (const Ref<Text> label = LabelOf(holder)) label->text = Localized(key);
}

}  // namespace gp
