#pragma once

#include <string>

namespace gp {

/// Warns of each file that the bake listed in the folder's manifest and that is now missing or cut short. The readers
/// cannot tell, since many files are optional. A file that was edited is no fault as long as it is whole.
void CheckContent(const std::string& folder);

}  // namespace gp
