#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace gp {

/// A test without the runtime: an empty folder of its own, and the console's lines in `log`.
class ScratchTest : public testing::Test, private Console {
protected:
    ScratchTest() {
        std::string pattern = std::filesystem::temp_directory_path() / "gullpoint-test-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~ScratchTest() override { std::filesystem::remove_all(folder); }

    std::string ReadFile(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(folder / name, std::ios::binary).rdbuf();
        return bytes.str();
    }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    std::filesystem::path folder;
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
