#pragma once

#include <string>
#include <vector>

#include "platform/resources/files.h"

namespace gp {

/// The files of one asset pack, which can also be listed.
class AssetBundle : public Files {
public:
    /// Every file's path, sorted.
    virtual std::vector<std::string> Paths() const = 0;
};

}  // namespace gp
