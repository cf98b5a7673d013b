/*
 * Carries out rule actions on a scene object through whichever components it holds. Fade spreads
 * to same-named objects in the other half of a difference level and hands its tasks to the engine;
 * the other actions take just the object given and start no task here. Where an object could hold
 * two kinds of controller, the first one tested handles the action and the second is not
 * consulted.
 */
#include "rules/object_actions.h"

#include "hud/game_buttons_panel.h"
#include "platform/ui/image.h"
#include "rules/game_logic_difference.h"
#include "rules/game_play_manager.h"
#include "rules/object_lists.h"
#include "rules/script_controller.h"
#include "scene/animated_item_controller.h"
#include "scene/pick_item.h"
#include "scene/place_keys_controller.h"
#include "scene/tappable.h"
#include "scene/transform_keys.h"

namespace gp::object_actions {
namespace {

using ItemType = GameSettings::ItemType;

/// The object and, in a difference level, its twins in the other half.
Objects WithTwins(const Ref<SceneObject>& actor) {
    Objects targets{actor};
    const Ref<GameLogicDifference>& mode = GameLogicDifference::Instance;
    if (!mode) return targets;
    // The actor's own list decides which half is searched. An actor in neither list has no twins
    // and is returned alone.
    const bool onTheLeft = Holds(mode->selectedItemsLeft, actor);
    if (!onTheLeft && !Holds(mode->selectedItemsRight, actor)) return targets;
    for (const Ref<SceneObject>& other : onTheLeft ? mode->selectedItemsRight : mode->selectedItemsLeft) {
        if (other && other->Name() == actor->Name()) targets.push_back(other);
    }
    return targets;
}

// Keeps an item's type in step with its visibility. Zero makes it latent, and a positive alpha
// lifts just a latent item to passive, so fading an active item to 0.5 leaves it active. A
// negative alpha changes neither the type nor the tapping.
void SetPresence(const SceneObject& target, float alpha) {
    const Ref<PickItem> item = target.Get<PickItem>();
    if (!item || alpha < 0) return;
    if (alpha == 0) {
        item->type = ItemType::latent;
    } else if (item->type == ItemType::latent) {
        item->type = ItemType::passive;
    }
    SetTappable(target, alpha > 0);
}

}  // namespace

// Presence changes at once, before the fade has run, so an object fading out stops being tappable
// at the start of its fade.
void Fade(GamePlayManager& engine, const Ref<SceneObject>& actor, float alpha, float duration) {
    if (duration < 0) duration = GPAction::defaultShowDuration;
    for (const Ref<SceneObject>& target : WithTwins(actor)) {
        SetPresence(*target, alpha);
        engine.StartTask(GamePlayManager::SetAlpha(target, alpha, duration));
        // The key belonging to a place is a separate object, so it needs a fade of its own to stay
        // in step.
        if (const auto place = target->Get<PlaceKeysController>()) {
            engine.StartTask(GamePlayManager::SetAlpha(place->keyAtThePlace, alpha, duration));
        }
    }
}

void Activate(const Ref<SceneObject>& actor) {
    const Ref<Image> picture = actor->Get<Image>();
    if (const auto item = actor->Get<PickItem>()) {
        // Clears any tint from an item with a sprite; entrances keep their colour.
        if (!item->isEntrance && picture && picture->sprite) picture->color = kWhite;
        item->type = ItemType::active;
        if (const auto mode = GameLogicFind::Present()) mode->AddItemToTextPanel(actor);
    } else if (picture) {
        // An object that is not an item has no type to set, so its picture is opened to taps
        // instead.
        picture->tapTarget = true;
    }

    if (const auto place = actor->Get<PlaceKeysController>()) {
        place->type = ItemType::active;
    } else if (const auto group = actor->Get<ScriptController>()) {
        group->SetType(true);
    }
}

void Deactivate(const Ref<SceneObject>& actor) {
    // The item's own type is not written here; that side is left to the mode, and without a find
    // mode just the controllers below are handled.
    if (const auto mode = GameLogicFind::Present(); mode && actor->Get<PickItem>()) mode->DeactivateItem(actor);

    if (const auto place = actor->Get<PlaceKeysController>()) {
        place->type = ItemType::passive;
        // A place may have no key at the moment, hence the test.
        if (const Ref<TransformKeys> key = place->Key()) key->isTargetable = false;
    } else if (const auto group = actor->Get<ScriptController>()) {
        group->SetType(false);
    }
}

// A single animation is enabled as well as triggered, whereas a group triggers its members without
// enabling them.
void Start(const SceneObject& actor) {
    if (const auto animation = actor.Get<AnimatedItemController>()) {
        animation->Enabled(true);
        animation->triggerActive = true;
    } else if (const auto group = actor.Get<ScriptController>()) {
        group->StartAnimation();
    }
}

void Stop(const SceneObject& actor) {
    if (const auto animation = actor.Get<AnimatedItemController>()) {
        animation->StopAllTasks();
    } else if (const auto group = actor.Get<ScriptController>()) {
        group->StopAnimation();
    }
}

void Rotate(SceneObject& actor, float degreesClockwise) {
    // Angles grow counter-clockwise, so a clockwise turn is subtracted: 30 degrees clockwise from
    // 90 gives 60.
    actor.Rect().Angle(actor.Rect().Angle() - degreesClockwise);
}

void ScrollTo(const Ref<SceneObject>& actor) {
    if (GameButtonsPanel::Instance) GameButtonsPanel::Instance->ScrollMoveToObj(actor, 0);
}

}  // namespace gp::object_actions
