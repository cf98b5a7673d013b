/*
 * Writes one run's log straight to a POSIX descriptor. The constructor moves the last log aside
 * and opens an empty one; from then on spdlog's base_sink holds its mutex while sink_it_() formats
 * a line, checks it against the cap and hands it to Put(). That mutex also guards `written` and
 * `stopped`.
 */
#include "platform/desktop/run_log_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace gp {
namespace {

namespace fs = std::filesystem;

/// More than the line that says the file is full takes, so that the file stays within its cap with that line too.
constexpr std::size_t kRoomForTheLastLine = 256;

fs::path PreviousRun(const fs::path& file) {
    return file.parent_path() / (file.stem().string() + ".previous" + file.extension().string());
}

}  // namespace

RunLogFile::RunLogFile(const fs::path& file) : path(file) {
    fs::create_directories(path.parent_path());
    // There is none on a first start.
    std::error_code ignored;
    // Must come before open(), whose O_TRUNC would empty the last run's log.
    fs::rename(path, PreviousRun(path), ignored);
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path.string());
}

RunLogFile::~RunLogFile() {
    ::close(descriptor);
}

void RunLogFile::sink_it_(const spdlog::details::log_msg& message) {
    if (stopped) return;
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    // With a cap of 1048576 bytes, ordinary lines end by byte 1048320; the first that would pass
    // it gives way to the notice.
    if (written + line.size() + kRoomForTheLastLine > kCapBytes) {
        stopped = true;
        line.clear();
        const std::string full = fmt::format(
            "This log is full at {} KiB and ends here; the terminal had the lines that followed", kCapBytes >> 10);
        formatter_->format(spdlog::details::log_msg("", spdlog::level::warn, full), line);
    }
    Put(line);
}

void RunLogFile::Put(const spdlog::memory_buf_t& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // Set before the throw, so that the next sink_it_() returns early. A count of zero
            // sets no errno, hence ENOSPC.
            stopped = true;
            spdlog::throw_spdlog_ex("Cannot write to " + path.string(), count < 0 ? errno : ENOSPC);
        }
        done += static_cast<std::size_t>(count);
        written += static_cast<std::size_t>(count);
    }
}

}  // namespace gp
