/*
 * Looks up a game's link by its package name and turns an empty answer into nullopt, logging
 * either outcome.
 */
#include "screens/store_page.h"

#include "core/help_functions.h"
#include "core/vrek_utils.h"

namespace gp {

std::optional<std::string> FindStorePage(const std::string& packageName) {
    const std::string link = HelpFunctions::GetPromoURLByID(packageName);
    VrekUtils::VrekDebugOut(link.empty() ? "ERROR : no store link for " + packageName : link);
    return link.empty() ? std::nullopt : std::optional{link};
}

}  // namespace gp
