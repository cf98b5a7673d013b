#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace gp {

/// While it lives, no file can be written to. That holds for a test's own output too, so check results afterwards.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};

/// Nothing is read-only for root, so a test that runs as root is "nobody" while this lives.
class OrdinaryUser {
public:
    OrdinaryUser() { EXPECT_EQ(seteuid(before == 0 ? kNobody : before), 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(before), 0); }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    uid_t before = geteuid();
};

}  // namespace gp
