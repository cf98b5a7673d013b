#pragma once

#include <cstdint>
#include <span>

namespace gp {

/// Gives the memory behind part of a large block back to the system before the block is freed. What it held is lost.
void DiscardMemory(std::span<std::uint8_t> bytes);

}  // namespace gp
