// The party forest played by an input script against the development server:
// the party panel's forest button opens the window, whose first opening asks
// for the first map alone; the first tool dragged from the tool panel onto
// grass clears it ("party_forest_map_clean" with the tool's number and the
// row counted from 0), and a tap on the candy it uncovered takes it
// ("party_forest_map_reward" with the row counted from 1). A tool starts on a
// rightward drag, so every tool reaches the first columns from its button.
// The first party flower picked up brings the host's line about flowers.
// The window and its side views at both layout sizes: the top counters name
// their items, the help names the host, a tap beside the board hints over the
// windows, the packs picture their tools, the chests name their looks and keep
// their price until the reward window closes, a price's hint names where it is
// made, and the shortage window names the missing candy. Headless screenshots.

#include "integration/PartyIslandScriptFixture.h"

#include "integration/FarmScriptRun.h"
#include "integration/HelpCarouselPerson.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Tutors/Party/PartyForestFlowerTutor.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "UI/Screens/Party/Forest/PartyForestChestView.h"
#include "UI/Screens/Party/Forest/PartyForestKeysView.h"
#include "UI/Screens/Party/Forest/PartyForestToolsItem.h"
#include "UI/Screens/Party/Forest/PartyForestToolsView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Utils/FloatingText.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/Offers/Party/PartyForestField.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The middle of the element as it is drawn now, as "X Y"; off the screen, so
// that the script step fails, when it has no place there.
std::string PointOf(const engine::GameObject& element)
{
    const auto rect = GameInputScriptView::ScreenRect(element);
    return rect ? std::to_string(static_cast<int>(rect->Center().x)) + " " + std::to_string(static_cast<int>(rect->Center().y))
                : std::string("-1 -1");
}

// Without art an item's picture is a tile of its initials, so "BC" (blue
// candy) and "BK" (blue key) look alike: the tile must read the item's name,
// on two lines of it or in a line under it.
::testing::AssertionResult NamedOnOrUnder(const render_test::Image& image, const engine::GameObject* icon)
{
    const auto tile = icon != nullptr ? GameInputScriptView::ScreenRect(*icon) : std::nullopt;
    if (!tile) {
        return ::testing::AssertionFailure() << "no picture";
    }
    const auto dark = [](engine::Color c) { return c.r + c.g + c.b < 1.2f; };
    const auto light = [](engine::Color c) { return c.r + c.g + c.b > 2.4f; };
    const int x = static_cast<int>(tile->x);
    const int y = static_cast<int>(tile->y);
    const int side = static_cast<int>(tile->height);
    int inked = 0;
    for (int row = y + 2; row < y + side - 2; ++row) {
        inked += image.CountWhere(light, {x + 3, row, side - 6, 1}) > 0 ? 1 : 0;
    }
    // A name under it runs wider than the tile; a count such as "x2" there does not.
    int left = x + side + 20;
    int right = x - 20;
    for (int column = x - 20; column < x + side + 20; ++column) {
        if (image.CountWhere(dark, {column, y + side + 1, 1, 16}) > 0) {
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    // Initials take one line of about a third of the tile; a name, two lines of more.
    if (inked > side * 2 / 5 || right - left > side * 6 / 5) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the tile at " << x << "," << y << " shows its initials alone (" << inked
                                         << " rows on it, " << std::max(right - left, 0) << " px under it)";
}

class PartyForestScriptFixture : public PartyIslandScriptFixture {
protected:
    static constexpr int BLUE_CANDY = 1853;
    static constexpr int SECATEURS = 1850;

    using PartyIslandScriptFixture::PartyIslandScriptFixture;

    // The game loaded on a headless screen; the party's icon, then the
    // island's forest button, as a player goes, until the window's views are laid out.
    void OpenTheForest(ScreenSize size = {1920, 1080})
    {
        ASSERT_TRUE(ToIslandAt(size));
        ASSERT_TRUE(Play("wait 2\nwait-ui forestBtn\ntap-ui forestBtn\nwait-ui rightBtn\nwait 4\n"));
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

// The window as a player opens it at the screen sizes a layout is checked at,
// the forest's start tutorial done.
class PartyForestWindowScriptTest : public PartyForestScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    PartyForestWindowScriptTest() : PartyForestScriptFixture("party_forest_window", "party-forest-tutorial-seen") {}
};

// Without art each counter's picture is a tile of its item's initials; the
// item's name must read under it, or "BC" and "BK" cannot be told apart.
TEST_P(PartyForestWindowScriptTest, TheTopCountersNameTheirItemsUnderTheirTiles)
{
    const std::string shot = GetParam().Shot("party_forest_counters");
    ASSERT_NO_FATAL_FAILURE(OpenTheForest(GetParam()));
    ASSERT_TRUE(Play("screenshot " + shot + "\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    std::vector<const ItemCountReactiveUserAmount*> counters(window->CandiesViews().begin(), window->CandiesViews().end());
    counters.insert(counters.end(), window->KeysViews().begin(), window->KeysViews().end());
    counters.push_back(window->flowersPanel);
    ASSERT_EQ(counters.size(), 5u) << "two candies, two keys and the flower";
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    for (const ItemCountReactiveUserAmount* counter : counters) {
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(NamedOnOrUnder(image, counter->GetGameObject().Find("icon")));
    }
}

TEST_P(PartyForestWindowScriptTest, TheHelpCarouselShowsThePartyHostByName)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheForest(GetParam()));
    ASSERT_TRUE(Play("tap-ui helpBtn\nwait 2\nscreenshot " + GetParam().Shot("party_forest_help") + "\n"));
    EXPECT_TRUE(help_carousel::ShowsPersonNamed(Utils::Localize("director_party1")));
}

// A tap beside the board, where nothing is to clear, tells how to play.
TEST_P(PartyForestWindowScriptTest, ATapBesideTheBoardShowsTheHintOverTheWindows)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheForest(GetParam()));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    const auto panel = GameInputScriptView::ScreenRect(*window->gameView->boostPanel);
    const auto game = GameInputScriptView::ScreenRect(window->gameView->GetGameObject());
    ASSERT_TRUE(panel && game);
    // Right of the tool buttons, under the board.
    const int x = static_cast<int>((panel->XMax() + game->XMax()) / 2);
    const int y = static_cast<int>(panel->Center().y);
    ASSERT_TRUE(Play("tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.2\n"));
    ASSERT_TRUE(Game::HUD && Game::HUD->hudTopLayer);
    const auto* hint = Game::HUD->hudTopLayer->GetComponentInChildren<FloatingText>();
    ASSERT_NE(hint, nullptr) << "the hint floats on the HUD's top layer";
    EXPECT_EQ(hint->text->GetText(), Utils::Localize("forest_anim_tutor_desc"));
}

// The tools view's packs show each tool's own picture beside its count, as
// the tool buttons under the board do, not a numbered placeholder.
TEST_P(PartyForestWindowScriptTest, ThePacksPictureTheirTools)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheForest(GetParam()));
    ASSERT_TRUE(Play("tap-ui rightBtn\nwait 1\nscreenshot "
            + GetParam().Shot("party_forest_tools") + "\ncheck-window PartyForestWindow\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsAtToolsView());
    const auto& tools = window->Forest()->Static()->Tools;
    ASSERT_EQ(tools.size(), 3u);
    ASSERT_FALSE(window->toolsView->AllItems().empty());
    for (const PartyForestToolsItem* pack : window->toolsView->AllItems()) {
        ASSERT_EQ(pack->countObjects.size(), tools.size());
        for (std::size_t k = 0; k < tools.size(); ++k) {
            const engine::GameObject* picture = pack->countObjects[k]->Find("picture");
            ASSERT_NE(picture, nullptr);
            const auto sprite = picture->GetComponent<engine::Image>()->GetSprite();
            const auto tile = sprite ? engine::SpriteStandIn::FromPath(sprite->PicturePath) : std::nullopt;
            ASSERT_TRUE(tile.has_value()) << "tool " << k + 1;
            EXPECT_EQ(tile->Name.empty() ? tile->Label : tile->Name, tools[k]->Name()) << "tool " << k + 1;
        }
    }
}

// The stock chests: a small one for a blue key, a medium one for blue and pink
// keys, and a big one for 30 crystals, which the player holds 25 of. Their
// looks and keys read by name.
TEST_P(PartyForestWindowScriptTest, TheChestsNameTheirLooksAndACrystalPriceStandsAlone)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheForest(GetParam()));
    ASSERT_TRUE(Play("tap-ui leftBtn\nwait 1\nscreenshot "
            + GetParam().Shot("party_forest_chests") + "\ncheck-window PartyForestWindow\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsAtKeysView());
    const auto& chests = window->keysView->Chests();
    ASSERT_EQ(chests.size(), 3u);
    const char* looks[] = {"pforest_chest_small", "pforest_chest_medium", "pforest_chest_big"};
    for (std::size_t k = 0; k < chests.size(); ++k) {
        ASSERT_NE(chests[k]->chestLook, nullptr);
        EXPECT_EQ(chests[k]->chestLook->GetText(), Utils::Localize(looks[k]));
    }
    // The small chest can be opened: its marker sits on the chest, clear of the contents button.
    ASSERT_TRUE(chests[0]->informer->ActiveSelf());
    const auto marker = GameInputScriptView::ScreenRect(*chests[0]->informer);
    const auto info = GameInputScriptView::ScreenRect(chests[0]->infoBtn->GetGameObject());
    ASSERT_TRUE(marker && info);
    EXPECT_TRUE(marker->XMax() <= info->x || marker->x >= info->XMax() || marker->YMax() <= info->y || marker->y >= info->YMax())
        << "the marker does not read as news on the contents button";
    render_test::Image image(GetParam().Shot("party_forest_chests"));
    ASSERT_TRUE(image.Loaded());
    for (const PartyForestChestView* keyed : {chests[0], chests[1]}) {
        for (const engine::GameObject* key : keyed->itemsPanel->Children()) {
            EXPECT_TRUE(NamedOnOrUnder(image, key->Find("icon")));
        }
    }
    const std::vector<engine::GameObject*> prices = chests[2]->itemsPanel->Children();
    ASSERT_EQ(prices.size(), 1u);
    const auto* crystals = prices[0]->GetComponent<ItemCountNeedView>();
    ASSERT_NE(crystals, nullptr);
    EXPECT_FALSE(crystals->count->GetGameObject().ActiveSelf()) << "the crystals the player holds are the HUD's to show";
    EXPECT_EQ(crystals->needCount->GetText(), "30");
}

// The small chest opens for the blue key the player holds; its price stays as
// it was paid behind the reward window and is drawn anew once that closes,
// then it waits behind its timer until hurried.
TEST_P(PartyForestWindowScriptTest, AnOpenedChestKeepsItsPriceUntilTheRewardWindowCloses)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheForest(GetParam()));
    ASSERT_TRUE(Play("tap-ui leftBtn\nwait 1\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->keysView->Chests().empty());
    PartyForestChestView& small = *window->keysView->Chests()[0];
    ASSERT_EQ(small.itemsPanel->Children().size(), 1u);
    const engine::Handle<ItemCountNeedView> paid(small.itemsPanel->Children()[0]->GetComponent<ItemCountNeedView>());
    ASSERT_TRUE(Play("tap " + PointOf(small.btnStart->GetGameObject()) + "\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_forest_chest").empty(); }));
    ASSERT_TRUE(Play("wait 2\n"));
    ASSERT_NE(Open<YouGotItemsWindow>(), nullptr) << "the chest's contents are shown";
    EXPECT_NE(paid.Get(), nullptr) << "the paid price is not drawn anew behind the reward window";
    ASSERT_TRUE(Play("tap-ui getRwdBtn\nwait 2\n"));
    EXPECT_EQ(Open<YouGotItemsWindow>(), nullptr);
    EXPECT_EQ(paid.Get(), nullptr) << "drawn anew once the reward window has closed";
    // The opened chest waits: its timer has faded in where its price was.
    ASSERT_TRUE(small.timerPanel->ActiveSelf());
    const auto* faded = small.timerPanel->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(faded == nullptr || faded->Alpha() > 0.99f) << "the timer shows";
    EXPECT_FALSE(small.itemsPanel->ActiveSelf());
    EXPECT_FALSE(small.timeleftText->GetText().empty());

    // Hurried with a double tap for crystals, it is back at its price once the server clears the wait.
    ASSERT_TRUE(small.btnSpeedup->GetGameObject().ActiveSelf());
    const std::string tap = "tap " + PointOf(small.btnSpeedup->GetGameObject()) + "\n";
    ASSERT_TRUE(Play(tap + "wait 0.3\n" + tap + "wait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_forest_chest_speedup").empty(); }));
    ASSERT_TRUE(Play("wait 2\n"));
    ASSERT_TRUE(small.itemsPanel->ActiveSelf());
    const auto* price = small.itemsPanel->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(price == nullptr || price->Alpha() > 0.99f) << "the price shows again";
    EXPECT_FALSE(small.timerPanel->ActiveSelf());
}

// The stock packs: the free one (two secateurs and a lawnmower) is taken at
// once while no advert is to be had, and the shop one costs the ten party
// flowers the player holds.
TEST_P(PartyForestWindowScriptTest, TheFreePackIsTakenAndTheShopPackBoughtForFlowers)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheForest(GetParam()));
    ASSERT_TRUE(Play("tap-ui rightBtn\nwait 1\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    const auto& packs = window->toolsView->AllItems();
    ASSERT_EQ(packs.size(), 3u) << "free, shop and real-money packs";
    ASSERT_TRUE(Play("tap " + PointOf(packs[0]->button->GetGameObject()) + "\nwait 1\ntap "
            + PointOf(packs[1]->button->GetGameObject()) + "\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("party_forest_pack").size() >= 2; }));
    const auto taken = Sent("party_forest_pack");
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].value("pack", 0), 1) << taken[0].dump();
    EXPECT_EQ(taken[1].value("pack", 0), 2) << taken[1].dump();
    ASSERT_TRUE(Play("wait 2\n"));
    EXPECT_EQ(packs[0]->CurState(), PartyForestToolsItem::STATE_WAIT) << "the free pack waits for its cooldown";
    EXPECT_FALSE(packs[0]->informer->ActiveSelf());
    EXPECT_EQ(window->flowersPanel->count->GetText(), "0") << "the ten flowers paid";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyForestWindowScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

// The small chest asks for two chicken feeds, which the mill makes.
class PartyForestChestFeedScriptTest : public PartyForestScriptFixture {
protected:
    PartyForestChestFeedScriptTest() : PartyForestScriptFixture("party_forest_chest_feed", "party-forest-chest-feed") {}
};

TEST_F(PartyForestChestFeedScriptTest, HoldingAPriceMadeAtTheMillNamesWhereItIsMade)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheForest({1280, 720}));
    ASSERT_TRUE(Play("tap-ui leftBtn\nwait 1\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->keysView->Chests().empty());
    const std::vector<engine::GameObject*> prices = window->keysView->Chests()[0]->itemsPanel->Children();
    ASSERT_EQ(prices.size(), 1u);
    const std::string at = PointOf(*prices[0]);
    ASSERT_TRUE(Play("press " + at + "\nwait 1.5\n"));
    const HintBuilder* hints = HintBuilder::Current();
    ASSERT_NE(hints, nullptr);
    EXPECT_NE(dynamic_cast<const ItemProductionHint*>(hints->CurrentHint()), nullptr) << "the feed's production hint";
    ASSERT_TRUE(Play("release " + at + "\nwait 1\n"));
}

// The troll of the party forest wishes for two blue candies the player lacks.
class PartyForestShortageScreenTest : public PartyForestScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    PartyForestShortageScreenTest() : PartyForestScriptFixture("party_forest_shortage", "party-forest") {}
};

TEST_P(PartyForestShortageScreenTest, TheShortageWindowNamesTheMissingCandy)
{
    const std::string shot = GetParam().Shot("party_forest_shortage");
    ASSERT_NO_FATAL_FAILURE(OpenTheForest(GetParam()));
    // The troll stands in the middle row of the tenth column, the 48th cell counted column by column.
    ASSERT_TRUE(Play("tap-ui cellsLayer/ForestFieldCellView[48]\n"
                     "wait-ui trollInfoClip/btn\nwait 1\ntap-ui trollInfoClip/btn\nwait-ui itemsHolder/MiniGameNotEnoughItem\nwait 1\n"
                     "screenshot " + shot + "\ncheck-window PartyMiniGameNotEnoughWindow\n"));
    const auto* shortage = Open<MiniGameNotEnoughWindow>();
    ASSERT_NE(shortage, nullptr);
    ASSERT_TRUE(shortage->itemsHolder);
    const std::vector<engine::GameObject*> items = shortage->itemsHolder->Children();
    ASSERT_EQ(items.size(), 1u) << "the two blue candies";
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    EXPECT_TRUE(NamedOnOrUnder(image, items[0]->Find("item/icon")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyForestShortageScreenTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
