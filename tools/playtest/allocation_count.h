#pragma once

#include <cstdint>

namespace gp {

/// How often this thread has called operator new.
std::uint64_t AllocationCount();

}  // namespace gp
