#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/resources/files.h"

namespace gp {

/// Files in memory over a stack of folders, of which a later one covers an earlier one.
class LayeredFiles final : public Files {
public:
    /// Throws std::runtime_error when a folder is missing.
    LayeredFiles(const std::vector<std::string>& folders, std::map<std::string, std::string> inMemory,
                 std::set<std::string> hidden = {});

    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;

private:
    const Files* FolderWith(const std::string& path) const;

    std::map<std::string, std::string> inMemory;
    /// Files of the folders that count as missing.
    std::set<std::string> hidden;
    std::vector<std::unique_ptr<Files>> topFirst;
};

}  // namespace gp
