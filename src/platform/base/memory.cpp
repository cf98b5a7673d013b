/*
 * Shrinks a byte range to the whole pages inside it and has the kernel drop those; without one,
 * nothing happens.
 */
#include "platform/base/memory.h"

#include <sys/mman.h>
#include <unistd.h>
#include <memory>

namespace gp {

void DiscardMemory(std::span<std::uint8_t> bytes) {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* start = bytes.data();
    std::size_t size = bytes.size();
    if (std::align(page, page, start, size)) madvise(start, size / page * page, MADV_DONTNEED);
}

}  // namespace gp
