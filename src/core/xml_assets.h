#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/xml.h"

namespace gp {

/// An XML resource through the asset lookup; nothing when it does not exist. One that does not parse is logged as
/// "In: <path> error: <message>" and holds what was read before the error.
std::optional<XmlDocument> LoadXml(std::string_view path);
/// The same without the log line.
std::optional<XmlDocument> LoadXmlSilently(std::string_view path);
/// For a caller that has the text already; logs like LoadXml().
XmlDocument ParseXmlAsset(std::string_view path, std::string_view text);
/// The line that reports what is wrong with a file.
std::string XmlErrorLine(std::string_view path, std::string_view problem);

}  // namespace gp
