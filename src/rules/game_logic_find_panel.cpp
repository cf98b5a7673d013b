// Feeding the task panel.

#include <fmt/core.h>

#include <algorithm>

#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "hud/gui_panel_resizer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rules/game_logic_find.h"
#include "scene/pick_item.h"
#include "scene/tappable.h"
#include "scene/task_object_script.h"
#include "scene/text_panel_worker.h"

namespace gp {
namespace {

using AddWordResult = TextPanelWorker::AddWordResult;

const std::string& TaskName(const SceneObject& item) {
    // Panel entries and counts go by this name, so objects with an equal `itemName` share one
    // entry. An object without a `PickItem` goes by its own name.
    const Ref<PickItem> pick = item.Get<PickItem>();
    return pick ? pick->itemName : item.Name();
}

bool HasTask(const Ref<SceneObject>& item, std::string_view itemName) {
    return item && TaskName(*item) == itemName;
}

const char* NameOf(AddWordResult result) {
    if (result == AddWordResult::WasAdded) return "WasAdded";
    return result == AddWordResult::Ignored ? "Ignored" : "NoFreeSpace";
}

}  // namespace

void GameLogicFind::AddSelectedItemsToTextPanel() {
    VrekUtils::VrekDebugOut("VREK GameLogicFind : AddSelectedItemsToTextPanel");
    // Walks a copy, because `ActivateSelectedItems` erases from `selectedItems` on the way. With
    // three waiting objects named cup, the first visit offers the word with a count of 3; once it
    // is added, all three have moved to `activeItems` and the other two visits count 0.
    for (const Ref<SceneObject>& item : Objects(selectedItems)) {
        if (!item) continue;
        const std::string& name = TaskName(*item);
        if (Panel().TryAddWord(name, TranslateWord(name), GetSelectedItemCount(name)) == AddWordResult::WasAdded) {
            ActivateSelectedItems(name);
        }
    }
    Panel().ArrangeWords();
}

void GameLogicFind::ActivateSelectedItems(const std::string& itemName) {
    VrekUtils::VrekDebugOut("VREK GameLogicFind : ActivateSelectedItems - " + itemName);
    // Runs from the back so that an erase shifts only elements already visited. The signed size
    // lets an empty list start at -1 and skip the loop.
    for (auto index = std::ssize(selectedItems) - 1; index >= 0; --index) {
        if (!HasTask(selectedItems[index], itemName)) continue;
        // Must come before the erase, which drops the element this call reads.
        Activate(selectedItems[index]);
        selectedItems.erase(selectedItems.begin() + index);
    }
}

void GameLogicFind::Activate(const Ref<SceneObject>& item) {
    SetTappable(*item, true);
    activeItems.push_back(item);
}

// Counts objects still waiting for a place in the panel, since activated ones have left
// `selectedItems`.
int GameLogicFind::GetSelectedItemCount(std::string_view itemName) const {
    return static_cast<int>(
        std::ranges::count_if(selectedItems, [&](const Ref<SceneObject>& item) { return HasTask(item, itemName); }));
}

std::string GameLogicFind::TranslateWord(const std::string& name) {
    const std::string word = HelpFunctions::GetMarkedText(name);
    return word.empty() ? name : word;
}

void GameLogicFind::AddItemToTextPanel(const Ref<SceneObject>& item) {
    if (!TextPanel) return;
    const std::string& name = TaskName(*item);
    VrekUtils::VrekDebugOut("VREK GameLogicFind : AddItem " + name);
    // A word already in the panel only gets a higher counter, and its object is activated at once.
    // A new word has to win a place first; if it gets none, the object waits in `selectedItems`.
    if (const Ref<SceneObject> entry = Panel().GetElementWithName(name, true)) {
        VrekUtils::VrekDebugOut(name + " already exist, increase counter");
        TaskObjectScript& script = *entry->Get<TaskObjectScript>();
        ++script.Count;
        script.UpdateText();
        Panel().ResizeText(*entry, script);
        Activate(item);
    } else {
        const AddWordResult result = Panel().TryAddWord(name, TranslateWord(name), 1);
        VrekUtils::VrekDebugOut(fmt::format("{} TryAddWord result = {}", name, NameOf(result)));
        if (result == AddWordResult::WasAdded) {
            Activate(item);
        } else {
            selectedItems.push_back(item);
        }
        if (const auto picture = HelpFunctions::GetImageName(*item)) playedItemsNames.push_back(*picture);
    }
    // Grows whether the object was activated or has to wait.
    ++selectedItemsCount;
    Panel().ArrangeWords();
}

void GameLogicFind::DeactivateItem(const Ref<SceneObject>& item) {
    // Without a panel the lists stay as they are, too.
    if (!TextPanel) return;
    std::erase(activeItems, item);
    if (std::erase(selectedItems, item) > 0) --selectedItemsCount;
    Panel().RemoveComponent(Panel().GetElementWithName(TaskName(*item), false));
    SetTappable(*item, false);
    Panel().ArrangeWords();
}

Sprite GameLogicFind::GetSpriteFromSelectedItemsByItemName(std::string_view itemName) const {
    for (const Ref<SceneObject>& item : activeItems) {
        if (!HasTask(item, itemName)) continue;
        // The first active object of that name decides: if it has no `Image`, the result is an
        // empty sprite and no further object is tried.
        const Ref<Image> image = item->Get<Image>();
        return image ? image->sprite : Sprite{};
    }
    return {};
}

void GameLogicFind::ShowFoundCount(int found) const {
    const Ref<GUIPanelResizer> layout = GUIPanelResizer::Present();
    if (!layout || !IsActive(layout->ItemCountPanel)) return;
    if (const Ref<Text> label = layout->ItemCountPanel->GetInChildren<Text>()) {
        label->text = fmt::format("{}/{}", found, itemsToFind);
    }
}

}  // namespace gp
