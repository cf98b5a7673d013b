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

    /// The name under which the process `writer` drafts a file beside the one it replaces. It names the process
    /// itself, not only its number, since a number is given again to later processes; `purpose` tells apart two
    /// drafts of one process.
    static std::string DraftName(int writer, std::string_view purpose = {});

    /// Where `path` lies on the disk.
    std::filesystem::path Locate(std::string_view path) const;
    /// Nothing when there is no such file.
    std::optional<std::string> Read(std::string_view path) const;
    /// Makes the missing folders and replaces the file in one step, so that a crash leaves the old or the new one.
    void Write(std::string_view path, std::string_view bytes) const;
    /// Removes a file if it is there and can be removed.
    void Discard(std::string_view path) const;
    /// Removes the drafts that a process killed before it finished them left in `folder` ("" for the data folder
    /// itself), and keeps those that a running process may still be writing. The folders inside it are left alone:
    /// the data folder may be one that holds other files too, and a draft's name is no proof of who wrote it.
    void RemoveAbandonedDrafts(std::string_view folder) const;

private:
    std::filesystem::path root;
};

}  // namespace gp
