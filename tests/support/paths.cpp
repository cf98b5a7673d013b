#include "support/paths.h"

namespace gp {

std::string SourcePath(const std::string& relative) {
    return SOURCE_DIR "/" + relative;
}

}  // namespace gp
