#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "playtest/temporary_folder.h"
#include "support/files.h"

namespace gp {

/// A test without the runtime: an empty folder of its own, and the console's lines in `log`.
class ScratchTest : public testing::Test, private Console {
protected:
    std::string ReadFile(const std::string& name) const { return gp::ReadFile(folder / name); }
    void WriteFile(const std::string& name, const std::string& bytes) const { gp::WriteFile(folder / name, bytes); }

    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.Path();
    std::vector<std::string> log;

private:
    void Write(LogLevel, std::string_view text) override {
        const std::lock_guard lock(mutex);
        log.emplace_back(text);
    }

    std::mutex mutex;
    ConsoleScope scope{*this};
};

}  // namespace gp
