#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"
#include "platform/world/template.h"

namespace gp {

class TaskObjectScript;

/// The task panel: what is left to find, centred on one or two lines, or a message in its place.
/// Its object's origin is the lower-left corner of its parent, whose size it lays out in.
class TextPanelWorker : public Component {
public:
    enum class AddWordResult { NoFreeSpace = -1, Ignored = 0, WasAdded = 1 };

    static void Describe(Schema<TextPanelWorker>& schema);

    /// Measures the panel and sizes its entries; for every layout of the bar.
    void InitTextPanelWorker();
    /// A name that has an entry, struck out or not, is ignored. Call ArrangeWords() afterwards.
    AddWordResult TryAddWord(const std::string& itemName, const std::string& word, int count);
    void ArrangeWords();
    void ResizeText(SceneObject& word, const TaskObjectScript& script) const;
    /// Shows the localized message in place of the entries, or the entries again.
    void DisplayText(bool enable, const std::string& text);
    Ref<SceneObject> GetElementWithName(std::string_view itemName, bool ignorePickedItems) const;
    /// Removes an entry without re-arranging the others.
    void RemoveComponent(Ref<SceneObject> component);
    void HighlightWords(bool isHighlighted);
    /// Struck entries count until they are removed.
    int WordsCount() const { return static_cast<int>(wordsList.size()); }

private:
    int WordSize() const;
    Vec2 SampleWordSize() const;
    Sprite ContourOf(const std::string& itemName) const;
    Ref<TaskObjectScript> MakeEntry(const std::string& itemName, const std::string& word, int count) const;
    bool HasRoomFor(const TaskObjectScript& entry) const;
    void RecalculateParams();
    /// The summed widths of the shown entries from `first` up to, but without, `end`.
    float GetWordsLength(std::size_t first, std::size_t end) const;
    float GetWordsLengthInList() const { return GetWordsLength(0, wordsList.size()); }
    /// The same with the gaps between them.
    float LineLength(std::size_t first, std::size_t end) const;
    /// Answers where the next entry would start.
    float PlaceLine(std::size_t first, std::size_t end, float y);
    void AddDelimiter(Vec2 position);
    void RemoveAllDelimiters();

    Template textPrefab;
    Template imagePrefab;
    Template delimiterPrefab;
    Objects wordsList;
    Objects delimitersList;
    Vec2 textPanelSize{0};
    /// The middle of a lone line, and of each of two.
    float ySingleLine = 0;
    float yFirstLine = 0;
    float ySecondLine = 0;
    /// Lines in use.
    int actualStringsCount = 0;
    /// Meaningful only while there are two lines.
    std::size_t indexOfFirstWordOnSecondString = 0;
    bool wordsIsHighlighted = false;
    std::string levelFolderName;
};

}  // namespace gp
