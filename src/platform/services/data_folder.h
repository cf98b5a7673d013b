#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gp {

/// The folder where the application keeps its own files. Paths are relative to it and cannot leave it.
/// Failures throw std::system_error.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    /// Where `path` lies on the disk.
    std::filesystem::path Locate(std::string_view path) const;
    /// Nothing when there is no such file.
    std::optional<std::string> Read(std::string_view path) const;
    /// Makes the missing folders and replaces the file in one step, so that a crash leaves the old or the new one.
    void Write(std::string_view path, std::string_view bytes) const;
    /// Removes a file if it is there and can be removed.
    void Discard(std::string_view path) const;

private:
    std::filesystem::path root;
};

}  // namespace gp
