#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cross_promo_game.h"
#include "platform/world/component.h"
#include "platform/world/template.h"

namespace gp {

/// On a gallery's scroll view: fills it with the promoted games, as a carousel when the object has one.
class SetupGalleryManager : public Component {
public:
    static void Describe(Schema<SetupGalleryManager>& schema);

    /// A built-in game's ready-made entry, else a new one; nothing when there can be neither.
    Ref<SceneObject> GetGame(const std::string& gameID);
    /// Nothing for a game without a record.
    Ref<SceneObject> AddGame(const std::string& gameID);
    /// The games that got an entry, in order. Empty until the gallery is filled.
    const std::vector<std::string>& ShownGames() const { return shownGames; }

private:
    struct AwaitedPicture {
        Ref<SceneObject> holder;
        std::shared_ptr<const CrossPromoGame> game;
        PromoPicture kind = PromoPicture::Gallery;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void LateUpdate() override;
    Task Fill();
    void Show(const Ref<SceneObject>& entry, const std::string& gameID);
    void SizeName(const Ref<SceneObject>& entry) const;
    void AwaitPicture(const Ref<SceneObject>& entry, const std::string& gameID);

    /// The ready-made entries, by the "entry" numbers of games.json, and then those made here. Any that the scene
    /// has on stand in for the promoted list until it is known.
    Objects galleryGames;
    std::size_t readyMadeCount = 0;
    Template crossPromoPrefab;

    bool isFilled = false;
    std::vector<std::string> shownGames;
    /// Not tasks, which would end when the gallery closes.
    std::vector<AwaitedPicture> awaitedPictures;
};

}  // namespace gp
