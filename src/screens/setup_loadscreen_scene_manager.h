#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/xml.h"
#include "platform/world/component.h"
#include "platform/world/template.h"

namespace gp {

class AnimatedItemController;
class LoadSceneAnimationController;
struct StoryObject;

/// Builds a story screen: chooses a script, sets up the canvas for it, makes one object for each `object` element and
/// hands them to the player on the same object. The object's parent carries the canvas, and is what gets hidden.
class SetupLoadscreenSceneManager : public Component {
public:
    static void Describe(Schema<SetupLoadscreenSceneManager>& schema);

    /// Plays the script at `filepath`, or the one that is due here when that is empty.
    void SetupLoadscreen();
    /// Lets the level begin without a story.
    void EndPrescript();

    /// The path of the pre-script of the location `levelToLoad`; "" after EndPrescript() when it has none.
    std::string GetFilepathPrescriptInScene();
    /// The path of the current route step's message, or "".
    static std::string GetFilepathPrescriptInMap();
    /// An attribute of the `vars` element of the level file, if the choice has read one; else "".
    std::string GetScriptVar(std::string_view param) const;

    /// Empty again after every run.
    std::string filepath;
    /// Where pictures are looked for besides "Images/": the level's folder with a "/" after it.
    std::string folderName;
    /// A rule has started a script on this panel.
    bool isScript = false;

private:
    void OnStart() override;

    std::string ChooseScript();
    std::optional<std::string> PrescriptOfLevelFile() const;

    void Play(const XmlDocument& script);
    void PlayNothing();
    void SetupCanvas(const XmlElement& script);
    void FitToScreen();
    void SetCanvasSize(float thisWidth, float thisHeight);

    Objects BuildObjects(const XmlDocument& script);
    Ref<SceneObject> CreateNewImageAndText(const XmlElement& currentXmlNode, int index);
    std::string PicturePath(const std::string& value) const;
    std::string CaptionKey(const std::string& value) const;
    Ref<LoadSceneAnimationController> Player() const;

    Ref<SceneObject> backgroundPanel;
    Template imagePrefab;
    Template textPrefab;
    Template imageWithTextPrefab;
    Template nameImagePrefab;

    std::string eventName;
    XmlDocument xmlDocScene;
    /// As the script gives it; zero when it leaves the canvas alone.
    Vec2 designSize{0};
    bool cinematic = false;
    bool hasRun = false;
};

}  // namespace gp
