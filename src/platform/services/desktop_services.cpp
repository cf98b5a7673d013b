#include "platform/services/desktop_services.h"

#include "platform/services/curl_http.h"
#include "platform/services/desktop_device.h"
#include "platform/services/file_reporting.h"
#include "platform/services/http_remote_config.h"
#include "platform/services/zip_asset_delivery.h"

namespace gp {
namespace {

/// The desktop has no store to rate the game in.
class NoAppReview final : public AppReview {
public:
    std::shared_ptr<const ReviewStep> RequestFlow() override { return Unavailable(); }
    std::shared_ptr<const ReviewStep> LaunchFlow(const std::string&) override { return Unavailable(); }

private:
    static std::shared_ptr<const ReviewStep> Unavailable() {
        return std::make_shared<ReviewStep>(ReviewStep{.done = true, .error = "unavailable", .ticket = ""});
    }
};

/// Nor does it have a push service.
class NoPushNotifications final : public PushNotifications {
public:
    bool Start(const PushOptions&) override { return false; }
    void ClearShown() override {}
};

}  // namespace

Services MakeDesktopServices(DesktopServiceOptions options) {
    Services services;
    services.data = std::make_unique<DataFolder>(options.dataFolder);
    const DataFolder& data = *services.data;
    // A copy killed in the middle of a save leaves its draft, which nothing else would ever remove. The services and
    // the window record keep their files in the folder itself; each other writer sweeps the folder it drafts in.
    data.RemoveAbandonedDrafts("");
    services.http = std::make_unique<CurlHttp>();
    services.remoteConfig = std::make_unique<HttpRemoteConfig>(*services.http, data);
    services.packs = std::make_unique<ZipAssetDelivery>(options.contentFolder / "../packs", *services.http, data);
    services.crashLog = std::make_unique<FileCrashLog>(data.Locate("logs/crash.log"), options.onCrashLog);
    services.trail = std::make_unique<FileErrorTrail>(data.Locate("logs/trail.log"));
    services.textAnalytics = std::make_unique<FileTextAnalytics>(data.Locate("logs/events-text.log"));
    services.typedAnalytics =
        std::make_unique<FileTypedAnalytics>(data.Locate("logs/events-typed.log"), options.onEvent);
    services.review = std::make_unique<NoAppReview>();
    services.push = std::make_unique<NoPushNotifications>();
    services.device = std::make_unique<DesktopDevice>(data, std::move(options));
    return services;
}

std::filesystem::path DefaultDataFolder(std::string_view application) {
    return UserDataHome() / application;
}

}  // namespace gp
