#pragma once

#include <string>

#include "core/text_parameters.h"
#include "platform/world/event.h"

namespace gp {

struct ScreenSizeEventArgs {
    float width = 0;
    float height = 0;
    float dpi = 0;
};

/// Measures the screen, decides the class of device from its diagonal, and announces every change.
class GUIParameters : public Component {
public:
    static inline Ref<GUIParameters> Instance;
    static constexpr float kPhoneMaxZoom = 3;
    static constexpr float kTabletMaxZoom = 2;
    /// The largest zoom of a level picture.
    static inline float maxZoom = kTabletMaxZoom;

    static void Describe(Schema<GUIParameters>& schema);
    /// Puts `maxZoom` back to what it is before any measurement.
    static void ResetStatics() { maxZoom = kTabletMaxZoom; }

    float DPI() const { return dpi; }
    float ScreenWidth() const { return screenWidth; }
    float ScreenHeight() const { return screenHeight; }
    float ScreenWidthInInchs() const { return screenWidthInInchs; }
    float ScreenHeightInInchs() const { return screenHeightInInchs; }
    float ScreenDiagonalInInchs() const { return diagonalInInches; }
    float Aspect() const { return aspect; }
    bool IsTablet() const { return isTablet; }
    unsigned StringsCount() const { return stringsCount; }
    float TextMinHorizontalSpacing() const { return textMinHorizontalSpacing; }
    void TextMinHorizontalSpacing(float value) { textMinHorizontalSpacing = value; }
    float TextMinVerticalSpacing() const { return textMinVerticalSpacing; }
    void TextMinVerticalSpacing(float value) { textMinVerticalSpacing = value; }

    /// Measures again and raises the event when the display has changed; true when it has.
    bool Recheck();
    virtual std::string ToString() const;

    /// A subscription ends with its component.
    Event<ScreenSizeEventArgs> ScreenSizeChanged;

    /// The level picture's share of the screen's height, which the bottom bar's layout sets.
    float minZoom = 0.85f;
    float dpi = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    float screenWidthInInchs = 0;
    float screenHeightInInchs = 0;
    float diagonalInInches = 0;
    float aspect = 0;
    /// Also true for large screens.
    bool isTablet = false;
    /// Lines of the task panel.
    unsigned stringsCount = 2;
    float textMinHorizontalSpacing = 0;
    float textMinVerticalSpacing = 0;
    TextParameters TextParams;

protected:
    virtual void OnScreenSizeChanged(float height, float width, float density);

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override { Recheck(); }
    void InitGUIParameters();

    /// In inches.
    float TABLET_MIN_DIAGONAL = 5.5f;
    float TABLET_MAX_DIAGONAL = 10;
    bool fullScreenMode = false;
    bool firstInit = false;
};

/// Runs `action` after every change of the screen, for as long as `owner` lasts. Does nothing in a scene that runs
/// without the controller.
void WhenScreenChanges(Component& owner, std::function<void()> action);

}  // namespace gp
