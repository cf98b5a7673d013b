#include "platform/services/zip_asset_delivery.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>

#include "platform/base/percent_encoding.h"
#include "platform/resources/physfs_files.h"

namespace gp {
namespace {

constexpr std::size_t kSizeLimit = 128 << 20;
/// A slow line may need this long; a silent one is given up much sooner.
constexpr std::chrono::minutes kTimeLimit{15};

/// The encoding leaves no "/", so no pack name leads to another folder.
std::string FileName(const std::string& name) {
    return PercentEncode(name) + ".zip";
}

/// Where downloaded packs are kept in the data folder, and drafted first.
constexpr std::string_view kKeptFolder = "packs";

std::string KeptPath(std::string_view file) {
    return fmt::format("{}/{}", kKeptFolder, file);
}

BundleRequest Failure(std::string error) {
    return {.done = true, .bundle = nullptr, .error = std::move(error)};
}

BundleRequest Open(const std::filesystem::path& file) {
    std::shared_ptr<const AssetBundle> bundle = OpenBundle(file);
    if (!bundle) return Failure(file.string() + " is missing or does not open");
    return {.done = true, .bundle = std::move(bundle), .error = ""};
}

bool IsWholePack(const std::filesystem::path& file) {
    const auto bundle = OpenBundle(file);
    if (!bundle) return false;
    const std::vector<std::string> paths = bundle->Paths();
    return !paths.empty() &&
           std::ranges::all_of(paths, [&](const auto& path) { return bundle->Read(path).has_value(); });
}

}  // namespace

ZipAssetDelivery::ZipAssetDelivery(std::filesystem::path installedFolder, Http& http, const DataFolder& data)
    : installedFolder(std::move(installedFolder)), http(http), data(data) {
    // A copy killed while it kept a download leaves a draft as large as the pack, which nothing else would remove.
    data.RemoveAbandonedDrafts(kKeptFolder);
}

std::shared_ptr<const BundleRequest> ZipAssetDelivery::RequestInstalled(const std::string& name) {
    return std::make_shared<BundleRequest>(Open(installedFolder / FileName(name)));
}

std::shared_ptr<const BundleRequest> ZipAssetDelivery::RequestOnDemand(const std::string& name,
                                                                       const std::string& address) {
    if (address.empty()) return RequestInstalled(name);
    const auto request = std::make_shared<BundleRequest>(Open(data.Locate(KeptPath(FileName(name)))));
    if (request->bundle) return request;

    *request = {};
    const std::string url = address + (address.ends_with('/') ? "" : "/") + FileName(name);
    fetches.push_back({name, http.Get({.url = url, .timeLimit = kTimeLimit, .sizeLimit = kSizeLimit}), request});
    return request;
}

void ZipAssetDelivery::Poll() {
    std::erase_if(fetches, [this](Fetch& fetch) {
        const std::shared_ptr<BundleRequest> request = fetch.request.lock();
        if (!request) return true;
        if (fetch.download->done && !fetch.kept.valid()) {
            fetch.kept =
                keeper.Add([this, name = fetch.name, download = fetch.download] { return Keep(name, *download); });
        }
        const bool kept =
            fetch.kept.valid() && fetch.kept.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
        if (!kept) return false;
        *request = fetch.kept.get();
        return true;
    });
}

// The pack gets its name only once it has proved whole, so that a crash cannot leave a broken one to be trusted.
BundleRequest ZipAssetDelivery::Keep(const std::string& name, const Download& download) const {
    if (!download.error.empty()) return Failure(download.error);
    const std::string draft = KeptPath(DataFolder::DraftName(getpid(), "unchecked"));
    const std::filesystem::path kept = data.Locate(KeptPath(FileName(name)));
    std::string problem = "the download is not a whole pack";
    try {
        data.Write(draft, download.body);
        if (IsWholePack(data.Locate(draft))) {
            std::filesystem::rename(data.Locate(draft), kept);
            return Open(kept);
        }
    } catch (const std::system_error& error) {
        problem = error.what();
    }
    data.Discard(draft);
    return Failure(problem);
}

}  // namespace gp
