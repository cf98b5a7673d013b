/*
 * Builds the entries of the task panel, decides whether another one fits and lays them out with
 * delimiters between words. InitTextPanelWorker() comes first, because sizes, gaps and line
 * heights all derive from the measured parent. TryAddWord() recounts the lines, creates an entry
 * and keeps it only if there is room; ArrangeWords() then recounts and positions everything.
 * Hidden entries have no width, so the line count depends on the entries being shown again before
 * it is taken. `wordsList` holds objects that carry a TaskObjectScript, which the loops
 * dereference unchecked.
 */
#include "scene/text_panel_worker.h"

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/game_settings.h"
#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "rules/game_logic_find.h"
#include "scene/task_object_script.h"

namespace gp {
namespace {

constexpr int kSmallestMessageSize = 10;
/// Of a line's height. On a small phone larger words would run into each other and off the screen.
constexpr float kLargestWordShare = 0.9f;

bool IsPictureLevel() {
    return GameLogicFind::Instance && GameLogicFind::Instance->isFindImage;
}

/// The gap between entries.
float Spacing() {
    return GUIParameters::Instance->textMinHorizontalSpacing;
}

float ShownWidth(const Ref<SceneObject>& entry) {
    return IsActive(entry) ? entry->Rect().Width() : 0;
}

/// Hidden first, since an object lasts until the end of the frame and would still be found by its name.
void Discard(const Ref<SceneObject>& object) {
    if (!object) return;
    object->SetActive(false);
    object->Destroy();
}

/// Null when the template lacks what such an entry shows.
Ref<TaskObjectScript> InstantiateEntry(const Template& prefab, bool isImage) {
    const Ref<SceneObject> object = Instantiate(prefab);
    const Ref<TaskObjectScript> entry = object ? object->Get<TaskObjectScript>() : nullptr;
    // A picture entry needs both of its images and a word entry its label; later code uses them
    // without a check.
    if (entry && (isImage ? entry->ImageScript && entry->SmallImageScript : static_cast<bool>(entry->TextScript))) {
        entry->isImage = isImage;
        return entry;
    }
    Discard(object);
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(TextPanelWorker);

void TextPanelWorker::Describe(Schema<TextPanelWorker>& schema) {
    schema.Field("textPrefab", &TextPanelWorker::textPrefab)
        .Field("imagePrefab", &TextPanelWorker::imagePrefab)
        .Field("delimiterPrefab", &TextPanelWorker::delimiterPrefab);
}

void TextPanelWorker::InitTextPanelWorker() {
    GUIParameters& gui = *GUIParameters::Instance;
    if (const Ref<Text> message = Get<Text>()) {
        // The message shrinks from the panel's text size down to the smallest size until it fits.
        message->fontSize = message->maxSize = gui.TextParams.TaskPanelTextSize;
        message->minSize = kSmallestMessageSize;
        message->bestFit = message->wrap = message->truncate = true;
    }

    // A panel 100 high puts a lone line at 50; the two-line positions are fixed shares of the same
    // height.
    textPanelSize = Object().Parent()->Rect().Size();
    ySingleLine = textPanelSize.y / 2;
    yFirstLine = textPanelSize.y * GameSettings::centerOfFirstStringInPerncent;
    ySecondLine = textPanelSize.y * GameSettings::centerOfSecondStringInPerncent;
    // The sample word gives the vertical gap, and the horizontal one too when no find logic is
    // present.
    const Vec2 sample = SampleWordSize();
    gui.textMinVerticalSpacing = sample.y / 2;
    if (IsPictureLevel()) {
        gui.textMinHorizontalSpacing = textPanelSize.y * GameSettings::imageMinHorizontalSpacingMultiplier;
        // ContourOf() builds its paths from this folder.
        levelFolderName = App().GetFolderNameForLevel(ActiveScene().name);
    } else if (GameLogicFind::Instance) {
        gui.textMinHorizontalSpacing = textPanelSize.y * GameSettings::wordsMinHorizontalSpacingMultiplier;
    } else {
        gui.textMinHorizontalSpacing = sample.x;
    }
    // Existing entries were sized for the old panel, so they are measured again.
    for (const Ref<SceneObject>& word : wordsList) ResizeText(*word, *word->Get<TaskObjectScript>());
}

int TextPanelWorker::WordSize() const {
    // A panel 100 high has lines of 50 and caps the font at 45, even if the settings ask for 60.
    const int fitsALine = TruncateToInt(textPanelSize.y / 2 * kLargestWordShare);
    return std::min(GUIParameters::Instance->TextParams.WordsTextSize, fitsALine);
}

Vec2 TextPanelWorker::SampleWordSize() const {
    const Ref<TaskObjectScript> sample = InstantiateEntry(textPrefab, false);
    if (!sample) return Vec2{0};
    const Ref<Text> label = sample->TextScript;
    label->fontSize = WordSize();
    label->text = "WMW";
    Discard(sample->Object());
    // Destruction waits for the end of the frame, so the label can still be measured after the
    // discard.
    return label->PreferredSize();
}

void TextPanelWorker::ResizeText(SceneObject& word, const TaskObjectScript& script) const {
    if (script.isImage) {
        SetActive(script.TextObject, false);
        // A picture is a square as high as the whole panel, while a word takes half that height,
        // one of two lines.
        word.Rect().Size(Vec2{textPanelSize.y});
    } else {
        script.TextScript->fontSize = WordSize();
        word.Rect().Size({script.TextScript->PreferredSize().x, textPanelSize.y / 2});
    }
}

TextPanelWorker::AddWordResult TextPanelWorker::TryAddWord(const std::string& itemName, const std::string& word,
                                                           int count) {
    // The entries come back first: lines counted while a message hides them would all look empty.
    DisplayText(false, "");
    // HasRoomFor() relies on the line count and the second line's first index, which may be stale
    // after a removal.
    RecalculateParams();
    if (GetElementWithName(itemName, false)) return AddWordResult::Ignored;

    const Ref<TaskObjectScript> entry = MakeEntry(itemName, word, count);
    if (!entry) return AddWordResult::NoFreeSpace;
    if (!HasRoomFor(*entry)) {
        Discard(entry->Object());
        return AddWordResult::NoFreeSpace;
    }
    // Joins the panel only once it is known to fit, so a refused entry never enters the list.
    entry->Object().SetParent(Object(), Keep::Local);
    wordsList.emplace_back(entry->Object());
    return AddWordResult::WasAdded;
}

Sprite TextPanelWorker::ContourOf(const std::string& itemName) const {
    const Ref<SceneObject> item = IsPictureLevel() ? FindObject(itemName) : nullptr;
    const auto picture = item ? HelpFunctions::GetImageName(*item) : std::nullopt;
    // An empty sprite is the signal to fall back to a word: not a picture level, no such object,
    // no image name or no contour file.
    if (!picture) return {};
    const std::string path = fmt::format("Images/{}/{}_contour.png", levelFolderName, *picture);
    return HelpFunctions::CheckForExist(path) ? HelpFunctions::LoadAsset<Sprite>(path) : Sprite{};
}

Ref<TaskObjectScript> TextPanelWorker::MakeEntry(const std::string& itemName, const std::string& word,
                                                 int count) const {
    const Sprite contour = ContourOf(itemName);
    Ref<TaskObjectScript> entry = contour ? InstantiateEntry(imagePrefab, true) : nullptr;
    // Also reached when the picture template lacks one of its images, so the item is still listed
    // by name.
    if (!entry) entry = InstantiateEntry(textPrefab, false);
    if (!entry) return nullptr;
    if (entry->isImage) entry->ImageScript->sprite = entry->SmallImageScript->sprite = contour;
    entry->Object().Name(itemName);
    entry->ItemName = itemName;
    entry->BaseText = word;
    entry->Count = count;
    entry->UpdateText();
    entry->SetHighlighted(wordsIsHighlighted);
    // Comes after UpdateText(), since a word's width is measured from its finished label.
    ResizeText(entry->Object(), *entry);
    return entry;
}

// Tries one line first, then the second. With widths 100 and 120, a gap of 20 and a new word of
// 90, one line needs 220 + 40 + 90 = 350.
bool TextPanelWorker::HasRoomFor(const TaskObjectScript& entry) const {
    const float width =
        entry.isImage ? textPanelSize.y * GameSettings::imageMinHorizontalSpacingMultiplier : entry.Rect().Width();
    const float asOneLine = GetWordsLengthInList() + Spacing() * static_cast<float>(wordsList.size()) + width;
    // The first entry is accepted whatever its width, so an overlong word is not refused forever.
    if (wordsList.empty() || textPanelSize.x > asOneLine) return true;
    if (GUIParameters::Instance->stringsCount != 2 || entry.isImage) return false;
    // The existing entries still fit on one line, so the new one can open the second.
    if (actualStringsCount < 2) return true;
    return textPanelSize.x > LineLength(indexOfFirstWordOnSecondString, wordsList.size()) + Spacing() + width;
}

// Finds where the line breaks. In a panel 300 wide with a gap of 20, widths 120, 100 and 90 add up
// to 120, 240 and 350, so the second line starts at index 2. A line that exactly fills the panel
// already breaks, matching the strict comparison in HasRoomFor().
void TextPanelWorker::RecalculateParams() {
    actualStringsCount = 0;
    if (wordsList.empty()) return;
    textPanelSize = Object().Parent()->Rect().Size();
    float width = ShownWidth(wordsList.front());
    for (std::size_t index = 1; index < wordsList.size(); ++index) {
        if (!IsActive(wordsList[index])) continue;
        width += Spacing() + ShownWidth(wordsList[index]);
        if (width >= textPanelSize.x) {
            actualStringsCount = 2;
            indexOfFirstWordOnSecondString = index;
            return;
        }
    }
    // With every entry hidden the count stays 0 and ArrangeWords() places nothing.
    if (width > 0) actualStringsCount = 1;
}

float TextPanelWorker::GetWordsLength(std::size_t first, std::size_t end) const {
    float length = 0;
    for (std::size_t index = first; index < end; ++index) length += ShownWidth(wordsList[index]);
    return length;
}

float TextPanelWorker::LineLength(std::size_t first, std::size_t end) const {
    // The range must hold at least one entry: the subtraction is unsigned and would wrap on an
    // empty one.
    return GetWordsLength(first, end) + Spacing() * static_cast<float>(end - first - 1);
}

void TextPanelWorker::ArrangeWords() {
    RecalculateParams();
    // Old delimiters go before any are placed, even when no line follows, or they would pile up
    // with each call.
    RemoveAllDelimiters();
    if (actualStringsCount == 0) return;
    // Pictures keep to one line even if their widths were counted as two, as each is as high as
    // the panel.
    if (actualStringsCount == 1 || IsPictureLevel()) {
        PlaceLine(0, wordsList.size(), ySingleLine);
        return;
    }

    const std::size_t second = indexOfFirstWordOnSecondString;
    // Entries are dropped from the end until the second line fits, but its first one stays even if
    // it is too wide alone.
    std::size_t end = wordsList.size();
    while (end - second >= 2 && LineLength(second, end) >= textPanelSize.x) --end;
    PlaceLine(0, second, yFirstLine);
    const float x = PlaceLine(second, end, ySecondLine);
    // What no longer fits waits below the screen.
    for (; end < wordsList.size(); ++end) wordsList[end]->Rect().LocalPosition({x, -textPanelSize.y});
}

float TextPanelWorker::PlaceLine(std::size_t first, std::size_t end, float y) {
    const bool pictures = IsPictureLevel();
    float x = (textPanelSize.x - LineLength(first, end) + (pictures ? Spacing() : 0)) / 2;
    for (std::size_t index = first; index < end; ++index) {
        if (!IsActive(wordsList[index])) continue;
        Rectangle& entry = wordsList[index]->Rect();
        entry.LocalPosition({x, y});
        // The delimiter sits in the middle of the gap, and none follows the last entry of the
        // line.
        if (!pictures && index + 1 < end) AddDelimiter({x + entry.Width() + Spacing() / 2, y});
        x += entry.Width() + Spacing();
    }
    return x;
}

void TextPanelWorker::AddDelimiter(Vec2 position) {
    const Ref<SceneObject> delimiter = Instantiate(delimiterPrefab, Object());
    if (!delimiter) return;
    if (const Ref<Text> text = delimiter->Get<Text>()) {
        delimiter->Rect().Size({text->PreferredSize().x, textPanelSize.y / 2});
    }
    delimiter->Rect().LocalPosition(position);
    delimitersList.push_back(delimiter);
}

void TextPanelWorker::RemoveAllDelimiters() {
    for (const Ref<SceneObject>& delimiter : delimitersList) Discard(delimiter);
    delimitersList.clear();
}

// The message and the entries are switched in opposition. Hiding the message shows every entry,
// including any that was hidden for another reason.
void TextPanelWorker::DisplayText(bool enable, const std::string& text) {
    if (const Ref<Text> message = Get<Text>()) {
        message->Enabled(enable);
        message->text = HelpFunctions::GetMarkedText(text);
    }
    for (const Ref<SceneObject>& word : wordsList) SetActive(word, !enable);
    for (const Ref<SceneObject>& delimiter : delimitersList) SetActive(delimiter, !enable);
}

Ref<SceneObject> TextPanelWorker::GetElementWithName(std::string_view itemName, bool ignorePickedItems) const {
    for (const Ref<SceneObject>& word : wordsList) {
        const TaskObjectScript& entry = *word->Get<TaskObjectScript>();
        if (entry.ItemName == itemName && !(ignorePickedItems && entry.IsPicked)) return word;
    }
    return nullptr;
}

// Taken by value, so the reference outlives the erase even if the caller passed an element of the
// list itself.
void TextPanelWorker::RemoveComponent(Ref<SceneObject> component) {
    std::erase(wordsList, component);
    Discard(component);
}

void TextPanelWorker::HighlightWords(bool isHighlighted) {
    // Remembered for MakeEntry(), which gives entries added later the same state.
    wordsIsHighlighted = isHighlighted;
    for (const Ref<SceneObject>& word : wordsList) {
        if (IsActive(word)) word->Get<TaskObjectScript>()->SetHighlighted(isHighlighted);
    }
}

}  // namespace gp
