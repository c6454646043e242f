// Unloading the map closes the windows left open over it, unless the settings
// keep them; the map loader runs here without a map, as before the first load.

#include "game/GameStartFixture.h"

#include "Map/MapLoader.h"
#include "Static/Settings.h"
#include "UI/Screens/GDPRWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MapLoaderUnloadTest : public GameStartFixture {
protected:
    MapLoaderUnloadTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        Game::MapLoader = std::make_shared<MapLoader>();
    }

    // Whether a window opened before the unload is still open after it.
    bool OutlivesUnload(bool clearWindows)
    {
        Settings settings;
        settings.CLEAR_WINDOWS_ON_MAP_UNLOAD = clearWindows;
        UseSettings(settings);
        EXPECT_NE(Windows->ScreenChange<GDPRWindow>(), nullptr);
        Game::MapLoader->UnloadCurrentMap().Done();
        Frames(2);
        return Windows->GetOpenWindow<GDPRWindow>() != nullptr;
    }
};

TEST_F(MapLoaderUnloadTest, TheWindowsOverTheMapCloseWithItUnlessTheSettingsKeepThem)
{
    StartGame();
    EXPECT_FALSE(OutlivesUnload(true));
    EXPECT_TRUE(OutlivesUnload(false));
}

} // namespace
