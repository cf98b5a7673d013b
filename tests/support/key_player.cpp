/*
 * Carries keys from the inventory to their places and checks that each one is taken. Finish() runs
 * PlaceAll(), which calls Give() for each empty place; Give() looks up the key with KeyFor() and
 * drags it with Drop(). The inventory and the places come from the current RepositoryCatcher,
 * which PlaceAll() alone checks for null.
 */
#include "support/key_player.h"

#include <stdexcept>

#include "scene/repository_catcher.h"
#include "support/find_player.h"
#include "support/story.h"

namespace gp {
namespace {

/// Enough for a key to cross the largest screen.
constexpr float kLongestMove = 3;

}  // namespace

TransformKeys& KeyPlayer::KeyFor(std::string_view repoID) {
    for (const Ref<SceneObject>& item : RepositoryCatcher::Instance->repoItems) {
        if (item->Get<TransformKeys>()->repoID == repoID) return *item->Get<TransformKeys>();
    }
    throw std::runtime_error("the inventory has no " + std::string(repoID));
}

PlaceKeysController& KeyPlayer::Place(std::string_view name) {
    return *FindComponent<PlaceKeysController>(name);
}

void KeyPlayer::Drop(const TransformKeys& key, Vec2 point) {
    game.Drag(key.Rect().Position(), point);
    const auto still = [] {
        return std::ranges::none_of(RepositoryCatcher::Instance->repoItems, [](const Ref<SceneObject>& item) {
            return item->Get<TransformKeys>()->IsMoving();
        });
    };
    if (!game.WaitUntil(still, kLongestMove)) throw std::runtime_error("the keys do not come to rest");
    game.RunFrames();
}

void KeyPlayer::Drop(const TransformKeys& key, const PlaceKeysController& place) {
    // Reach() runs before the inner Drop() reads the key's position, so the drag starts from where
    // the key is after any scrolling.
    Drop(key, FindPlayer(game).Reach(place.Object()));
}

void KeyPlayer::Give(const PlaceKeysController& place) {
    const std::string& name = place.Object().Name();
    if (!place.IsOpen()) {
        if (!game.WaitUntil([&] { return place.IsOpen(); })) throw std::runtime_error(name + " stays shut");
        // The rule that opens the places may also move the picture.
        game.Wait(1.5f);
    }
    // Only the first awaited id is used; a place with an empty list makes at() throw
    // std::out_of_range.
    Drop(KeyFor(place.waitID.at(0)), place);
    if (!place.keyAtThePlace) throw std::runtime_error(name + " does not take its key");
}

void KeyPlayer::PlaceAll() {
    if (!RepositoryCatcher::Instance) return;
    for (const Ref<SceneObject>& slot : RepositoryCatcher::Instance->slots) {
        const Ref<PlaceKeysController> place = slot->Get<PlaceKeysController>();
        if (!place->keyAtThePlace) Give(*place);
    }
}

void KeyPlayer::Finish() {
    PlaceAll();
    // A story may or may not come before the end screen, so either ends this wait. If neither
    // shows up in time, the next line waits once more before it throws.
    if (game.WaitUntil([&] { return IsStoryShown() || game.IsShown("EndScreen"); })) TapThroughStory(game);
    if (!game.WaitForObject("EndScreen")) throw std::runtime_error(game.SceneName() + " does not end");
}

}  // namespace gp
