#pragma once

#include <string>
#include <vector>

#include "platform/world/component.h"

namespace gp {

class Button;
class Image;
class Text;

/// One entry of the task panel: a word or a contour, with its count and its highlight.
class TaskObjectScript : public Component {
public:
    static void Describe(Schema<TaskObjectScript>& schema);

    /// Refreshes the label from `BaseText` and `Count`.
    void UpdateText();
    /// Counts the entry out and plays the strike over its word or contour.
    void StrikeOut();
    /// A highlighted entry can be tapped for a preview of its object.
    void SetHighlighted(bool isHighlighted);
    void TaskTextPressed();

    std::string ItemName;
    /// The name as it is shown.
    std::string BaseText;
    /// Objects still to find; a pair counts two.
    int Count = 1;
    /// Struck out, and waiting for its removal.
    bool IsPicked = false;
    bool isImage = false;
    Ref<SceneObject> TextObject;
    Ref<Text> TextScript;
    /// The contour, and the smaller one that replaces it while highlighted.
    Ref<Image> ImageScript;
    Ref<Image> SmallImageScript;

private:
    void OnCreate() override;

    Ref<SceneObject> ButtonObject;
    Ref<Button> ButtonScript;
    Objects HighlightObject;
    std::vector<Ref<Image>> HighlightImageScript;
};

}  // namespace gp
