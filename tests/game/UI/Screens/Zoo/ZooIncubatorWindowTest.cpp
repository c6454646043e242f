// The zoo incubator: the growing face with its time and speed-up price, the
// speed-up ("zooprodforce") priced at the click, the hatched face that adds the
// animal once, and the confirmation that ends the breeding.

#include "game/UI/Screens/Zoo/ZooWindowFixture.h"

#include "Map/MapZoo.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/Screens/Zoo/ZooIncubatorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A test seeds a breeding with Breed, opens the window through Open, then moves the clock or taps,
// and reads the result from the nodes, the sent commands and the player's data.
class ZooIncubatorWindowTest : public test::ZooWindowFixture {
protected:
    // Confirming a hatched animal leaves its id in this static field, which outlives the test, so
    // it is put back to 0 for the next one.
    ~ZooIncubatorWindowTest() override { MapZoo::SET_NEW_ANIMAL_ID(0); }

    // The lemur boy bred, `left` seconds before he hatches.
    void Breed(std::int64_t left)
    {
        // The record holds the end as an absolute time: 1800 gives NOW + 1800, and a negative
        // value such as -10 gives a breeding that is already over when the window opens.
        Zoo(R"({"a": {"101": 1, "102": 1}, "prd": 103, "prd_tm": )" + std::to_string(NOW + left) + "}");
        Game::User->Settings->SetProducibleAnimalId(LEMUR_BOY);
    }
    // Null when the window did not open, so callers assert on it before use. The opener's promise
    // stays in Closed for tests that check when it settles.
    ZooIncubatorWindow* Open()
    {
        Closed = ZooIncubatorWindow::Of(Game::Static->ZooData->Get(LEMUR_BOY));
        Frames(3);
        return Windows->GetOpenWindow<ZooIncubatorWindow>();
    }
    void Seconds(std::int64_t seconds)
    {
        Clock += seconds;
        // GameTime is marked dirty after Clock moves, and the frames that follow give the window
        // time to redraw its timer.
        GameTime::SetDirty();
        Frames(60);
    }
    // Two taps one frame apart. The test that can pay expects one command from the pair, so the
    // taps must not buy twice.
    void DoubleTap(const ZooIncubatorWindow& window)
    {
        Tap(window, "BtnStart");
        Frame();
        Tap(window, "BtnStart");
    }
    long Sent(const std::string& command) const
    {
        const std::vector<std::string> sent = Commands();
        return std::count(sent.begin(), sent.end(), command);
    }
    // Counts repeats instead of asking whether the id is there, so an animal added twice shows as
    // 2.
    static long OwnedTimes(int animalId)
    {
        return std::count(Expedition().AllMyAnimalsIds.begin(), Expedition().AllMyAnimalsIds.end(), animalId);
    }

    engine::Promise<void> Closed;
};

TEST_F(ZooIncubatorWindowTest, OpenedAfterTheTimeItShowsTheHatchedAnimalAndAddsItOnce)
{
    Breed(-10);
    ZooIncubatorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(*window, "CompleteObj"));
    EXPECT_FALSE(Shown(*window, "CradleObj"));
    EXPECT_EQ(TextOf(*window, "Desc"), "A young @island_animal_type_1!");
    EXPECT_EQ(OwnedTimes(LEMUR_BOY), 1);
    window->Draw();
    EXPECT_EQ(OwnedTimes(LEMUR_BOY), 1) << "added once";
}

TEST_F(ZooIncubatorWindowTest, TheButtonKeepsItsPriceButTheSpeedUpPaysForTheTimeLeftAtTheClick)
{
    Hold(CRYSTALS, 100);
    Breed(1800);
    ZooIncubatorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(*window, "CradleObj"));
    EXPECT_FALSE(Shown(*window, "CompleteObj"));
    EXPECT_EQ(TextOf(*window, "Timer"), "00:30:00");
    const std::string price = window->BtnStart->Text();
    Seconds(900);
    EXPECT_EQ(TextOf(*window, "Timer"), "00:15:00");
    EXPECT_EQ(window->BtnStart->Text(), price) << "the price is drawn once";

    // Queued before the taps, because the default answer carries no expedition. The new end, NOW +
    // 900, equals the moved clock, so the breeding is over once this is applied.
    AnswerWithPlayer(R"("expdtn": {"prd_tm": )" + std::to_string(NOW + 900) + "}");
    DoubleTap(*window);
    ASSERT_TRUE(RunUntil([&] { return Shown(*window, "CompleteObj"); }));
    EXPECT_EQ(Sent("zooprodforce"), 1);
    // The lemur boy costs 60 crystals for 3600 seconds; with 900 left that is 60 * 900 / 3600 =
    // 15, where the price at opening would be 30.
    EXPECT_NE(Server.Requests().back().Body.find(R"("c":15)"), std::string::npos) << Server.Requests().back().Body;
    EXPECT_EQ(Held(CRYSTALS), 100) << "the crystals are the answer's to take";
}

TEST_F(ZooIncubatorWindowTest, TooFewCrystalsSendNothing)
{
    // With 1800 seconds left the speed-up comes to 60 * 1800 / 3600 = 30 crystals, more than the
    // 10 held.
    Hold(CRYSTALS, 10);
    Breed(1800);
    ZooIncubatorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    DoubleTap(*window);
    Frames(30);
    EXPECT_EQ(Sent("zooprodforce"), 0);
    EXPECT_TRUE(Shown(*window, "CradleObj"));
}

TEST_F(ZooIncubatorWindowTest, ConfirmingAwayFromTheZooEndsTheBreedingWithoutAnAviary)
{
    Breed(-10);
    ZooIncubatorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Tap(*window, "BtnOk");
    // Checked before another frame runs: the tap itself settles the opener's promise.
    EXPECT_FALSE(Closed.IsPending());
    Frames(3);
    EXPECT_EQ(Game::User->Settings->ProducibleAnimalId(), 0);
    EXPECT_EQ(MapZoo::NEW_ANIMAL_ID, LEMUR_BOY);
    EXPECT_EQ(Windows->GetOpenWindow<ZooAviaryWindow>(), nullptr);
}

} // namespace
