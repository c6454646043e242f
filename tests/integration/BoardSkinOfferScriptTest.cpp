// The stock sample's board skin offer (1393), played by a player: its icon in
// the HUD's right column opens it, and its main item is the golden board
// skin, whose 100 % more items read "x2". Its price is paid in the store
// stand-in ("payment" of its bank position); the server then puts the skin on
// the order board for a week, and the board's title names it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

constexpr int BOARD_SKIN_POSITION = 1393;
constexpr int GOLDEN_BOARD = 126;
constexpr std::int64_t WEEK = 7 * 24 * 3600;

TEST(BoardSkinOfferScriptTest, TheOfferShowsTheSkinsBonusAndItsPurchasePutsTheSkinOnTheBoard)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run("board-skin-offer");
    const std::string panel = "OfferBoardSkinWindow/Content/Panel/";
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[5]")
            + "wait-ui " + panel + "_buyButton\nwait 2.5\n"
            + "wait-text " + panel + "_boardIcon/_mainItemTextMult x2\n"
            + "tap-ui " + panel + "_buyButton\nwait 4\n"
            // The purchase's thanks, then the bank's bonus for it.
            + "key Escape\nwait 2\nkey Escape\nwait 2\n"
            + "tap-cell 16 70\nwait-ui OrdersBoardWindow\nwait 1\nwait-text timerTitlePanel/title Golden board\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const auto paid = FarmScriptRun::Sent(server, "payment");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].value("pos", 0), BOARD_SKIN_POSITION);
    const engine::json::Value skin = FarmScriptRun::SavedRecord(server)["skins"]["car_orders"];
    EXPECT_EQ(skin.value("item", 0), GOLDEN_BOARD);
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(skin.value("tm", std::int64_t{0})), static_cast<double>(now + WEEK), 120.0) << "worn for the skin's week";
}

} // namespace
