#pragma once

#include <filesystem>
#include <future>
#include <vector>

#include "platform/base/job_queue.h"
#include "platform/services/asset_delivery.h"
#include "platform/services/data_folder.h"
#include "platform/services/http.h"

namespace gp {

/// A pack is the file "<name>.zip": in the installation's pack folder, or below a web address and then kept under
/// "packs" in the data folder. It is read in place and never unpacked, so no name inside it can reach the disk.
class ZipAssetDelivery final : public AssetDelivery {
public:
    ZipAssetDelivery(std::filesystem::path installedFolder, Http& http, const DataFolder& data);

    std::shared_ptr<const BundleRequest> RequestInstalled(const std::string& name) override;
    std::shared_ptr<const BundleRequest> RequestOnDemand(const std::string& name, const std::string& address) override;
    void Poll() override;

private:
    struct Fetch {
        std::string name;
        std::shared_ptr<Download> download;
        std::weak_ptr<BundleRequest> request;
        /// Writing and checking a large pack takes many frames, so it happens on a worker.
        std::future<BundleRequest> kept = {};
    };

    BundleRequest Keep(const std::string& name, const Download& download) const;

    std::filesystem::path installedFolder;
    Http& http;
    const DataFolder& data;
    std::vector<Fetch> fetches;
    /// Last, so that a pack still being kept is done with before the rest goes.
    JobQueue keeper{1};
};

}  // namespace gp
