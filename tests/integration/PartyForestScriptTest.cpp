// The party forest played by an input script against the development server:
// the party panel's forest button opens the window, whose first opening asks
// for the first map alone; the first tool dragged from the tool panel onto
// grass clears it ("party_forest_map_clean" with the tool's number and the
// row counted from 0), and a tap on the candy it uncovered takes it
// ("party_forest_map_reward" with the row counted from 1). A tool starts on a
// rightward drag, so every tool reaches the first columns from its button.
// The first party flower picked up brings the host's line about flowers. A
// headless screenshot of the game view.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Areas.h"
#include "Tutors/Party/PartyForestFlowerTutor.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Party/Forest/PartyForestChestView.h"
#include "UI/Screens/Party/Forest/PartyForestKeysView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/Offers/Party/PartyForestField.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

class PartyForestScriptFixture : public ScreenScriptFixture {
protected:
    static constexpr int BLUE_CANDY = 1853;
    static constexpr int SECATEURS = 1850;
    static constexpr int ISLAND = 3000;

    static bool OnIsland()
    {
        const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
        return map != nullptr && map->Id() == ISLAND;
    }

    using ScreenScriptFixture::ScreenScriptFixture;

    Screen _screen;
    GameInputScriptView _view;

    ::testing::AssertionResult Play(const std::string& script)
    {
        return ScreenScriptFixture::Play(*_screen.Host, _view, script);
    }

    // The game loaded on a headless screen; the party's icon, then the
    // island's forest button, as a player goes.
    void OpenTheForest(ScreenSize size = {1920, 1080})
    {
        _screen = LoadAt(size);
        ASSERT_TRUE(Play("wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 2\n"));
        ASSERT_TRUE(RunUntil([] { return OnIsland(); })) << "the party's icon takes the player to the party island";
        ASSERT_TRUE(Play("wait 2\nwait-ui forestBtn\ntap-ui forestBtn\nwait 4\n"));
        ASSERT_NE(Open<PartyForestWindow>(), nullptr) << "the forest button opens the party forest";
    }
};

class PartyForestScriptTest : public PartyForestScriptFixture {
protected:
    // The party forest's start tutorial done, so the forest's button shows.
    PartyForestScriptTest() : PartyForestScriptFixture("party-forest", "party-forest-tutorial-seen") {}
};

TEST_F(PartyForestScriptTest, TheForestButtonOpensTheGameWhereAToolClearsGrassAndACandyIsTaken)
{
    const std::filesystem::path shot = "/tmp/h176_forest.png";
    ASSERT_NO_FATAL_FAILURE(OpenTheForest());
    const auto generated = Sent("party_forest_map_gen");
    ASSERT_EQ(generated.size(), 1u) << "the first opening asks for the first map";
    EXPECT_EQ(generated[0].value("id", 0), 1551);

    // The first map deals server column 1 at the board's left edge: its last row is grass of
    // health 1 at (435, 712), its middle row cleared ground with a blue candy at (435, 501);
    // the tools wait left of the board, the first tool's button at (260, 315).
    const int secateurs = Game::User->Items->Get(SECATEURS, Areas::FARM);
    ASSERT_TRUE(Play("drag 260 315 435 712 0.6\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_forest_map_clean").empty(); }));
    const auto cleans = Sent("party_forest_map_clean");
    ASSERT_EQ(cleans.size(), 1u);
    EXPECT_EQ(cleans[0].value("id", 0), 1551) << cleans[0].dump();
    EXPECT_EQ(cleans[0].value("c", 0), 1) << cleans[0].dump();
    EXPECT_EQ(cleans[0].value("r", 0), 4) << "the row counted from 0: " << cleans[0].dump();
    EXPECT_EQ(cleans[0].value("tool", 0), 1) << cleans[0].dump();
    EXPECT_EQ(Game::User->Items->Get(SECATEURS, Areas::FARM), secateurs - 1);

    const int candies = Game::User->Items->Get(BLUE_CANDY, Areas::FARM);
    ASSERT_TRUE(Play("tap 435 501\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_forest_map_reward").empty(); }));
    const auto rewards = Sent("party_forest_map_reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].value("c", 0), 1) << rewards[0].dump();
    EXPECT_EQ(rewards[0].value("r", 0), 3) << "the row counted from 1: " << rewards[0].dump();
    ASSERT_TRUE(Play("wait 2\nscreenshot " + shot.string() + "\n"));
    EXPECT_EQ(Game::User->Items->Get(BLUE_CANDY, Areas::FARM), candies + 1);
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

// The second and third tools work from cleared ground, which the first map
// lays on row 3 of columns 0 and 1; their buttons wait left of every cell.
TEST_F(PartyForestScriptTest, EveryToolDraggedRightFromItsButtonReachesTheFirstColumns)
{
    struct ToolDrag {
        const char* Drag;
        int Tool;
        int Item;
        int Column;
    };
    const ToolDrag drags[] = {
        {"drag 260 501 435 607 0.6\nwait 3\n", 2, 1851, 1},
        {"drag 260 689 585 607 0.6\nwait 3\n", 3, 1852, 2},
    };
    ASSERT_NO_FATAL_FAILURE(OpenTheForest());
    for (std::size_t k = 0; k < std::size(drags); ++k) {
        const ToolDrag& drag = drags[k];
        const int held = Saved(drag.Item);
        ASSERT_TRUE(Play(drag.Drag));
        ASSERT_TRUE(UntilAnswered([&] { return Saved(drag.Item) == held - 1; })) << "the server took tool " << drag.Tool;
        const auto cleans = Sent("party_forest_map_clean");
        ASSERT_EQ(cleans.size(), k + 1);
        EXPECT_EQ(cleans[k].value("c", 0), drag.Column) << cleans[k].dump();
        EXPECT_EQ(cleans[k].value("r", 0), 3) << cleans[k].dump();
        EXPECT_EQ(cleans[k].value("tool", 0), drag.Tool) << cleans[k].dump();
    }
}

// The stock's first chest costs the one blue key the player holds and waits an
// hour once opened; skipping the wait costs 5 crystals on a confirmed second
// tap. The first map's answer redraws the chests before the player reaches them,
// and the chest's answer turns its price into its wait.
TEST_F(PartyForestScriptTest, TheFirstChestOpensOnATapAndItsWaitIsSkippedOnADoubleTap)
{
    static constexpr int BLUE_KEY = 1855;
    static constexpr int CRYSTALS = 2;
    ASSERT_NO_FATAL_FAILURE(OpenTheForest({1280, 720}));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("party_forest_map_gen").size() == 1; }));
    ASSERT_TRUE(Play("tap-ui leftBtn\nwait 2\ncheck-window PartyForestWindow\n")) << "the chests read whole";
    ASSERT_TRUE(Open<PartyForestWindow>()->IsAtKeysView()) << "the chests' button opens the keys view";

    ASSERT_TRUE(Play("tap-ui btnStart\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Saved(BLUE_KEY) == 0; })) << "the server took the key";
    const auto opened = Sent("party_forest_chest");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].value("id", 0), 1551) << opened[0].dump();
    EXPECT_EQ(opened[0].value("chest", 0), 1) << opened[0].dump();

    // The opened chest shows its wait and the speed-up button in place of its price.
    ASSERT_TRUE(Play("tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\n"));
    const PartyForestChestView* chest = Open<PartyForestWindow>()->keysView->Chests().front();
    for (const engine::GameObject* shown : {chest->timerPanel, &chest->btnSpeedup->GetGameObject()}) {
        const auto* group = shown->GetComponent<engine::CanvasGroup>();
        EXPECT_TRUE(shown->ActiveInHierarchy()) << shown->Name();
        EXPECT_FLOAT_EQ(group != nullptr ? group->Alpha() : 1.0f, 1.0f) << shown->Name() << " is drawn";
    }
    EXPECT_FALSE(chest->btnStart->GetGameObject().ActiveSelf()) << "the price gave way";

    const int crystals = Saved(CRYSTALS);
    ASSERT_TRUE(Play("tap-ui btnSpeedup\nwait 0.3\ntap-ui btnSpeedup\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([&] { return Saved(CRYSTALS) == crystals - 5; })) << "the server took the speed-up's price";
    const auto skipped = Sent("party_forest_chest_speedup");
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].value("chest", 0), 1) << skipped[0].dump();
}

// The stock's tool packs: the free one (no advert on this machine) and one sold
// for the 10 party flowers the player holds; each hands its tools over.
TEST_F(PartyForestScriptTest, TheFreePackAndTheFlowerPackAreTakenFromTheToolsView)
{
    static constexpr int FLOWER = 1857;
    ASSERT_NO_FATAL_FAILURE(OpenTheForest());
    ASSERT_TRUE(Play("tap-ui rightBtn\nwait 2\n"));
    ASSERT_TRUE(Open<PartyForestWindow>()->IsAtToolsView()) << "the tools' button opens the tools view";

    const int secateurs = Game::User->Items->Get(SECATEURS, Areas::FARM);
    ASSERT_TRUE(Play("tap-ui itemsContainer/PartyForestToolsItem[1]/button\nwait 3\n"));
    EXPECT_EQ(Game::User->Items->Get(SECATEURS, Areas::FARM), secateurs + 2) << "the free pack's two secateurs";
    ASSERT_TRUE(Play("tap-ui itemsContainer/PartyForestToolsItem[2]/button\nwait 3\n"));
    EXPECT_EQ(Game::User->Items->Get(SECATEURS, Areas::FARM), secateurs + 5) << "and the flower pack's three";
    ASSERT_TRUE(UntilAnswered([this] { return Saved(FLOWER) == 0; })) << "the server took the flowers";
    const auto packs = Sent("party_forest_pack");
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].value("pack", 0), 1) << packs[0].dump();
    EXPECT_EQ(packs[1].value("pack", 0), 2) << packs[1].dump();
    EXPECT_EQ(Saved(SECATEURS), secateurs + 5);
}

// The start tutorial done, the first two columns cleared with a blue candy on
// column 2 and a party flower on column 1, both on the middle row. The flower's
// line waits for a flower: the candy's drop leaves it waiting, the flower's
// brings it, and tapped away it is saved once.
class PartyForestFlowerScriptTest : public PartyForestScriptFixture {
protected:
    PartyForestFlowerScriptTest() : PartyForestScriptFixture("party-forest-flower", "party-forest-flower-find") {}

    std::vector<int> SavedFlowerTutor() const { return SentSetting(PartyForestFlowerTutor::KEY); }
};

TEST_F(PartyForestFlowerScriptTest, TheFirstFlowerPickedUpBringsTheHostsLineWhichIsSavedOnceTappedAway)
{
    const std::filesystem::path shot = "/tmp/party_forest_flower.png";
    ASSERT_NO_FATAL_FAILURE(OpenTheForest());
    ASSERT_TRUE(Game::Tutor() != nullptr && Game::Tutor()->TutorsHasType<PartyForestFlowerTutor>()) << "opening the forest starts it";

    // The board opens on the way's end: column 2's middle cell at (1184, 501), column 1's at (1035, 501).
    ASSERT_TRUE(Play("tap 1184 501\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("party_forest_map_reward").size() == 1; }));
    EXPECT_EQ(Sent("party_forest_map_reward")[0].value("c", 0), 2);
    EXPECT_EQ(Open<LineTutorWindow>(), nullptr) << "a candy is not the flower";

    ASSERT_TRUE(Play("tap 1035 501\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("party_forest_map_reward").size() == 2; }));
    EXPECT_EQ(Sent("party_forest_map_reward")[1].value("c", 0), 1);
    ASSERT_TRUE(RunUntil([] { return Open<LineTutorWindow>() != nullptr; })) << "the flower's drop brings the line";
    EXPECT_EQ(LineText(), "Flowers buy tools in the forest shop. Collect them!");
    EXPECT_TRUE(SavedFlowerTutor().empty()) << "nothing saved before the line is tapped away";

    ASSERT_TRUE(Play("screenshot " + shot.string() + "\nwait-ui Clips/TopRight\nwait 2\ntap-ui Clips/TopRight\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !SavedFlowerTutor().empty(); }));
    EXPECT_EQ(SavedFlowerTutor(), std::vector<int>{1});
    EXPECT_EQ(Open<LineTutorWindow>(), nullptr);
    EXPECT_FALSE(Game::Tutor()->TutorsHasType<PartyForestFlowerTutor>());
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

// Server columns 1 to 16 cleared and 17 to 24 grass: clearing a cell of
// column 17 takes the way past column 16, and the server's next map moves the
// field on by 8 columns.
class PartyForestNextMapScriptTest : public PartyForestScriptFixture {
protected:
    PartyForestNextMapScriptTest() : PartyForestScriptFixture("party-forest-next-map", "party-forest-next-map") {}
};

TEST_F(PartyForestNextMapScriptTest, ClearingPastColumn16AsksForTheNextMapAndTheFieldMovesOn)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheForest());
    EXPECT_TRUE(Sent("party_forest_map_gen").empty()) << "the field has room: no map on opening";

    // The board opens on its way's end: column 17's middle cell at (1335, 502).
    const std::filesystem::path shot = "/tmp/party_forest_next_map.png";
    ASSERT_TRUE(Play("drag 260 315 1335 502 0.6\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("party_forest_map_gen").size() == 1; })) << "the next map is asked for";
    ASSERT_TRUE(UntilAnswered([this] {
        return FarmScriptRun::SavedRecord(_server)["story_actions"]["1551"]["forest"].value("last_coll", 0) == 32;
    }));
    const auto cleans = Sent("party_forest_map_clean");
    ASSERT_EQ(cleans.size(), 1u);
    EXPECT_EQ(cleans[0].value("c", 0), 17) << cleans[0].dump();

    PartyForestWindow* forest = Open<PartyForestWindow>();
    ASSERT_NE(forest, nullptr);
    ASSERT_TRUE(RunUntil([forest] { return forest->Forest()->PartyField()->LastColl == 32; }));
    const ForestField& field = *forest->Forest()->PartyField();
    const ForestFieldCell* cleared = field.GetCellByColRow(8, 2);
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared->ServerCol, 17) << "the field moved by 8 columns";
    EXPECT_TRUE(cleared->IsEmpty()) << "the cleared cell moved with it";
    const ForestFieldCell* dealt = field.GetCellByColRow(23, 0);
    ASSERT_NE(dealt, nullptr);
    EXPECT_EQ(dealt->ServerCol, 32);
    EXPECT_FALSE(dealt->IsEmpty()) << "the new columns hold the server's new cells";
    ForestGameFieldView* cells = forest->gameView->forestGame->View->gameFieldView;
    ASSERT_NE(cells, nullptr);
    EXPECT_NE(cells->GetCellByServerColRow(32, 1), nullptr) << "the board's cells follow the move";
    ASSERT_TRUE(Play("wait 1\nscreenshot " + shot.string() + "\n"));
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

} // namespace
