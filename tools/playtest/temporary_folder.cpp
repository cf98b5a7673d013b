/*
 * Makes a uniquely named folder and removes it with all its contents when the object goes.
 */
#include "playtest/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace gp {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "gullpoint-XXXXXX") {
    // mkdtemp() replaces the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace gp
