#pragma once

#include <string>

namespace gp {

/// A file or folder of the repository, such as "tests/platform/fixtures".
std::string SourcePath(const std::string& relative);
/// A program that was built beside the running one, such as "playtest".
std::string BuiltProgram(const std::string& name);

}  // namespace gp
