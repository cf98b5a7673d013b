#include "platform/services/data_folder.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace gp {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path root) : root(std::move(root)) {}

fs::path DataFolder::Locate(std::string_view path) const {
    const fs::path relative{path};
    const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (relative.is_absolute() || climbs || path.find('\0') != path.npos) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "outside the data folder");
    }
    return root / relative;
}

std::optional<std::string> DataFolder::Read(std::string_view path) const {
    const fs::path file = Locate(path);
    if (!fs::exists(file)) return {};
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    return bytes;
}

void DataFolder::Write(std::string_view path, std::string_view bytes) const {
    const fs::path file = Locate(path);
    fs::create_directories(file.parent_path());
    // Named after the process, since another copy of the game may be writing the same file.
    const fs::path draft = file.parent_path() / fmt::format(".draft-{}", getpid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();

    std::error_code error;
    if (stream) {
        fs::rename(draft, file, error);
    } else {
        error.assign(errno ? errno : EIO, std::generic_category());
    }
    if (!error) return;
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw std::system_error(error, file.string());
}

void DataFolder::Discard(std::string_view path) const {
    std::error_code ignored;
    fs::remove(Locate(path), ignored);
}

}  // namespace gp
