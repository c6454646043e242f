// The second estate's first pointers at its puzzle book and its treasury
// (account-estate-book: the yard's nine puzzle pieces held and a prize of
// the pass waiting). The estate's first buyable picture points a hand at the
// HUD's book button, stored as seen only once the button is tapped; the
// book's take then leaves a prize of the pass waiting, and the treasury
// pointer is shown (and stored at once) in place of the treasury window.

#include "integration/EstateGateFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapEstate2.h"
#include "UI/Screens/Estate/EstateTreasuryWindow.h"
#include "UI/Screens/Estate/PuzzleBookWindow.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

class EstatePassPointersScriptTest : public EstateGateFixture {
protected:
    EstatePassPointersScriptTest() : EstateGateFixture("estate-pass-pointers", "account-estate-book") {}

    ~EstatePassPointersScriptTest() override
    {
        PuzzleBookWindow::LastActiveBookmark = -1;
        PuzzleBookWindow::_lastActivePage.clear();
    }

    static bool Seen(const char* key) { return Game::User->Settings->Get<bool>(key); }
    static bool OnTheSecondEstate() { return dynamic_cast<MapEstate2*>(Game::Map()) != nullptr; }
};

TEST_F(EstatePassPointersScriptTest, TheBookPointerCountsOnceTappedAndTheBooksTakeLeadsToTheTreasuryPointer)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheGate(*host, view, OnTheSecondEstate));

    const std::filesystem::path book = std::filesystem::temp_directory_path() / "estate-book-pointer.png";
    ASSERT_TRUE(Play(*host, view, "wait-ui btnEstateBook/TutorHand\nwait 1\nscreenshot " + book.string() + "\n"));
    EXPECT_EQ(Open<PuzzleBookWindow>(), nullptr) << "a first look only points at the book";
    EXPECT_FALSE(Seen(UserEstate2Battlepass::BOOK_TUTOR)) << "not seen before it is tapped";
    ASSERT_TRUE(Play(*host, view, "tap-ui btnEstateBook\nwait-ui _takeBtn\nwait 1\n"));
    EXPECT_NE(Open<PuzzleBookWindow>(), nullptr);
    EXPECT_TRUE(Seen(UserEstate2Battlepass::BOOK_TUTOR));
    EXPECT_FALSE(Seen(UserEstate2Battlepass::TREASURE_TUTOR));

    const std::filesystem::path treasury = std::filesystem::temp_directory_path() / "estate-treasury-pointer.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui _takeBtn\nwait-ui btnEstatePass/TutorHand\nwait 1\nscreenshot " + treasury.string() + "\n"));
    EXPECT_TRUE(Seen(UserEstate2Battlepass::TREASURE_TUTOR)) << "stored as soon as it is shown";
    EXPECT_EQ(Open<EstateTreasuryWindow>(), nullptr) << "the pointer stands in for the window";
    ASSERT_TRUE(Play(*host, view, "tap-ui btnEstatePass\nwait 1\n"));
    EXPECT_NE(Open<EstateTreasuryWindow>(), nullptr) << "the pointed-at button opens the treasury";
    EXPECT_TRUE(render_test::Image(book).Loaded());
    EXPECT_TRUE(render_test::Image(treasury).Loaded());
}

} // namespace
