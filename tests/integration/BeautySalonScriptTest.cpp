// The beauty salon played by an input script against the development server
// on the sample party island: with every step of the party's tutorial stored,
// the party panel's salon button opens the board over its animated tutorial; closed by
// its play button, a swipe on the board sends "party_beauty_saloon" with the
// board and spends a step. A headless screenshot of the board. Its help names
// the host; a stuck board ends the game at the first swipe; out of steps, a
// watched advert buys more.

#include "integration/PartyIslandScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/Party/BeautySalonWindow.h"
#include "UI/Screens/Party/BeautySaloonAnimTutorWindow.h"
#include "UI/Screens/Party/BeautySaloonBuyStepItem.h"
#include "UI/Screens/Party/BeautySaloonBuyStepsWindow.h"
#include "UI/Screens/Party/BeautySaloonEndWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int STEP = 1900;
constexpr const char* BOARD = "PartyBeautySalonWindow/Content/Panel/playField";

// The salon reached as a player reaches it, on the stock sample or on a scenario.
class SalonScriptFixture : public PartyIslandScriptFixture {
protected:
    using PartyIslandScriptFixture::PartyIslandScriptFixture;

    // The game loaded at that size; from the farm to the party island and the salon's button on its panel.
    void ToSalonAt(ScreenSize size)
    {
        ASSERT_TRUE(ToIslandAt(size));
        ASSERT_TRUE(Play("wait 2\nwait-ui beautySaloonBtn\ntap-ui beautySaloonBtn\nwait 2\n"));
        ASSERT_NE(Open<BeautySalonWindow>(), nullptr) << "the salon button opens the board";
    }

    // A sideways swipe of `by` pixels from the board's left part; empty without a board.
    std::string SwipeAcross(int by) const
    {
        const auto board = _view.UiElementScreenRect(BOARD);
        if (!board.has_value()) {
            return {};
        }
        const int x = static_cast<int>(board->x + board->width * 0.2f);
        const int y = static_cast<int>(board->y + board->height * 0.5f);
        return "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + by) + " " + std::to_string(y)
            + " 0.3\n";
    }
};

class BeautySalonScriptTest : public SalonScriptFixture {
protected:
    // The sample player has stored every step of the party's tutorial, so it shows nothing and the salon is open.
    BeautySalonScriptTest() : SalonScriptFixture("beauty-salon") {}

    // From the farm to the board, past the animated tutorial that the salon opens over it.
    void OpenSalonAt(ScreenSize size)
    {
        ASSERT_NO_FATAL_FAILURE(ToSalonAt(size));
        ASSERT_NE(Open<BeautySaloonAnimTutorWindow>(), nullptr) << "its animated tutorial comes first";
        ASSERT_TRUE(Play("tap-ui BeautySaloonAnimTutorWindow/Content/Panel/playButton\nwait 1\n"));
        ASSERT_EQ(Open<BeautySaloonAnimTutorWindow>(), nullptr);
    }
};

TEST_F(BeautySalonScriptTest, TheSalonButtonOpensTheBoardAndASwipeSendsTheMovedBoard)
{
    ASSERT_NO_FATAL_FAILURE(OpenSalonAt({1920, 1080}));

    // The sample board holds tiles in its first and last columns: a swipe to the left moves it.
    const auto board = _view.UiElementScreenRect(BOARD);
    ASSERT_TRUE(board.has_value()) << BOARD;
    const int steps = Game::User->Items->Get(STEP, Areas::FARM);
    const int x = static_cast<int>(board->x + board->width * 0.8f);
    const int y = static_cast<int>(board->y + board->height * 0.5f);
    ASSERT_TRUE(Play("drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x - 250) + " " + std::to_string(y)
            + " 0.3\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_beauty_saloon").empty(); }));
    const auto moves = Sent("party_beauty_saloon");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].value("id", 0), 1551) << moves[0].dump();
    EXPECT_EQ(moves[0]["field"].size(), 16u) << moves[0].dump();
    EXPECT_EQ(moves[0].value("reward", -1), 0) << moves[0].dump();
    EXPECT_EQ(Game::User->Items->Get(STEP, Areas::FARM), steps - 1);
    EXPECT_TRUE(Sent("party_beauty_saloon_end").empty());

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "h175s_salon.png";
    ASSERT_TRUE(Play("wait 1\nscreenshot " + shot.string() + "\n"));
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

TEST_F(BeautySalonScriptTest, TheHelpCarouselShowsThePartyHostByName)
{
    ASSERT_NO_FATAL_FAILURE(OpenSalonAt({1280, 720}));
    ASSERT_TRUE(Play("tap-ui PartyBeautySalonWindow/Content/Panel/infoButton\nwait 2\n"));
    const auto* help = Open<CarouselHelpWindow>();
    ASSERT_NE(help, nullptr) << "the info button opens the salon's help";
    ASSERT_TRUE(help->person && help->person->GetSprite());
    const auto tile = engine::SpriteStandIn::FromPath(help->person->GetSprite()->PicturePath);
    ASSERT_TRUE(tile.has_value()) << help->person->GetSprite()->PicturePath;
    EXPECT_EQ(tile->Label, Utils::Localize("director_party1")) << "the host's name, not the picture's file name";
}

// A full board without two equal neighbours and ten steps held: the first
// swipe moves nothing and ends the game without offering steps.
class BeautySalonStuckBoardScriptTest : public SalonScriptFixture {
protected:
    BeautySalonStuckBoardScriptTest() : SalonScriptFixture("beauty-salon-stuck", "party-salon-stuck-board") {}
};

TEST_F(BeautySalonStuckBoardScriptTest, ASwipeOnAStuckBoardEndsTheGameJoyfullyAndPaysEveryTile)
{
    ASSERT_NO_FATAL_FAILURE(ToSalonAt({1280, 720}));
    EXPECT_EQ(Open<BeautySaloonAnimTutorWindow>(), nullptr) << "its tutorial was asked not to come again";
    const std::string swipe = SwipeAcross(250);
    ASSERT_FALSE(swipe.empty()) << BOARD;
    const int coupons = Game::User->Items->Get(Game::Static->Items->PartyCoupon()->Id, Areas::FARM);
    const int crystals = Game::User->Items->Get(Game::Static->Items->Money2()->Id, Areas::FARM);
    ASSERT_TRUE(Play(swipe + "wait-ui BeautySaloonEndWindow/Content/Panel/okButton\nwait 1\n"));
    EXPECT_EQ(Open<BeautySaloonBuyStepsWindow>(), nullptr) << "steps are left: nothing to buy";
    const auto* end = Open<BeautySaloonEndWindow>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->message->GetText(), Utils::Localize("bs_game_end"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_beauty_saloon_end").empty(); }));
    EXPECT_EQ(Sent("party_beauty_saloon_end").front().value("id", 0), 1551);
    EXPECT_TRUE(Sent("party_beauty_saloon").empty()) << "the swipe that moved nothing is neither charged nor sent";

    ASSERT_TRUE(Play("tap-ui BeautySaloonEndWindow/Content/Panel/okButton\nwait 5\n"));
    // Every tile's coupons (1 + 2 + 3 + 5 a line, with 8 and 12 for the 32 and the 64)
    // and the 64's own extra of three crystals.
    EXPECT_EQ(Game::User->Items->Get(Game::Static->Items->PartyCoupon()->Id, Areas::FARM), coupons + 62);
    EXPECT_EQ(Game::User->Items->Get(Game::Static->Items->Money2()->Id, Areas::FARM), crystals + 3);
}

// One step left and the salon's advert point served by the test partner.
class BeautySalonAdvertScriptTest : public SalonScriptFixture {
protected:
    BeautySalonAdvertScriptTest() : SalonScriptFixture("beauty-salon-advert", "party-salon-advert") {}
};

TEST_F(BeautySalonAdvertScriptTest, OutOfStepsAWatchedAdvertBuysStepsAndTheGameGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(ToSalonAt({1280, 720}));
    ASSERT_FALSE(SwipeAcross(250).empty()) << BOARD;
    const std::string advertRow = "BeautySaloonBuyStepsWindow/Content/Panel/buyStepItems/advert/";
    ASSERT_TRUE(Play(SwipeAcross(250) + "wait-text " + advertRow + "stepsCountText +3\nwait 1\n"))
        << "the last step spent, the advert's row offers three steps";
    const auto* steps = Open<BeautySaloonBuyStepsWindow>();
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->buyStepItems.size(), 3u);
    EXPECT_EQ(steps->buyStepItems[1]->buyButton->Text(), Utils::Localize("watch"));

    ASSERT_TRUE(Play("tap-ui " + advertRow + "buyButton\nwait 0.5\n"));
    EXPECT_FALSE(_view.UiElementScreenRect(advertRow + "buyButton").has_value()) << "the row goes at once, before the advert ends";
    EXPECT_TRUE(Sent("itembuy").empty());
    ASSERT_TRUE(Play("wait 6\ntap-ui InfoScreen/Content/Panel/closeButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("itembuy").empty(); }));
    EXPECT_EQ(Sent("itembuy").front()["buys"][0].value("id", 0), 1616) << Sent("itembuy").front().dump();
    EXPECT_EQ(Open<BeautySaloonBuyStepsWindow>(), nullptr) << "the bought steps close the window";
    EXPECT_EQ(Game::User->Items->Get(STEP, Areas::FARM), 3);
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["items"].value("1900", -1), 3) << "the server paid the advert's steps";
    EXPECT_TRUE(Sent("party_beauty_saloon_end").empty()) << "the game goes on";

    ASSERT_TRUE(Play(SwipeAcross(-250) + "wait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("party_beauty_saloon").size() == 2; }));
    EXPECT_EQ(Game::User->Items->Get(STEP, Areas::FARM), 2) << "a bought step plays as any other";
}

} // namespace
