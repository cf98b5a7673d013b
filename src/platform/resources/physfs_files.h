#pragma once

#include <memory>
#include <string>

#include "platform/resources/asset_bundle.h"

namespace gp {

/// The files of a folder or a zip file on the disk; null when it is neither. Any number may be open at once.
std::unique_ptr<Files> OpenFiles(const std::string& folderOrZip);
/// The same, with a list of its files. Names that would leave the tree, and links, are left out.
std::unique_ptr<AssetBundle> OpenBundle(const std::string& folderOrZip);

}  // namespace gp
