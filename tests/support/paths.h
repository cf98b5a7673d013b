#pragma once

#include <string>

namespace gp {

/// A file or folder of the repository, such as "tests/platform/fixtures".
std::string SourcePath(const std::string& relative);

}  // namespace gp
