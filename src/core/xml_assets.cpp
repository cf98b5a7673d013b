/*
 * Loads XML resources into parsed documents, either logging parse errors or leaving them to the
 * caller.
 */
#include "core/xml_assets.h"

#include <fmt/core.h>

#include "core/help_functions.h"
#include "core/vrek_utils.h"

namespace gp {

std::optional<XmlDocument> LoadXml(std::string_view path) {
    const auto text = HelpFunctions::LoadAsset<TextAsset>(path);
    // A missing asset alone gives nothing. Broken XML still gives a document, so a caller that
    // needs it whole must check its `error`.
    return text ? std::optional{ParseXmlAsset(path, *text)} : std::nullopt;
}

std::optional<XmlDocument> LoadXmlSilently(std::string_view path) {
    const auto text = HelpFunctions::LoadAsset<TextAsset>(path);
    return text ? std::optional{ParseXml(*text)} : std::nullopt;
}

XmlDocument ParseXmlAsset(std::string_view path, std::string_view text) {
    XmlDocument document = ParseXml(text);
    if (!document.error.empty()) VrekUtils::VrekDebugError(XmlErrorLine(path, document.error));
    return document;
}

std::string XmlErrorLine(std::string_view path, std::string_view problem) {
    return fmt::format("In: {} error: {}", path, problem);
}

}  // namespace gp
