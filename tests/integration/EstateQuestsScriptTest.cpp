// The first estate's quest carousel and skin strip against the development
// server: the sample estate carries a quest that waits for the hall's level 3;
// the player walks through the farm's gate to it, taps the quests icon, the centred card (the hall's quest) and the
// strip's Apply, and the server receives "estate_object_set_level" for the
// hall. Headless screenshots of the carousel and of the strip.

#include "integration/EstateGateFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapEstate.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Estate/EstateQuestsScreen.h"
#include "UI/Screens/Estate/EstateQuestsScreenItem.h"
#include "UI/Screens/Estate/EstateSkinSelector.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class EstateQuestsScriptTest : public EstateGateFixture {
protected:
    static constexpr int HALL = 1;
    // The estate's experience the hall's quest gives.
    static constexpr int QUEST_REWARD = 10;

    // The first estate's hall at level 2, with a quest that waits for its level 3.
    EstateQuestsScriptTest() : EstateGateFixture("estate-quests", "account-estate-speed-up") {}

    static bool Open(bool quests)
    {
        return quests ? ScreenScriptFixture::Open<EstateQuestsScreen>() != nullptr
                      : ScreenScriptFixture::Open<EstateSkinSelector>() != nullptr;
    }
    std::vector<engine::json::Value> LevelCommands() const { return Sent("estate_object_set_level"); }
};

TEST_F(EstateQuestsScriptTest, TheQuestsIconTheCentredCardAndApplyBuyTheHallsNextLevel)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheGate(*host, view, [] { return dynamic_cast<MapEstate*>(Game::Map()) != nullptr; }));
    ASSERT_NE(dynamic_cast<MapEstate*>(Game::Map()), nullptr);
    // A quest that starts on the estate may bring the carousel up by itself; the player closes it first.
    ASSERT_TRUE(Play(*host, view, "wait 3\n"));
    if (Open(true)) {
        ASSERT_TRUE(Play(*host, view, "tap-ui EstateQuestsScreen/Content/btnClose\nwait 1\n"));
        ASSERT_TRUE(RunUntil([] { return !Open(true); }));
    }

    const std::filesystem::path carousel = std::filesystem::temp_directory_path() / "estate-quests-carousel.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui QuestsIcon/button\nwait 2\nscreenshot " + carousel.string() + "\n"));
    ASSERT_TRUE(Open(true)) << "the quests icon opens the carousel";
    const EstateQuestsScreen* screen = ScreenScriptFixture::Open<EstateQuestsScreen>();
    ASSERT_NE(screen->CurrentItem, nullptr);
    EXPECT_EQ(screen->CurrentItem->TextCost->GetText(), std::to_string(QUEST_REWARD)) << "the card tells what the quest gives";

    const std::filesystem::path strip = std::filesystem::temp_directory_path() / "estate-skin-strip.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui EstateQuestsScreenItem/Panel/Button\nwait 2\nscreenshot " + strip.string() + "\n"));
    ASSERT_TRUE(Open(false)) << "the centred card opens the hall's skin strip";
    EXPECT_FALSE(Open(true));
    EXPECT_TRUE(LevelCommands().empty()) << "a preview sends nothing";

    ASSERT_TRUE(Play(*host, view, "tap-ui EstateSkinSelector/Content/ApplyButton\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !LevelCommands().empty(); }));
    const std::vector<engine::json::Value> sent = LevelCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value("object_id", 0), HALL) << sent.front().dump();
    EXPECT_EQ(sent.front().value("object_level", 0), 3) << sent.front().dump();
    EXPECT_TRUE(RunUntil([] { return !Open(false); })) << "the strip slides out";
    EXPECT_TRUE(render_test::Image(carousel).Loaded());
    EXPECT_TRUE(render_test::Image(strip).Loaded());
}

// Russian runs longest: the strip's Apply still holds its word whole.
TEST_F(EstateQuestsScriptTest, TheSkinStripReadsWholeInRussian)
{
    render_test::ScopedEnv language{"LC_ALL", "ru_RU.UTF-8"};
    engine::EngineHost& host = EnterThroughTheGate([] { return dynamic_cast<MapEstate*>(Game::Map()) != nullptr; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Play(host, _view, "wait 3\n"));
    if (Open(true)) {
        ASSERT_TRUE(Play(host, _view, "tap-ui EstateQuestsScreen/Content/btnClose\nwait 1\n"));
        ASSERT_TRUE(RunUntil([] { return !Open(true); }));
    }
    EXPECT_TRUE(Play(host, _view,
        "tap-ui QuestsIcon/button\nwait 2\ntap-ui EstateQuestsScreenItem/Panel/Button\nwait 2\ncheck-window EstateSkinSelector\n"));
}

} // namespace

namespace {

class EstateRoomMarkScriptTest : public EstateGateFixture {
protected:
    // The first estate's entrance hall opened by a finished quest and not yet looked at.
    EstateRoomMarkScriptTest() : EstateGateFixture("estate-room-mark", "account-estate-new-room") {}

    static bool MarkShown()
    {
        const HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
        const engine::GameObject* button = content != nullptr ? content->btnEstateLocations.Get() : nullptr;
        const engine::GameObject* mark = button != nullptr ? button->Find("alarmIcon") : nullptr;
        return mark != nullptr && mark->ActiveInHierarchy();
    }
};

// The locations button marks a room the player has not looked at; a look at
// it from the room list tells the server and takes the mark away.
TEST_F(EstateRoomMarkScriptTest, TheLocationsButtonMarksAnOpenedRoomUntilItIsViewed)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheGate(*host, view, [] { return dynamic_cast<MapEstate*>(Game::Map()) != nullptr; }));
    ASSERT_TRUE(RunUntil(MarkShown)) << "the hall is open and not yet viewed";
    const std::filesystem::path marked = std::filesystem::temp_directory_path() / "estate-room-mark.png";
    ASSERT_TRUE(Play(*host, view, "screenshot " + marked.string() + "\ntap-ui btnEstateLocations\nwait 1.5\n"
        "tap-ui EstateRoomSelectorItem/Button\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("estate_view_reg").empty(); })) << "the look is sent";
    EXPECT_TRUE(RunUntil([] { return !MarkShown(); })) << "a viewed room is no longer marked";
    EXPECT_TRUE(render_test::Image(marked).Loaded());
}

} // namespace
