// The party submarine played by an input script against the development
// server on the sample party island. The player has seen the submarine's
// whole tutorial, so the party panel shows its button and no text stands in
// the way, and holds two mangos in the submarine's store: the lobby's store
// view sells them ("party_submarine_store_clear" of type 2). The dive then
// sends "party_submarine_map_start" alone, the catapult launches the run, the
// crash sends "party_submarine_map_end" with the items collected, and the end
// window's button takes them back to the lobby. Headless screenshots of the
// lobby and the run.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerFixture.h"
#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineEndGameWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class PartySubmarineScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int PARTY = 1551;
    static constexpr int ISLAND = 3000;
    static constexpr int ALL_TUTOR_STAGES = (1 << PartySubmarineTutor::TUTORS_COUNT) - 1;
    static constexpr const char* ICON = "panelLeft/ScrollContent/OfferIconParty/button";
    static constexpr const char* LOBBY = "PartySubmarineWindow/Content/Panel/";

    PartySubmarineScriptTest() : ScreenScriptFixture("party-submarine")
    {
        _server.Stop();
        EditDataFile(_server.DataFolder() / "player.json", [](devserver_wire::Json& player) {
            player["flash"]["party_sub_tut"] = ALL_TUTOR_STAGES;
            player["story_actions"][std::to_string(PARTY)]["submarine"]["store"] = {{"items", {{"3094", 2}}}};
        });
        _server.Start();
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
    }

    static bool OnIsland()
    {
        const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
        return map != nullptr && map->Id() == ISLAND;
    }
};

TEST_F(PartySubmarineScriptTest, TheLobbySellsItsStoreAndADiveEndsWithItsItemsBackInTheLobby)
{
    engine::Random::Seed(174);
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, std::string("wait 1\nkey Escape\nwait 1\nwait-ui ") + ICON + "\ntap-ui " + ICON + "\nwait 2\n"));
    ASSERT_TRUE(RunUntil([] { return OnIsland(); })) << "the party's icon takes the player to the party island";
    const std::string lobby = LOBBY;
    const std::filesystem::path lobbyShot = std::filesystem::temp_directory_path() / "h174-lobby.png";
    ASSERT_TRUE(Play(*host, view, "wait 2\nwait-ui partyHUD/submarineBtn\ntap-ui partyHUD/submarineBtn\nwait-ui " + lobby
            + "mainView/startButton\nwait 1\nscreenshot " + lobbyShot.string() + "\n"));
    ASSERT_NE(Open<PartySubmarineWindow>(), nullptr) << "the party panel's button opens the lobby";

    ASSERT_TRUE(Play(*host, view, "tap-ui " + lobby + "rightBtn\nwait 1\nwait-ui " + lobby + "storeView/buttonContainer/buttonSold\ntap-ui "
            + lobby + "storeView/buttonContainer/buttonSold\nwait-ui PartySubmarineStorageRemoveWindow/Content/Panel/applyButton\n"
            + "tap-ui PartySubmarineStorageRemoveWindow/Content/Panel/applyButton\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_submarine_store_clear").empty(); }));
    const auto cleared = Sent("party_submarine_store_clear");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].value("type", 0), 2) << cleared[0].dump();
    EXPECT_EQ(cleared[0].value("id", 0), PARTY) << cleared[0].dump();
    EXPECT_FALSE(FarmScriptRun::SavedRecord(_server)["story_actions"][std::to_string(PARTY)]["submarine"].contains("store"))
        << "the server emptied the store";

    const std::filesystem::path runShot = std::filesystem::temp_directory_path() / "h174-run.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui " + lobby + "mainView/startButton\nwait 3\n"
        "drag 1300 540 1100 620 0.5\nwait 1.5\n"
        "tap 1650 900\nwait 0.3\ntap 1650 900\nwait 0.5\n"
        "screenshot " + runShot.string() + "\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_submarine_map_start").empty(); }));
    EXPECT_EQ(Sent("party_submarine_map_start").front().value("id", 0), PARTY);
    ASSERT_TRUE(RunUntil([] { return PartySubmarineEndGameWindow::Instance.Get() != nullptr; })) << "the crash ends the run";
    const auto ended = Sent("party_submarine_map_end");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].contains("items")) << ended[0].dump();

    ASSERT_TRUE(Play(*host, view, "wait 2\ntap-ui PartySubmarineEndGameWindow/Content/Panel/_okBtn\nwait 3\n"));
    EXPECT_EQ(Open<PartySubmarineGameWindow>(), nullptr) << "the end window's button closes the run";
    EXPECT_TRUE(RunUntil([] { return PartySubmarineEndGameWindow::Instance.Get() == nullptr; })) << "and drops its items";
    EXPECT_NE(Open<PartySubmarineWindow>(), nullptr) << "over the reopened lobby";
    EXPECT_TRUE(render_test::Image(lobbyShot).Loaded());
    EXPECT_TRUE(render_test::Image(runShot).Loaded());
}

} // namespace
