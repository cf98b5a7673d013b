#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_settings.h"
#include "platform/world/component.h"

namespace gp {

class ScrollView;
class TransformKeys;
struct PointerEvent;

/// A place in the picture on which a key can be put.
class PlaceKeysController : public Component {
public:
    /// The place that the pointer last entered or left.
    static inline Ref<PlaceKeysController> Instance;
    static void Describe(Schema<PlaceKeysController>& schema);

    void OnMouseEnter();
    void OnMouseExit();

    bool IsOpen() const { return type == GameSettings::ItemType::active; }
    bool Awaits(std::string_view repoID) const;
    bool Accepts(std::string_view repoID) const;
    /// The key on the place, or on its way there.
    Ref<TransformKeys> Key() const;

    /// Only an active place takes keys.
    GameSettings::ItemType type = GameSettings::ItemType::passive;
    Ref<SceneObject> keyAtThePlace;
    /// The keys that complete the place.
    std::vector<std::string> waitID;
    /// The keys that it takes at all.
    std::vector<std::string> acceptID;

private:
    void OnCreate() override;

    void CheckItem();
    Task ForgetHover();
    // A drag or a turn of the wheel on a place moves the picture.
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void OnScroll(const PointerEvent& event);

    Ref<ScrollView> MainScroll;
};

}  // namespace gp
