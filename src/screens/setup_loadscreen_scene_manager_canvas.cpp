// The canvas that a script asks for: its backdrop, its design box and its borders.

#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "screens/border_resiser.h"
#include "screens/setup_loadscreen_scene_manager.h"
#include "screens/story_attributes.h"

namespace gp {
namespace {

Ref<CanvasScaler> ScalerAbove(const SceneObject& object) {
    return object.GetInParents<CanvasScaler>();
}

std::optional<Vec2> ReadDesignSize(const XmlElement& script) {
    const Vec2 size{StoryDecimal(script, "width").value_or(0), StoryDecimal(script, "height").value_or(0)};
    // A side that is absent or 0 drops the whole box: a script with only width="1024" has no
    // design size.
    if (size.x == 0 || size.y == 0) return std::nullopt;
    return size;
}

}  // namespace

void SetupLoadscreenSceneManager::SetupCanvas(const XmlElement& script) {
    eventName = script.AttributeOr("eventName");
    const std::string cinematicWord = script.AttributeOr("cinematic");
    cinematic = cinematicWord == "true" || cinematicWord == "yes";
    // Cleared before the try, so a script that fails to read cannot keep the box of the script
    // before it and goes to RestoreSceneSettings instead.
    designSize.reset();
    try {
        // Both reads share one try: a malformed blurAlpha is logged and also leaves this script
        // without a design box.
        TintBackdrop(script);
        designSize = ReadDesignSize(script);
    } catch (const StoryError& error) {
        LogFailure(script, error.what());
    }
    if (designSize) {
        FitDesignBox();
    } else {
        RestoreSceneSettings();
    }
}

void SetupLoadscreenSceneManager::TintBackdrop(const XmlElement& script) {
    const auto backdrop = ComponentOf<Image>(backgroundPanel);
    if (!backdrop) return;
    const std::string style = script.AttributeOr("blurStyle");
    if (style == "dark") backdrop->color = kBlack;
    if (style == "light") backdrop->color = kWhite;
    // Read after the style has set its colour, so without blurAlpha a styled backdrop takes the
    // constant's own alpha and an unstyled one keeps its current alpha.
    backdrop->color.a = StoryDecimal(script, "blurAlpha").value_or(backdrop->color.a);
}

void SetupLoadscreenSceneManager::FitDesignBox() {
    const Ref<CanvasScaler> scaler = ScalerAbove(Object());
    if (!scaler) return;
    Rectangle& rect = Rect();
    // Saved on the first fit only. A later fit, after a screen change or for the next script,
    // would record the design box's values as if they were the scene's.
    if (!sceneSettings) {
        sceneSettings = {scaler->ReferenceSize(), scaler->Match(), Box{rect.AnchorMin(), rect.AnchorMax()},
                         rect.Pivot(), Box{rect.OffsetMin(), rect.OffsetMax()}};
    }

    Vec2 size = *designSize;
    if (!HelpFunctions::IsPreMenu() && !HelpFunctions::IsLoadingScreen()) {
        const Ref<BorderResiser> borders = Get<BorderResiser>();
        if (borders) borders->DeactivateBorders();
        if (borders && cinematic) {
            borders->ActivateBorders();
        } else {
            // Without cinematic borders the height follows the screen: a 1024 by 768 design at an
            // aspect of 1.6 becomes 1024 by 640.
            size.y = size.x / GUIParameters::Instance->Aspect();
        }
    }
    scaler->ReferenceSize(size);
    SetCanvasSize(size.x, size.y);

    // A design box is centred, and its keypoints count from its top-left corner.
    rect.Anchors(Vec2{0.5f}, Vec2{0.5f});
    rect.Pivot({0, 1});
    rect.Size(size);
    // The pivot is the top-left corner, so a 1024 by 768 box sits at (-512, 384) from the centre
    // of its parent.
    rect.AnchoredPosition({-size.x / 2, size.y / 2});
}

void SetupLoadscreenSceneManager::SetCanvasSize(float thisWidth, float thisHeight) {
    const Ref<CanvasScaler> scaler = ScalerAbove(Object());
    // A 1024 by 768 box has a ratio of 1.33: a screen aspect of 1.25 gives 0, and 1.78 gives 1.
    if (scaler) scaler->Match(GUIParameters::Instance->Aspect() < thisWidth / thisHeight ? 0 : 1);
}

void SetupLoadscreenSceneManager::RestoreSceneSettings() {
    if (!sceneSettings) return;
    const Ref<CanvasScaler> scaler = ScalerAbove(Object());
    scaler->ReferenceSize(sceneSettings->referenceSize);
    scaler->Match(sceneSettings->match);
    Rect().Anchors(sceneSettings->anchors.min, sceneSettings->anchors.max);
    Rect().Pivot(sceneSettings->pivot);
    Rect().Offsets(sceneSettings->offsets.min, sceneSettings->offsets.max);
    // Emptied so that the next design box saves the scene's settings afresh and a second restore
    // does nothing.
    sceneSettings.reset();
}

void SetupLoadscreenSceneManager::OnScreenSizeChanged() {
    if (!Object().IsActive()) return;
    // The box is refitted first, because FitPlacedObjects anchors against the size it leaves in
    // Rect().
    if (designSize) FitDesignBox();
    FitPlacedObjects();
}

void SetupLoadscreenSceneManager::FitPlacedObjects() {
    for (const PlacedObject& placed : placedObjects) {
        if (placed.object) placed.layout.Anchor(placed.object->Rect(), Rect().Size());
    }
}

}  // namespace gp
