// The forest board on the sample farm against the development server: a tap
// on the HUD's forest icon opens the lobby on its board; a tap on a cleared
// cell takes its lollipop ("forest_map_reward" in the batch), the secateurs
// dragged from their button onto grass clear it ("forest_map_clean" after the
// hit), and once the way passes column 16 the board scrolls and asks for the
// next stretch ("forest_map_gen", once). A headless screenshot of the board.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Areas/Areas.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintMiniGameBox.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Screens/BuyEnergyDynamiteWindow.h"
#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"
#include "UI/Screens/MiniGames/ForestGame/ForestChestUnlockWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Random.h"
#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using devserver_wire::Json;

class ForestBoardScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int LOLLIPOP = 1611;
    static constexpr int SECATEURS = 1612;
    static constexpr int CRYSTALS = 2;

    // The forest board scenario's field: the middle row cleared up to column
    // 14, a lollipop left uncovered on column 13 above it and a chest on
    // column 12 below it, another lollipop left on column 9, grass everywhere
    // else; two secateurs, the forest's tutorials behind the player.
    ForestBoardScriptTest() : ScreenScriptFixture("forest-board", "minigames-forest-board") {}
};

TEST_F(ForestBoardScriptTest, TheIconOpensTheBoardWhereRewardsAreTakenBoostsClearAndTheFieldGrows)
{
    engine::Random::Seed(164);
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path board = "/tmp/c164_board.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST) + "wait 5\nscreenshot " + board.string() + "\n"));
    ASSERT_NE(Open<ForestMainWindow>(), nullptr) << "a tap on the icon opens the lobby";
    EXPECT_TRUE(Sent("forest_map_gen").empty()) << "the stored field needs no new stretch yet";

    // The board opens on column 16 eighth from its left edge (offset -1350): column 13's
    // lollipop sits at (1035, 398) counted from the top, the grass of column 15 in the
    // middle row at (1335, 502), the secateurs' button at (260, 315).
    ASSERT_TRUE(Play(*host, view, "tap 1035 398\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("forest_map_reward").empty(); }));
    const auto rewards = Sent("forest_map_reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].value("c", -1), 13) << rewards[0].dump();
    EXPECT_EQ(rewards[0].value("r", -1), 2) << rewards[0].dump();
    EXPECT_FALSE(rewards[0].contains("del")) << "a reward taken is not given up";

    // The chest's dialog closed with its close button gives the chest up and spends nothing.
    const int crystals = Game::User->Items->Get(CRYSTALS, Areas::FARM);
    ASSERT_TRUE(Play(*host, view, "tap 885 607\nwait 1\nscreenshot /tmp/c164_chest.png\ntap 1320 320\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("forest_map_reward").size() >= 2; }));
    const auto givenUp = Sent("forest_map_reward").back();
    EXPECT_EQ(givenUp.value("c", -1), 12) << givenUp.dump();
    EXPECT_EQ(givenUp.value("r", -1), 4) << givenUp.dump();
    EXPECT_EQ(givenUp.value("del", 0), 1) << givenUp.dump();
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, Areas::FARM), crystals) << "no crystal was spent";
    EXPECT_EQ(Open<ForestChestUnlockWindow>(), nullptr);

    // Each clear moves the board a column on, so the next grass comes to the same place.
    ASSERT_TRUE(Play(*host, view, "drag 260 315 1335 502 0.6\nwait 2\ndrag 260 315 1335 502 0.6\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("forest_map_clean").size() >= 2; }));
    const auto cleans = Sent("forest_map_clean");
    ASSERT_EQ(cleans.size(), 2u);
    for (std::size_t k = 0; k < cleans.size(); ++k) {
        EXPECT_EQ(cleans[k].value("c", -1), 15 + static_cast<int>(k)) << cleans[k].dump();
        EXPECT_EQ(cleans[k].value("r", -1), 3) << cleans[k].dump();
        EXPECT_EQ(cleans[k].value("item_id", 0), SECATEURS) << cleans[k].dump();
    }
    // The lollipop left behind on column 9, the first in sight, is collected as the board moves on.
    ASSERT_TRUE(UntilAnswered([this] { return Sent("forest_map_reward").size() >= 3; }));
    const auto left = Sent("forest_map_reward")[2];
    EXPECT_EQ(left.value("c", -1), 9) << left.dump();
    EXPECT_EQ(left.value("r", -1), 3) << left.dump();
    EXPECT_FALSE(left.contains("del")) << left.dump();
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("forest_map_gen").empty(); }));
    ASSERT_TRUE(Play(*host, view, "wait 2\nscreenshot /tmp/c164_board_after.png\n"));
    EXPECT_EQ(Sent("forest_map_gen").size(), 1u) << "the way past column 16 asks for one new stretch";
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["mini_games"]["forest"]["Data"]["players"]["1"].value("last_coll", 0), 31)
        << "the server, which had the cleans first, made the stretch";
    EXPECT_TRUE(render_test::Image(board).Loaded());
}

// The "?" of a chest's dialog lists what the chest holds, and the hint goes with
// the dialog; holding a boost's button names the boost.
TEST_F(ForestBoardScriptTest, TheChestsQuestionMarkListsItsContentsAndHoldingABoostNamesIt)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST) + "wait 5\n"));
    ASSERT_NE(Open<ForestMainWindow>(), nullptr);

    ASSERT_TRUE(Play(*host, view, "tap 885 607\nwait 1\ntap-ui ForestChestUnlockWindow/Content/Panel/helpBtn\nwait 1\n"
                                  "screenshot /tmp/c164_chest_hint.png\n"));
    ASSERT_NE(Open<ForestChestUnlockWindow>(), nullptr);
    const HintBuilder* hints = HintBuilder::Current();
    ASSERT_NE(hints, nullptr);
    const auto* box = dynamic_cast<const HintMiniGameBox*>(hints->CurrentHint());
    ASSERT_NE(box, nullptr) << "the question mark opens the chest's contents";
    ASSERT_EQ(box->Entries().size(), 1u);
    const auto* entry = box->Entries().front() ? box->Entries().front()->GetComponent<ItemCountView>() : nullptr;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetItemCount().ItemId, LOLLIPOP);
    EXPECT_EQ(entry->GetItemCount().Count, 9);
    const auto inside = GameInputScriptView::ScreenRect(entry->GetGameObject());
    const auto around = GameInputScriptView::ScreenRect(box->GetGameObject());
    ASSERT_TRUE(inside && around);
    EXPECT_TRUE(inside->y >= around->y && inside->y + inside->height <= around->y + around->height)
        << "the chest's items sit inside the hint's box";
    const ForestChestUnlockWindow* dialog = Open<ForestChestUnlockWindow>();
    const engine::GameObject* close = dialog->GetGameObject().Find("Content/Panel/closeButton");
    ASSERT_NE(close, nullptr);
    const auto shut = GameInputScriptView::ScreenRect(*close);
    ASSERT_TRUE(shut);
    EXPECT_TRUE(shut->XMax() <= around->x || shut->x >= around->XMax() || shut->YMax() <= around->y || shut->y >= around->YMax())
        << "the hint leaves the dialog's close button in sight";

    ASSERT_TRUE(Play(*host, view, "tap-ui ForestChestUnlockWindow/Content/Panel/closeButton\nwait 1\n"));
    EXPECT_EQ(Open<ForestChestUnlockWindow>(), nullptr);
    EXPECT_EQ(dynamic_cast<const HintMiniGameBox*>(hints->CurrentHint()), nullptr) << "the hint closes with its dialog";

    ASSERT_TRUE(Play(*host, view, "press 260 313\nwait 1.5\n"));
    const auto* named = dynamic_cast<const ItemProductionHint*>(hints->CurrentHint());
    EXPECT_NE(named, nullptr) << "holding the secateurs' button names them";
    ASSERT_TRUE(Play(*host, view, "release 260 313\nwait 1\n"));
    EXPECT_EQ(dynamic_cast<const ItemProductionHint*>(hints->CurrentHint()), nullptr);
    EXPECT_TRUE(Sent("forest_map_clean").empty()) << "a press and release uses no boost";
}

// The forest tools scenario's field: the middle row cleared over the first
// three columns, a troll there on column 1 wishing for two of item 10 (the
// player holds 12); column 0 a bush of 2 hit points, grass, the cleared way,
// grass over a lollipop and a rock; column 2 bushes above and below the way
// and, under them, a troll wishing for 50 of item 10. One of each boost; the
// sample's shop sells each of them for crystals.
class ForestToolsScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int LOLLIPOP = 1611;
    static constexpr int LAWNMOWER = 1613;
    static constexpr int POISON = 1614;
    static constexpr int WISH = 10;
    static constexpr int CRYSTALS = 2;

    ForestToolsScriptTest() : ScreenScriptFixture("forest-tools", "minigames-forest-tools") {}

    // The stored cell of the server's field.
    engine::json::Value StoredCell(int column, int row) const
    {
        return FarmScriptRun::SavedRecord(_server)["mini_games"]["forest"]["Data"]["players"]["1"]["cell"]
                                                  [std::to_string(column)][std::to_string(row)];
    }
    int StoredType(int column, int row) const { return StoredCell(column, row).value("type", -1); }
};

TEST_F(ForestToolsScriptTest, BoostsDraggedRightOntoTheFirstColumnsAndTheTrollsTreatReachTheServersField)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST) + "wait 5\n"));
    ASSERT_NE(Open<ForestMainWindow>(), nullptr);

    // The board stands at offset 0: cell (c, r) centres at (435 + 150c, 292 + 105r);
    // the boosts wait left of it, the lawnmower's button at (260, 501), the poison's at (260, 689).
    ASSERT_TRUE(Play(*host, view, "drag 260 501 435 502 0.6\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return StoredType(0, 2) == 1; })) << "the lawnmower cut up and down column 0";
    const auto mown = Sent("forest_map_clean");
    ASSERT_EQ(mown.size(), 1u);
    EXPECT_EQ(mown[0].value("c", -1), 0);
    EXPECT_EQ(mown[0].value("r", -1), 3);
    EXPECT_EQ(mown[0].value("item_id", 0), LAWNMOWER);
    EXPECT_EQ(StoredCell(0, 1).value("hp", -1), 1) << "the strong bush took one hit and stopped it";
    EXPECT_EQ(StoredType(0, 4), 1);

    // None left, the lawnmower's button sells one: its shop opens on the "+" and
    // closes once the crystals are paid.
    const int crystals = Game::User->Items->Get(CRYSTALS, Areas::FARM);
    ASSERT_TRUE(Play(*host, view, "tap 310 463\nwait-ui BuyEnergyDynamiteWindow\nwait 1\n"
                                  "tap-ui buyButton\nwait 0.5\ntap-ui buyButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Saved(LAWNMOWER) == 1; })) << "the server sold one";
    const auto bought = Sent("itembuy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].dump().find("1663") != std::string::npos, true) << bought[0].dump();
    EXPECT_EQ(Open<BuyEnergyDynamiteWindow>(), nullptr) << "the shop closed after the purchase";
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, Areas::FARM), crystals - 5);

    // The lollipop the lawnmower uncovered is taken with a tap.
    ASSERT_TRUE(Play(*host, view, "tap 435 607\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Saved(LOLLIPOP) == 3; })) << "the server paid the uncovered lollipop";

    ASSERT_TRUE(Play(*host, view, "drag 260 689 735 502 0.6\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return StoredType(2, 2) == 1; })) << "the poison cleared the bush above";
    const auto poisoned = Sent("forest_map_clean");
    ASSERT_EQ(poisoned.size(), 2u);
    EXPECT_EQ(poisoned[1].value("c", -1), 2);
    EXPECT_EQ(poisoned[1].value("item_id", 0), POISON);
    for (const auto& [column, row] : {std::pair{1, 2}, {3, 2}, {3, 3}, {3, 4}, {2, 4}, {1, 4}}) {
        EXPECT_EQ(StoredType(column, row), 1) << column << " " << row;
    }

    // The troll's panel opens on a tap; its button hands over the treat.
    const std::string treated = (std::filesystem::temp_directory_path() / "forest_troll_panel.png").string();
    ASSERT_TRUE(Play(*host, view, "tap 585 502\nwait 1\nscreenshot " + treated + "\ntap-ui trollInfoClip/btn\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Saved(LOLLIPOP) == 8; })) << "the troll's five lollipops were paid";
    EXPECT_EQ(Saved(WISH), 10) << "for two of its wish";
    const auto rewards = Sent("forest_map_reward");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].value("c", -1), 1);
    EXPECT_EQ(rewards[1].value("r", -1), 3);
    EXPECT_TRUE(render_test::Image(treated).Loaded());

    // The poison opened the way to the troll under column 2, which wants more
    // wheat than the farm holds: its treat offers what is missing, and once that
    // closes with the wheat still missing, nothing is given or sent.
    ASSERT_TRUE(Play(*host, view, "tap 735 712\nwait 1\ntap-ui trollInfoClip/btn\nwait 2\n"));
    ASSERT_NE(Open<MiniGameNotEnoughWindow>(), nullptr);
    ASSERT_TRUE(Play(*host, view, "key Escape\nwait 2\n"));
    EXPECT_EQ(Open<MiniGameNotEnoughWindow>(), nullptr);
    EXPECT_NE(Open<ForestMainWindow>(), nullptr) << "the board stays open";
    EXPECT_EQ(Sent("forest_map_reward").size(), 2u);
    EXPECT_EQ(Game::User->Items->Get(WISH, Areas::FARM), 10);
}

} // namespace
