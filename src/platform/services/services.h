#pragma once

#include <memory>

#include "platform/services/asset_delivery.h"
#include "platform/services/data_folder.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/services/remote_config.h"
#include "platform/services/reporting.h"
#include "platform/services/store.h"

namespace gp {

/// Everything the game asks of the operating system and the network, one small interface each. None is null.
/// A service may use those declared before it.
struct Services {
    std::unique_ptr<DataFolder> data;
    std::unique_ptr<Device> device;
    std::unique_ptr<Http> http;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<AssetDelivery> packs;
    std::unique_ptr<CrashLog> crashLog;
    std::unique_ptr<ErrorTrail> trail;
    std::unique_ptr<TextAnalytics> textAnalytics;
    std::unique_ptr<TypedAnalytics> typedAnalytics;
    std::unique_ptr<AppReview> review;
    std::unique_ptr<PushNotifications> push;

    /// Moves transfers on and delivers the answers that are due. Once a frame; allocates nothing when idle.
    void Poll() {
        http->Poll();
        remoteConfig->Poll();
        packs->Poll();
    }
};

Services& GetServices();

}  // namespace gp
