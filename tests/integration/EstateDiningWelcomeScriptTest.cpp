// The second estate's quest that waits for a room to open, played by an input
// script against the development server on the sample scenario
// "account-estate-dining-welcome": walking through the gate shows the dining
// room's window, whose quest opens the room only once it is closed; the maid's
// quest waits for that room and speaks as soon as it opens.

#include "integration/EstateGateFixture.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapEstate2.h"
#include "UI/Screens/Estate/EstateCompleteWindow.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Map/UserMap.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EstateDiningWelcomeScriptTest : public EstateGateFixture {
protected:
    static constexpr int DINING_ROOM = 2;

    EstateDiningWelcomeScriptTest() : EstateGateFixture("estate-dining", "account-estate-dining-welcome") {}

    static int LastOpenedRegion()
    {
        const auto* levels = Game::Map()->UserMap().GetUserMapComponent<UserMapLevelComponent>();
        return levels != nullptr ? levels->GetLastOpenedRegion() : 0;
    }
};

TEST_F(EstateDiningWelcomeScriptTest, TheMaidSpeaksOnceTheDiningRoomHasOpened)
{
    engine::EngineHost* host = nullptr;
    ASSERT_NO_FATAL_FAILURE(host = &EnterThroughTheGate([] { return dynamic_cast<MapEstate2*>(Game::Map()) != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Open<EstateCompleteWindow>() != nullptr; })) << "the dining room's window shows";
    EXPECT_LT(LastOpenedRegion(), DINING_ROOM) << "the room opens only once its window is closed";
    EXPECT_EQ(Open<DialogueWindow>(), nullptr) << "the maid waits for the room";

    ASSERT_TRUE(Play(*host, _view, "tap-ui btnClose\n"));
    ASSERT_TRUE(RunUntil([] { return PhraseText() == "The dining room is open at last! I will lay the table."; }));
    EXPECT_GE(LastOpenedRegion(), DINING_ROOM);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "estate-dining-welcome.png";
    EXPECT_TRUE(Play(*host, _view, "wait 1\ncheck-window DialogueWindow\nscreenshot " + shot.string() + "\n"));
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
