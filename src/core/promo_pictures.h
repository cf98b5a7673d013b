#pragma once

#include <memory>

#include "core/cross_promo_game.h"
#include "platform/world/task.h"

namespace gp {

/// Puts one picture into the record, from the cache or else from its address. Keeps trying until it has it.
Task FetchPromoPicture(std::shared_ptr<CrossPromoGame> game, PromoPicture picture);

}  // namespace gp
