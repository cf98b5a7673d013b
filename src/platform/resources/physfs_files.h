#pragma once

#include <memory>
#include <string>

#include "platform/resources/files.h"

namespace gp {

/// The files of a folder or a zip file on the disk; null when it is neither. Any number may be open at once.
std::unique_ptr<Files> OpenFiles(const std::string& folderOrZip);

}  // namespace gp
