#pragma once

#include <gtest/gtest.h>

#include "core/app_controller.h"
#include "core/tags_manager.h"
#include "platform/services/services.h"
#include "support/loopback_server.h"

namespace gp {

/// Waits for fresh or cached values without running a frame, so that no timer of the game can overtake the server.
inline void AwaitRemoteValues() {
    ASSERT_TRUE(PumpUntil([] { GetServices().Poll(); }, [] { return App().TAGsManager()->isConfigFetched; }));
}

}  // namespace gp
