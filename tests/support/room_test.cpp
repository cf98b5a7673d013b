/*
 * Builds a small game from a handful of scene and rule files given as strings and moves it between
 * locations. The constructor supplies the fixed files; EnterRoom() adds the room's scene and
 * rules, starts the game and hands over to Enter(). Enter() throws when one of its waits runs out,
 * so a test stops there with a message.
 */
#include "support/room_test.h"

#include <stdexcept>

#include "core/app_controller.h"
#include "platform/world/scenes.h"
#include "support/find_player.h"

namespace gp {

RoomTest::RoomTest() {
    options.debug = true;
    // This replaces the whole set, so a test adds its own files after this constructor has run.
    options.files = {
        {"Images/Map/gamemap.xml", R"(<map><sounds defaultback="menu"/><vars markedTextColor="#ff0000" beat="2"/>
                                      <location name="Hall"/><location name="Room"/><location name="Garden"/></map>)"},
        {"Images/Map/route.xml", R"(<route><routePoint step="first" location="Room"/>
                                    <routePoint step="second" location="Hall"/></route>)"},
        {"Images/Map/gameplay.xml", "<rules/>"},
        {"Levels/Hall.xml", "<scene/>"},
        {"Levels/Room.xml", R"(<scene name="Room" items_to_find="1" itemScore="10"/>)"},
        {"Scenes/PreMenu.xml", R"(<scene><object template="Templates/Controller"/></scene>)"},
        {"Scenes/Hall.xml", R"(<scene template="Templates/Level" arg.folder="Harbour"><edit path="Items">
                               <object name="box" size="50 50"><Image sprite="Images/Harbour/crab"/></object>
                               </edit></scene>)"},
    };
    FindPlayer(*this).SkipTutorials();
}

void RoomTest::EnterRoom(const std::string& items, const std::string& rules) {
    // Both files must be in place before Start(). The texts go in unescaped, so `items`, `rules`
    // and `edits` have to be well-formed XML themselves.
    options.files["Scenes/Room.xml"] = "<scene template='" + levelTemplate + "' arg.folder='Harbour'>" + edits +
                                       "<edit path='Items'>" + items + "</edit></scene>";
    options.files["Images/Room/gameplay.xml"] = "<rules>" + rules + "</rules>";
    Start();
    RunFrames();
    Enter("Room");
}

void RoomTest::Enter(const std::string& location) {
    const int loads = GetScenes().LoadCount();
    if (!WaitUntil([] { return !App().loadSceneInProgress; })) throw std::runtime_error("a scene change never ended");
    Goto(location);
    if (!WaitUntil([loads] { return GetScenes().LoadCount() != loads; })) throw std::runtime_error("no " + location);
}

}  // namespace gp
