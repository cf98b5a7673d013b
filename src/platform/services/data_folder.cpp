#include "platform/services/data_folder.h"

#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace gp {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDraftPrefix = ".draft-";

/// The process that a draft's name gives. Older copies gave its number alone.
struct Writer {
    pid_t id = 0;
    std::optional<std::uint64_t> start;
};

/// Reads the digits at the front of `text`, and drops them from it.
template <class Number>
std::optional<Number> TakeNumber(std::string_view& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) return {};
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

/// When the process started, in clock ticks since the machine did. A number is given again only to a process that
/// starts later, so the number and the start name one process.
std::optional<std::uint64_t> StartOf(pid_t process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    std::string stat;
    if (!std::getline(file, stat)) return {};
    // The program's name comes second, in parentheses, and may hold spaces and parentheses of its own.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == stat.npos) return {};
    // The start is the 22nd field, the 20th after the name.
    constexpr std::size_t kStartAfterName = 19;
    const std::vector<std::string> fields = SplitWords(std::string_view{stat}.substr(nameEnd + 1));
    if (fields.size() <= kStartAfterName) return {};
    std::string_view start = fields[kStartAfterName];
    return TakeNumber<std::uint64_t>(start);
}

/// Nothing when `name` is not that of a draft: ".draft-" number ["-" start] ["." purpose].
std::optional<Writer> WriterOf(std::string_view name) {
    if (!name.starts_with(kDraftPrefix)) return {};
    name.remove_prefix(kDraftPrefix.size());
    const std::optional<pid_t> id = TakeNumber<pid_t>(name);
    if (!id || *id <= 0) return {};
    Writer writer{.id = *id};
    if (name.starts_with('-')) {
        name.remove_prefix(1);
        writer.start = TakeNumber<std::uint64_t>(name);
        if (!writer.start) return {};
    }
    if (!name.empty() && !name.starts_with('.')) return {};
    return writer;
}

/// Errs towards running: a draft that is removed under its writer loses what it was saving.
bool IsRunning(const Writer& writer) {
    // A number alone cannot tell the writer from a later process that was given it.
    if (const auto start = StartOf(writer.id)) return !writer.start || *start == *writer.start;
    // Where the system hides the process, as it may another user's, only its number can tell.
    return kill(writer.id, 0) == 0 || errno != ESRCH;
}

}  // namespace

DataFolder::DataFolder(fs::path root) : root(std::move(root)) {}

std::string DataFolder::DraftName(int writer, std::string_view purpose) {
    std::string name = fmt::format("{}{}", kDraftPrefix, writer);
    if (const auto start = StartOf(writer)) name += fmt::format("-{}", *start);
    if (!purpose.empty()) name += fmt::format(".{}", purpose);
    return name;
}

fs::path DataFolder::Locate(std::string_view path) const {
    const fs::path relative{path};
    const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (relative.is_absolute() || climbs || path.find('\0') != path.npos) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "outside the data folder");
    }
    return root / relative;
}

std::optional<std::string> DataFolder::Read(std::string_view path) const {
    const fs::path file = Locate(path);
    if (!fs::exists(file)) return {};
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    return bytes;
}

void DataFolder::Write(std::string_view path, std::string_view bytes) const {
    const fs::path file = Locate(path);
    fs::create_directories(file.parent_path());
    // Named after the process, since another copy of the game may be writing the same file.
    const fs::path draft = file.parent_path() / DraftName(getpid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();

    std::error_code error;
    if (stream) {
        fs::rename(draft, file, error);
    } else {
        error.assign(errno ? errno : EIO, std::generic_category());
    }
    if (!error) return;
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw std::system_error(error, file.string());
}

void DataFolder::Discard(std::string_view path) const {
    std::error_code ignored;
    fs::remove(Locate(path), ignored);
}

void DataFolder::RemoveAbandonedDrafts(std::string_view folder) const {
    // Collected first, since a folder that changes while it is read may be read with a file skipped.
    std::vector<fs::path> abandoned;
    std::error_code error;
    std::error_code ignored;
    for (fs::directory_iterator entry{Locate(folder), error}, end; !error && entry != end; entry.increment(error)) {
        const std::optional<Writer> writer = WriterOf(entry->path().filename().string());
        if (writer && fs::is_regular_file(entry->symlink_status(ignored)) && !IsRunning(*writer)) {
            abandoned.push_back(entry->path());
        }
    }
    for (const fs::path& draft : abandoned) {
        if (fs::remove(draft, ignored)) {
            LogInfo(
                fmt::format("Data folder: removed {}, which a process that has ended left unfinished", draft.string()));
        }
    }
}

}  // namespace gp
