#pragma once

#include <memory>

#include "core/cross_promo_game.h"
#include "platform/world/task.h"

namespace gp {

/// Removes what copies of the game that were killed while they cached a picture left in the cache. Once a run, before
/// the first picture is fetched.
void RemoveAbandonedPromoPictureDrafts();

/// Puts one picture into the record, from the cache or else from its address. Keeps trying until it has it.
Task FetchPromoPicture(std::shared_ptr<CrossPromoGame> game, PromoPicture picture);

}  // namespace gp
