#include <gmock/gmock.h>

#include <filesystem>

#include "fuzz/targets.h"
#include "support/files.h"
#include "support/paths.h"

namespace gp {
namespace {

// The seeds, and one file for each fault that the fuzzer has found.
TEST(Fuzz, TheCorpusDoesNoHarm) {
    for (const FuzzTarget& target : FuzzTargets()) {
        const std::string folder = SourcePath("tests/fuzz/corpus/" + std::string{target.name});
        for (const auto& file : std::filesystem::directory_iterator{folder}) {
            for (const bool thorough : {false, true}) {
                EXPECT_THAT(target.Run(ReadFile(file.path()), thorough), testing::IsEmpty()) << file;
            }
        }
    }
}

}  // namespace
}  // namespace gp
