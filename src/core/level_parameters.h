#pragma once

#include <string>
#include <string_view>

namespace gp {

struct XmlElement;

/// What a level file says about its level. The defaults are the answer for a name without a level.
struct LevelParameters {
    /// Reads a level file that has a `scene` element. Throws std::invalid_argument on a number that is none.
    static LevelParameters Read(const XmlElement& file, int levelIndex);

    std::string FolderName;
    /// The position in the game map, from 0; the scene number is this + 2.
    int LevelIndex = -1;
    int BaseScore = -1;
    int ItemScore = -1;
    bool DrawInactive = false;
    int BaseTime = -1;
    /// Objects, so twice the file's count in a pairs level.
    int ItemsToFind = -1;
};

/// The resource path of a location's level file.
std::string LevelFilePath(std::string_view location);

}  // namespace gp
