#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/resources/xml.h"
#include "platform/world/object_plan.h"

namespace gp {

/// Reads a scene or template file into a plan, working in the templates, arguments and edits that it uses.
/// The format is described in docs/scene-files.md. Faults are logged and skipped.
class PlanReader {
public:
    /// Nothing when there is no such file, or nothing in it; the caller reports that.
    std::optional<ObjectPlan> Read(const std::string& path);

private:
    /// The file being read and the arguments in force there.
    struct Context {
        std::string file;
        std::map<std::string, std::string, std::less<>> arguments;
        int depth = 0;
    };

    const XmlElement* FindRoot(const std::string& file, const std::string& name);
    std::optional<ObjectPlan> ReadTemplate(const std::string& path, Context context);
    ObjectPlan ReadObject(const XmlElement& element, Context context, bool isTemplateRoot);
    void Merge(const XmlElement& element, const Context& context, ObjectPlan& plan);
    void AddChild(const XmlElement& element, const Context& context, ObjectPlan& parent);
    void Edit(const XmlElement& element, Context context, ObjectPlan& plan);
    static void MergeComponent(const XmlElement& element, const Context& context, ObjectPlan& plan);
    static void BindArguments(const XmlElement& element, std::string_view prefix, bool replace, Context& context);
    static std::string Substitute(std::string_view text, const XmlElement& element, const Context& context);

    std::map<std::string, XmlDocument> documents;
    int objectsRead = 0;
};

}  // namespace gp
