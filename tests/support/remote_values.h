#pragma once

#include <gtest/gtest.h>

#include "core/app_controller.h"
#include "core/tags_manager.h"
#include "platform/services/services.h"
#include "support/loopback_server.h"

namespace gp {

/// The setting that makes the game ask the server for its values at `path`.
inline std::string RemoteValuesSetting(const LoopbackServer& server, const std::string& path = "/config") {
    return "remoteConfigUrl=\"" + server.Url(path) + "\"";
}

/// Waits for fresh or cached values without running a frame, so that no timer of the game can overtake the server.
inline void AwaitRemoteValues() {
    ASSERT_TRUE(PumpUntil([] { GetServices().Poll(); }, [] { return App().TAGsManager()->isConfigFetched; }));
}

}  // namespace gp
