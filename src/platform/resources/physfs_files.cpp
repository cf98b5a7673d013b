/*
 * Opens folders and zip files as read-only trees on top of PhysicsFS. OpenBundle resolves the
 * path, registers a user of that source with the shared Mounts and hands the branch it gets to a
 * PhysfsFiles, which puts it before the paths it looks up. The destructor gives the user back, and
 * the last one to go unmounts the source.
 */
#include "platform/resources/physfs_files.h"

#include <fmt/core.h>
#include <physfs.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/base/log.h"

namespace gp {
namespace {

// A zip entry states its own size, so it is not taken on trust.
constexpr PHYSFS_sint64 kMaxFileSize = 256 << 20;

/// PhysicsFS has one tree for the whole process and mounts a source only once. So each source gets a branch of
/// its own, shared by all who have it open.
class Mounts {
public:
    /// The branch's path, ending in "/".
    std::optional<std::string> Acquire(const std::string& source) {
        // The lock spans the lookup, the mount and the count, so two threads that open one source
        // cannot both mount it.
        const std::lock_guard lock{mutex};
        if (!mounts.contains(source)) {
            // Numbers are not reused: a source that had "1/" and is opened again after its release
            // gets a new branch.
            const std::string branch = fmt::format("{}/", ++lastBranch);
            // PhysicsFS starts with the first source; a second PHYSFS_init would fail, hence the
            // question before it.
            if (!PHYSFS_isInit() && !PHYSFS_init(nullptr)) return std::nullopt;
            if (!PHYSFS_mount(source.c_str(), branch.c_str(), 1)) return std::nullopt;
            // The entry is made only once the mount has worked, so a failure leaves nothing to
            // release.
            mounts[source].branch = branch;
        }
        Mount& mount = mounts[source];
        ++mount.users;
        return mount.branch;
    }

    void Release(const std::string& source) {
        const std::lock_guard lock{mutex};
        // Each call must match one successful Acquire. With two users the first call only lowers
        // the count to 1; the second unmounts.
        if (--mounts[source].users > 0) return;
        PHYSFS_unmount(source.c_str());
        mounts.erase(source);
    }

private:
    struct Mount {
        std::string branch;
        int users = 0;
    };

    std::mutex mutex;
    std::map<std::string, Mount> mounts;
    int lastBranch = 0;
};

std::shared_ptr<Mounts> SharedMounts() {
    static const auto mounts = std::make_shared<Mounts>();
    return mounts;
}

class PhysfsFiles final : public AssetBundle {
public:
    PhysfsFiles(std::string source, std::string branch) : source(std::move(source)), branch(std::move(branch)) {}
    // The members are still alive while this body runs, so the source can be named here.
    ~PhysfsFiles() override { mounts->Release(source); }

    bool Exists(const std::string& path) const override { return Is(PHYSFS_FILETYPE_REGULAR, path); }

    std::optional<std::string> Read(const std::string& path) const override {
        // An absent file is answered silently; what fails beyond this point is logged.
        if (!Exists(path)) return std::nullopt;
        const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file{PHYSFS_openRead((branch + path).c_str()),
                                                                       PHYSFS_close};
        const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
        // The stated size is checked before memory is set aside for it. A file that did not open
        // counts as -1 and fails here too.
        if (size >= 0 && size <= kMaxFileSize) {
            std::string bytes(size, '\0');
            // A short read falls through to the error, so half a file is not handed out.
            if (PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) == size) return bytes;
        }
        LogError(fmt::format("{}: the file cannot be read from {}", path, source));
        return std::nullopt;
    }

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        // A list of folders still to visit replaces recursion. The root is "", the others end in
        // "/", so "a" is queued as "a/" and yields "a/b.png".
        for (std::vector<std::string> folders{""}; !folders.empty();) {
            const std::string folder = std::move(folders.back());
            folders.pop_back();
            const std::unique_ptr<char*, void (*)(void*)> names{PHYSFS_enumerateFiles((branch + folder).c_str()),
                                                                PHYSFS_freeList};
            for (char** name = names.get(); name && *name; ++name) {
                // An empty name, as in "a//b", would be its own folder again.
                if (**name == '\0') continue;
                const std::string path = folder + *name;
                if (Exists(path)) paths.push_back(path);
                if (Is(PHYSFS_FILETYPE_DIRECTORY, path)) folders.push_back(path + "/");
            }
        }
        std::ranges::sort(paths);
        return paths;
    }

private:
    bool Is(PHYSFS_FileType type, const std::string& path) const {
        PHYSFS_Stat status;
        // c_str() would end at a zero byte, and "a.txt" followed by one and more text would pass
        // as "a.txt".
        return path.find('\0') == path.npos && PHYSFS_stat((branch + path).c_str(), &status) && status.filetype == type;
    }

    // Holding a share keeps the mounts alive for the destructor, even when this object outlives
    // the static one.
    std::shared_ptr<Mounts> mounts = SharedMounts();
    std::string source;
    std::string branch;
};

}  // namespace

std::unique_ptr<Files> OpenFiles(const std::string& folderOrZip) {
    return OpenBundle(folderOrZip);
}

std::unique_ptr<AssetBundle> OpenBundle(const std::string& folderOrZip) {
    std::error_code error;
    // The canonical path is the key of the mount, so different spellings of one folder share a
    // branch. It also fails for a path that does not exist.
    const std::string source = std::filesystem::canonical(folderOrZip, error);
    if (error) return nullptr;
    const auto branch = SharedMounts()->Acquire(source);
    return branch ? std::make_unique<PhysfsFiles>(source, *branch) : nullptr;
}

}  // namespace gp
