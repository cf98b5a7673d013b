#pragma once

#include <optional>
#include <string>

namespace gp {

/// A read-only tree of content files. Paths are relative, use "/" and cannot leave the tree.
/// Safe to use from any thread.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

}  // namespace gp
