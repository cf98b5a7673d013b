#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/input/input.h"

namespace gp {

/// The real runtime and controller with next to nothing around them, since every object and every system call slows
/// every run. Preferences and content are in memory; pictures and sounds are their headers alone. Of the shipped
/// content it has the templates and what they use, but no scene, level file or language.
class SmallGame {
public:
    explicit SmallGame(bool thorough);
    ~SmallGame();

    /// At many times the cost, texts are really laid out, and the targets use the real HUD or menu.
    const bool thorough;
    /// Laid over the shipped content, by path with the ending.
    std::map<std::string, std::string> files;

    /// The shipped file, which must exist.
    static const std::string& Shipped(const std::string& path);

    /// False when the game refuses to start.
    bool Start();
    /// Runs the longest frames there are, so that few of them cover much time, and draws the last.
    void Pass(int frames);
    /// A finger's event and one frame.
    void Touch(TouchPhase phase, Vec2 point);
    void Resize(Vec2 screen);
    /// Answers the lines that began with "Unhandled: ".
    std::vector<std::string> Quit();

private:
    struct Rig;
    std::unique_ptr<Rig> rig;
};

}  // namespace gp
