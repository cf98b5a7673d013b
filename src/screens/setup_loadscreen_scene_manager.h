#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/xml.h"
#include "platform/world/component.h"
#include "platform/world/template.h"
#include "screens/story_layout.h"

namespace gp {

class LoadSceneAnimationController;

/// Builds a story screen: chooses a script, sets up the canvas for it, makes one object for each `object` element and
/// hands them to the player on the same object. The object's parent carries the canvas, and is what gets hidden.
class SetupLoadscreenSceneManager : public Component {
public:
    enum class Kind { Picture, Caption, PictureWithCaption, NamePicture, Animation };

    static void Describe(Schema<SetupLoadscreenSceneManager>& schema);

    /// Plays the script at `filepath`, or the one that is due here when that is empty.
    void SetupLoadscreen();
    /// Lets the level begin without a story.
    void EndPrescript();
    /// Builds one object of the script. Throws StoryError, and then leaves no object behind.
    Ref<SceneObject> CreateNewImageAndText(const XmlElement& currentXmlNode, Kind type, int index);
    /// Has the canvas follow the screen's width or its height, whichever keeps a box of this shape in view.
    void SetCanvasSize(float thisWidth, float thisHeight);

    /// The path of the pre-script of the location `levelToLoad`; "" after EndPrescript() when it has none.
    std::string GetFilepathPrescriptInScene();
    /// The path of the current route step's message, or "".
    static std::string GetFilepathPrescriptInMap();
    /// An attribute of the `vars` element of the level file, if the choice has read one; else "".
    std::string GetScriptVar(std::string_view param) const;
    /// The script in force brings a box of its own, which the canvas is fitted to.
    bool HasOwnBox() const { return designSize.has_value(); }
    /// Gives the placed objects their boxes in the rectangle as it is now.
    void FitPlacedObjects();

    /// Empty again after every run.
    std::string filepath;
    /// Where pictures are looked for besides "Images/": the level's folder with a "/" after it.
    std::string folderName;
    /// A rule has started a script on this panel, and waits for its end.
    bool isScript = false;

private:
    /// The canvas and the rectangle as the scene gives them, for scripts without a size of their own.
    struct SceneSettings {
        Vec2 referenceSize;
        float match;
        Box anchors;
        Vec2 pivot;
        Box offsets;
    };

    struct PlacedObject {
        Ref<SceneObject> object;
        StoryLayout layout;
    };

    void OnStart() override;
    void Play(const XmlDocument& script);
    void PlayNothing();
    void StartPlayer();
    void LogFailure(const XmlElement& element, std::string_view reason) const;

    std::string ChooseScript();
    std::optional<std::string> PrescriptOfLevelFile() const;

    void SetupCanvas(const XmlElement& script);
    void TintBackdrop(const XmlElement& script);
    void FitDesignBox();
    void RestoreSceneSettings();
    void OnScreenSizeChanged();

    Objects BuildObjects(const XmlDocument& script);
    static std::optional<Kind> KindOf(const XmlElement& element);
    void Dress(SceneObject& object, const XmlElement& element, Kind type, const StoryLayout& layout) const;
    const Template& TemplateFor(Kind type) const;
    std::string PicturePath(const XmlElement& element) const;
    std::string CaptionKey(const XmlElement& element) const;

    Ref<SceneObject> backgroundPanel;
    Template imagePrefab;
    Template textPrefab;
    Template imageWithTextPrefab;
    Template nameImagePrefab;

    Ref<LoadSceneAnimationController> animationController;
    std::string eventName;
    XmlDocument xmlDocScene;
    /// As the script gives it.
    std::optional<Vec2> designSize;
    bool cinematic = false;
    /// Kept while a script's own size is in force.
    std::optional<SceneSettings> sceneSettings;
    std::vector<PlacedObject> placedObjects;
    bool hasRun = false;
};

}  // namespace gp
