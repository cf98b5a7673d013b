#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "support/loopback_server.h"

namespace gp {

/// Adds a web server to a kind of GameTest.
template <class Base>
class WithServer : public Base {
protected:
    /// Runs frames until `done`, for as long in real time as the server needs.
    void RunUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(PumpUntil([&] { this->RunFrames(); }, done));
    }

    LoopbackServer server;
};

}  // namespace gp
