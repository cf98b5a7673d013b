#pragma once

#include <gtest/gtest.h>

#include "playtest/harness.h"

namespace gp {

/// A test that is its own harness: set `options`, call Start(), play. Any "Unhandled: " line fails it, unless the
/// test collects the line with TakeUnhandled(). Set GULLPOINT_LOG=1 to see the log.
class GameTest : public testing::Test, public Harness {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts only the runtime, on one scene named "Fixture" with this text, and runs the first frame.
    void StartScene(std::string xml);
};

}  // namespace gp
