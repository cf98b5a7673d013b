/*
 * Turns scene XML into a tree of plans by recursion. Read and template references go through
 * ReadTemplate and FindRoot to ReadObject, which binds arguments, reads the template if there is
 * one and merges the element's own content over it; nested objects and edits lead back to
 * ReadObject and Merge. Contexts are copied on the way down, so arguments reach nested elements
 * but not siblings. Parsed documents and the object count last as long as the reader.
 */
#include "platform/world/plan_reader.h"

#include <algorithm>
#include <deque>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/resources/resources.h"

namespace gp {
namespace {

// Templates that include themselves, or arguments that double themselves, must end in an error line, not a hang.
constexpr int kMaxDepth = 64;
// Counts ReadObject calls over the reader's whole life, so an object made from a template costs
// two: itself and the template's root.
constexpr int kMaxObjects = 10000;
constexpr std::size_t kMaxValueLength = 8192;

constexpr std::string_view kArgument = "arg.";
constexpr std::string_view kDefault = "default.";

/// Attributes that steer the reader instead of describing the object.
bool IsDirective(std::string_view name) {
    return name == "template" || name == "path" || name == "before" || name == "remove" ||
           name.starts_with(kArgument) || name.starts_with(kDefault);
}

/// The later setting goes last, so that it also wins over others that touch the same state.
void Override(std::vector<Setting>& settings, Setting setting) {
    std::erase_if(settings, [&](const Setting& old) { return old.name == setting.name; });
    settings.push_back(std::move(setting));
}

/// A plan in its parent's list; `siblings` is null when none was found.
struct Place {
    std::vector<ObjectPlan>* siblings = nullptr;
    std::vector<ObjectPlan>::iterator plan{};
};

// Resolves "A/B" one name per level. The first sibling called "A" decides: a later namesake is not
// tried when the first has no "B".
Place Follow(std::vector<ObjectPlan>& siblings, std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto plan =
        std::ranges::find_if(siblings, [&](const ObjectPlan& each) { return each.IsCalled(path.substr(0, slash)); });
    if (plan == siblings.end()) return {};
    return slash == path.npos ? Place{&siblings, plan} : Follow(plan->children, path.substr(slash + 1));
}

/// The shallowest match below `root`.
Place Locate(ObjectPlan& root, std::string_view path) {
    // The queue makes the search go level by level, so a near match wins over a deeper one listed
    // earlier. `root` itself is no candidate.
    for (std::deque<ObjectPlan*> open{&root}; !open.empty(); open.pop_front()) {
        if (const Place place = Follow(open.front()->children, path); place.siblings) return place;
        for (ObjectPlan& child : open.front()->children) open.push_back(&child);
    }
    return {};
}

}  // namespace

std::optional<ObjectPlan> PlanReader::Read(const std::string& path) {
    return ReadTemplate(path, {});
}

const XmlElement* PlanReader::FindRoot(const std::string& file, const std::string& name) {
    // The entry is made even when loading fails, so a missing file is tried once and a faulty one
    // logged once. Map nodes stay put, so elements handed out earlier survive the loading of
    // further files.
    const auto [entry, isNew] = documents.try_emplace(file);
    XmlDocument& document = entry->second;
    if (const auto text = isNew ? GetResources().LoadText(file) : std::nullopt) {
        document = ParseXml(*text);
        if (!document.error.empty()) LogError(file + ".xml: " + document.error);
    }
    if (document.children.empty()) return nullptr;
    const XmlElement& root = document.children.front();
    if (name.empty()) return &root;
    const auto named =
        std::ranges::find_if(root.children, [&](const XmlElement& each) { return each.AttributeOr("name") == name; });
    return named == root.children.end() ? nullptr : &*named;
}

std::optional<ObjectPlan> PlanReader::ReadTemplate(const std::string& path, Context context) {
    // "ui#Button" reads the element named "Button" in ui.xml; plain "ui" takes the root element.
    const std::size_t hash = path.find('#');
    context.file = path.substr(0, hash);
    const XmlElement* root = FindRoot(context.file, hash == path.npos ? "" : path.substr(hash + 1));
    if (!root) return std::nullopt;
    return ReadObject(*root, std::move(context), true);
}

ObjectPlan PlanReader::ReadObject(const XmlElement& element, Context context, bool isTemplateRoot) {
    const Origin origin{context.file, element.line};
    // Only the call that hits a limit logs. It leaves the count at the maximum, so later calls
    // return here in silence and the read winds down.
    if (++objectsRead > kMaxObjects) return {};
    if (++context.depth > kMaxDepth || objectsRead == kMaxObjects) {
        origin.Report("too many objects, or templates nested too deep");
        objectsRead = kMaxObjects;
        return {};
    }

    // The order sets who wins: the caller's arguments are in the context already, the element's
    // own "arg." values replace them, and "default." values then fill only gaps.
    BindArguments(element, kArgument, true, context);
    // Lets a template write ${name} for the name of the object that uses it. A template root must
    // not displace that name with its own.
    if (!isTemplateRoot && element.Has("template") && element.Has("name")) {
        context.arguments["name"] = Substitute(element.AttributeOr("name"), element, context);
    }
    BindArguments(element, kDefault, false, context);

    ObjectPlan plan;
    if (const std::string path = Substitute(element.AttributeOr("template"), element, context); !path.empty()) {
        if (auto original = ReadTemplate(path, context)) {
            plan = std::move(*original);
        } else {
            origin.Report("no template \"" + path + "\"");
        }
    }
    // Comes after the template, so that the element's attributes replace the template's and its
    // edits can reach the template's children.
    Merge(element, context, plan);
    return plan;
}

void PlanReader::Merge(const XmlElement& element, const Context& context, ObjectPlan& plan) {
    for (const auto& [name, text] : element.attributes) {
        if (IsDirective(name)) continue;
        std::string value = Substitute(text, element, context);
        if (name == "name") {
            plan.name = std::move(value);
        } else if (name == "id") {
            plan.id = std::move(value);
        } else {
            Override(plan.settings, {name, std::move(value), {context.file, element.line}});
        }
    }
    // Document order matters: an edit sees only objects that the template or earlier elements
    // added.
    for (const XmlElement& child : element.children) {
        if (child.name == "object") {
            AddChild(child, context, plan);
        } else if (child.name == "edit") {
            Edit(child, context, plan);
        } else {
            MergeComponent(child, context, plan);
        }
    }
}

void PlanReader::AddChild(const XmlElement& element, const Context& context, ObjectPlan& parent) {
    // Without this, each further element past the limit would add an empty plan.
    if (objectsRead >= kMaxObjects) return;
    auto place = parent.children.end();
    if (element.Has("before")) {
        const std::string before = Substitute(element.AttributeOr("before"), element, context);
        place = std::ranges::find_if(parent.children, [&](const ObjectPlan& each) { return each.IsCalled(before); });
        if (place == parent.children.end()) Origin{context.file, element.line}.Report("no object \"" + before + "\"");
    }
    parent.children.insert(place, ReadObject(element, context, false));
}

void PlanReader::Edit(const XmlElement& element, Context context, ObjectPlan& plan) {
    // Bound before the path is read, so the path can use them; the context is a copy, so they end
    // with the edit.
    BindArguments(element, kArgument, true, context);
    const std::string path = Substitute(element.AttributeOr("path"), element, context);
    const Place place = Locate(plan, path);
    if (!place.siblings) {
        Origin{context.file, element.line}.Report("no object \"" + path + "\" to edit");
    } else if (Substitute(element.AttributeOr("remove"), element, context) == "true") {
        place.siblings->erase(place.plan);
    } else {
        // Merges as if the target's own element went on here: attributes override, a name renames
        // it, and nested edits search below it.
        Merge(element, context, *place.plan);
    }
}

void PlanReader::MergeComponent(const XmlElement& element, const Context& context, ObjectPlan& plan) {
    const Origin origin{context.file, element.line};
    // One component per type: a second element of the same type adds to the first one's settings.
    auto component = std::ranges::find(plan.components, element.name, &ComponentPlan::type);
    if (component == plan.components.end()) component = plan.components.insert(component, {element.name, {}, origin});
    for (const auto& [name, text] : element.attributes) {
        if (name != "remove") Override(component->settings, {name, Substitute(text, element, context), origin});
    }
    if (Substitute(element.AttributeOr("remove"), element, context) == "true") plan.components.erase(component);
}

void PlanReader::BindArguments(const XmlElement& element, std::string_view prefix, bool replace, Context& context) {
    for (const auto& [attribute, text] : element.attributes) {
        if (!attribute.starts_with(prefix)) continue;
        const std::string name = attribute.substr(prefix.size());
        // A value can use arguments bound before it: "arg.a" of "1" followed by "arg.b" of "${a}2"
        // makes b "12".
        if (replace || !context.arguments.contains(name)) context.arguments[name] = Substitute(text, element, context);
    }
}

std::string PlanReader::Substitute(std::string_view text, const XmlElement& element, const Context& context) {
    std::string result;
    // Takes "a${x}b" with x = "1" through "a" and "a1" to "a1b". Values are not scanned again, so
    // a "${" inside one stays as text.
    for (std::size_t open = 0; (open = text.find("${")) != text.npos;) {
        const std::size_t close = text.find('}', open);
        // An unclosed "${" or an overlong result leaves the rest as written. With each value cut
        // to 8192, the result stays within 16384 characters plus the length of `text`.
        if (close == text.npos || result.size() > kMaxValueLength) break;
        const std::string_view name = text.substr(open + 2, close - open - 2);
        result += text.substr(0, open);
        if (const auto argument = context.arguments.find(name); argument != context.arguments.end()) {
            result += std::string_view(argument->second).substr(0, kMaxValueLength);
        } else {
            Origin{context.file, element.line}.Report("no argument \"" + std::string(name) + "\"");
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace gp
