#pragma once

#include <memory>
#include <string>

namespace gp {

class AssetBundle;

/// It changes only during AssetDelivery::Poll(). Dropping the last pointer to it cancels it.
struct BundleRequest {
    bool done = false;
    /// Null when it failed, and `error` says why.
    std::shared_ptr<const AssetBundle> bundle;
    std::string error;
};

/// Hands out asset packs by name.
class AssetDelivery {
public:
    virtual ~AssetDelivery() = default;

    /// A pack that came with the installation.
    virtual std::shared_ptr<const BundleRequest> RequestInstalled(const std::string& name) = 0;
    /// A pack from the server at `address`, unless an earlier run has fetched it. Without an address, it is looked for
    /// in the installation.
    virtual std::shared_ptr<const BundleRequest> RequestOnDemand(const std::string& name,
                                                                 const std::string& address) = 0;
    virtual void Poll() = 0;
};

}  // namespace gp
