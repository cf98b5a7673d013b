/*
 * Looks a path up in memory first, then in the folders from the last given to the first. Reading
 * and the test for existence share one folder search, so they agree on what is there.
 */
#include "playtest/layered_files.h"

#include <stdexcept>

#include "platform/resources/physfs_files.h"

namespace gp {

LayeredFiles::LayeredFiles(const std::vector<std::string>& folders, std::map<std::string, std::string> inMemory,
                           std::set<std::string> hidden)
    : inMemory(std::move(inMemory)), hidden(std::move(hidden)) {
    for (const std::string& folder : folders) {
        // A null result means that the folder could not be opened.
        auto files = OpenFiles(folder);
        if (!files) throw std::runtime_error("There is no content at " + folder + ". The target \"content\" bakes it.");
        // Each folder goes in front of those before it: A, B, C are searched as C, B, A.
        topFirst.insert(topFirst.begin(), std::move(files));
    }
}

bool LayeredFiles::Exists(const std::string& path) const {
    return inMemory.contains(path) || FolderWith(path);
}

std::optional<std::string> LayeredFiles::Read(const std::string& path) const {
    // Files in memory are found before `hidden` is looked at, so a hidden path can still be served
    // from here.
    if (const auto found = inMemory.find(path); found != inMemory.end()) return found->second;
    const Files* folder = FolderWith(path);
    return folder ? folder->Read(path) : std::nullopt;
}

const Files* LayeredFiles::FolderWith(const std::string& path) const {
    // Hides the path in all folders at once, not just in the topmost.
    if (hidden.contains(path)) return nullptr;
    for (const auto& folder : topFirst) {
        if (folder->Exists(path)) return folder.get();
    }
    return nullptr;
}

}  // namespace gp
