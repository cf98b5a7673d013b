#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

/// The place in a scene file that something came from.
struct Origin {
    std::string file;
    int line = 0;

    /// Logs an error line that starts with the file and the line.
    void Report(std::string_view problem) const;
};

struct Setting {
    std::string name;
    std::string value;
    Origin origin;
};

struct ComponentPlan {
    std::string type;
    std::vector<Setting> settings;
    Origin origin;
};

/// An object as the scene files describe it, with its templates, arguments and edits already worked in.
struct ObjectPlan {
    std::string name;
    /// A second name for references and edits, where several objects share the first.
    std::string id;
    std::vector<Setting> settings;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;

    bool IsCalled(std::string_view word) const { return name == word || (!id.empty() && id == word); }
};

}  // namespace gp
