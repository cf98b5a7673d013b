/*
 * Reads the log switch from the environment, and on the way out turns leftover unhandled lines
 * into test failures.
 */
#include "support/game_test.h"

#include <cstdlib>

namespace gp {

GameTest::GameTest() {
    options.echoLog = std::getenv("GULLPOINT_LOG") != nullptr;
}

GameTest::~GameTest() {
    // Quitting comes first, so that lines logged during shutdown count too.
    Quit();
    for (const std::string& line : TakeUnhandled()) ADD_FAILURE() << line;
    if (!HasFailure() || options.echoLog) return;
    for (const std::string& line : Errors()) std::fprintf(stderr, "The game logged: %s\n", line.c_str());
}

void GameTest::StartScene(std::string xml) {
    options.files["Scenes/Fixture.xml"] = std::move(xml);
    if (options.scenes.empty()) options.scenes = {"Fixture"};
    Start();
    RunFrames();
}

}  // namespace gp
