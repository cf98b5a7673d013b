/*
 * Joins names onto the compiled-in source folder or onto the running program's own folder.
 */
#include "support/paths.h"

#include <filesystem>

namespace gp {

std::string SourcePath(const std::string& relative) {
    return SOURCE_DIR "/" + relative;
}

std::string BuiltProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace gp
