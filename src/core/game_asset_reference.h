#pragma once

#include <memory>
#include <string>

namespace gp {

class AssetBundle;

/// An asset that waits to be loaded.
struct GameAssetReference {
    /// Its path inside the bundle.
    std::string assetName;
    std::shared_ptr<const AssetBundle> assetBundle;
};

}  // namespace gp
