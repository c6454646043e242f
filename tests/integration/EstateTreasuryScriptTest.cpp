// The second estate's treasury and puzzle book against the development
// server: the player walks through the farm's gate to the second estate, taps
// the HUD's pass button, and the take button of the threshold the sample's
// cups have reached sends "estate2_battlepass" for it; the HUD's book button
// opens the book on the kitchen's picture. The pass button carries a mark
// while a prize waits; a prize of objects takes the player home to the shop.
// Headless screenshots of the strip at the reached panel and at its end, of
// the book and of the shop.

#include "integration/EstateGateFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapEstate2.h"
#include "Static/Areas/Areas.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Estate/EstateTreasuryWindow.h"
#include "UI/Screens/Estate/PuzzleBookWindow.h"
#include "UI/Screens/Estate/PuzzleProgressView.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

class EstateTreasuryScriptTest : public EstateGateFixture {
protected:
    // The sample pass's threshold of 20 cups, reached and not taken.
    static constexpr int REACHED_THRESHOLD = 1;
    static constexpr int COINS = 1;

    EstateTreasuryScriptTest() : EstateGateFixture("estate-treasury", "account-estate") {}

    ~EstateTreasuryScriptTest() override
    {
        PuzzleBookWindow::LastActiveBookmark = -1;
        PuzzleBookWindow::_lastActivePage.clear();
    }

    static bool TreasuryOpen() { return Open<EstateTreasuryWindow>() != nullptr; }
    std::vector<engine::json::Value> Taken() const { return Sent("estate2_battlepass"); }

    // The red mark on the HUD's pass button.
    static bool PassBadgeOn()
    {
        const engine::GameObject* button
            = Game::HUD != nullptr && Game::HUD->Content ? Game::HUD->Content->btnEstatePass.Get() : nullptr;
        const engine::GameObject* badge = button != nullptr ? button->Find("alarm") : nullptr;
        return badge != nullptr && badge->ActiveInHierarchy();
    }
    static bool OnTheSecondEstate() { return dynamic_cast<MapEstate2*>(Game::Map()) != nullptr; }
    // The book's left half: its state and the "owned/needed" pieces of its picture.
    static std::pair<PuzzlePictureViewEnum, std::string> LeftHalf(const PuzzleBookWindow& book)
    {
        const PuzzleProgressView* half = book._puzzleView1.Get();
        if (half == nullptr || !half->GetGameObject().ActiveSelf()) {
            return {PuzzlePictureViewEnum::None, ""};
        }
        return {half->State(), half->_progressText ? half->_progressText->GetText() : ""};
    }
};

TEST_F(EstateTreasuryScriptTest, TheGateLeadsToTheEstateWhosePassButtonOpensTheTreasuryAndTheReachedPanelIsTaken)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheGate(*host, view, OnTheSecondEstate));

    const std::filesystem::path strip = std::filesystem::temp_directory_path() / "estate-treasury-strip.png";
    ASSERT_TRUE(Play(*host, view, "wait 2\n"));
    EXPECT_TRUE(PassBadgeOn()) << "the reached prize marks the pass button";
    const std::filesystem::path hud = std::filesystem::temp_directory_path() / "estate-treasury-hud.png";
    ASSERT_TRUE(Play(*host, view, "screenshot " + hud.string() + "\ntap-ui btnEstatePass\nwait 1\n"));
    ASSERT_TRUE(TreasuryOpen()) << "the pass button opens the treasury";
    ASSERT_TRUE(RunUntil([] { return EstateTreasuryWindow::WasTutor(); })) << "the replay ends with the first-reward pointer";
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + strip.string() + "\n"));
    // The arrows show the strip's end with its curtain and come back to the reached panel.
    const std::filesystem::path end = std::filesystem::temp_directory_path() / "estate-treasury-end.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui _nextViewButton\nwait 1\nscreenshot " + end.string() + "\ntap-ui _prevViewButton\nwait 1\n"));
    EXPECT_TRUE(Taken().empty()) << "looking takes nothing";

    ASSERT_TRUE(Play(*host, view, "tap-ui EstateTreasuryElement/_takeRewardButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Taken().empty(); }));
    const std::vector<engine::json::Value> sent = Taken();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value("tid", -1), REACHED_THRESHOLD) << sent.front().dump();
    EXPECT_TRUE(RunUntil([] { return !TreasuryOpen(); })) << "the treasury closes after the take";
    ASSERT_TRUE(Play(*host, view, "wait 2\n"));
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(Game::User->Items->Get(COINS, Areas::FARM), saved["items"].value("1", 0))
        << "the client counts the coins the server gave, once";
    EXPECT_FALSE(PassBadgeOn()) << "no other threshold is reached: the mark goes";
    EXPECT_TRUE(render_test::Image(hud).Loaded());
    EXPECT_TRUE(render_test::Image(strip).Loaded());
    EXPECT_TRUE(render_test::Image(end).Loaded());
}

TEST_F(EstateTreasuryScriptTest, TheBookButtonOpensTheBookOnTheKitchensPicture)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheGate(*host, view, OnTheSecondEstate));

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "estate-puzzle-book.png";
    ASSERT_TRUE(Play(*host, view, "wait 2\ntap-ui btnEstateBook\nwait 2\nscreenshot " + shot.string() + "\n"));
    const PuzzleBookWindow* book = Open<PuzzleBookWindow>();
    ASSERT_NE(book, nullptr) << "the book button opens the book";
    EXPECT_EQ(PuzzleBookWindow::LastActiveBookmark, 1) << "on the last opened room, the kitchen";
    EXPECT_EQ(book->_pageText->GetText(), "1/1");
    EXPECT_EQ(LeftHalf(*book), std::make_pair(PuzzlePictureViewEnum::Progress, std::string("0/9")))
        << "the kitchen's next skin waits for the yard puzzle, none of its pieces held";
    EXPECT_FALSE(book->_puzzleView2->GetGameObject().ActiveSelf()) << "one picture in the room";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

class EstateTreasuryBenchScriptTest : public EstateGateFixture {
protected:
    // The pass's last threshold: two benches, then the way home.
    static constexpr int BENCH_THRESHOLD = 3;
    static constexpr int BENCH = 400;

    EstateTreasuryBenchScriptTest() : EstateGateFixture("estate-treasury-bench", "account-estate-treasury-bench") {}
};

// Taking a threshold of objects flies them to the shop, takes the player home
// and opens the shop on them.
TEST_F(EstateTreasuryBenchScriptTest, TheBenchesThresholdTakesThePlayerHomeToTheShopOnTheBench)
{
    engine::EngineHost& host = EnterThroughTheGate([] { return dynamic_cast<MapEstate2*>(Game::Map()) != nullptr; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Play(host, _view, "tap-ui btnEstatePass\nwait 6\ntap-ui EstateTreasuryElement/_takeRewardButton\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("estate2_battlepass").empty(); }));
    EXPECT_EQ(Sent("estate2_battlepass").front().value("tid", -1), BENCH_THRESHOLD);
    ASSERT_TRUE(RunUntil([] { return Game::Map() != nullptr && Game::Map()->IsFarm() && FullyLoaded(); }))
        << "the threshold asks for the farm";
    ASSERT_TRUE(RunUntil([] { return Open<ShopScreen>() != nullptr; })) << "the shop opens on the benches at home";
    const std::filesystem::path shop = std::filesystem::temp_directory_path() / "estate-treasury-bench-shop.png";
    ASSERT_TRUE(Play(host, _view, "wait 1\nscreenshot " + shop.string() + "\n"));
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(saved["store"].value(std::to_string(BENCH), 0), 2) << saved["store"].dump();
    EXPECT_TRUE(render_test::Image(shop).Loaded());
}

} // namespace
