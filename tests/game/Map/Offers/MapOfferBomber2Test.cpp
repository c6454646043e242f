// The walking bomber's offer on the farm: the prize box that stands on his
// cell when his time is over (also after a reload), its claim, the step
// command of his first window, the expansion show, whose locks go in the
// end with or without a bomber, and the farms he stands on.

#include "game/Map/Offers/BomberOfferFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjects/BomberJack.h"
#include "Map/MapObjects/MapObjectDropBoxPrize.h"
#include "Map/Offers/MapOfferBomber2.h"
#include "Map/Offers/MapOfferController.h"
#include "Static/Entities/Entity.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferBomber2.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Starts the walking bomber's map offer by hand against the farm's controller and watches what
// stands on the map, what goes out on the wire and which locks stay held. The constructor builds a
// running offer; a test changes that shared offer first (time, prize, step, entity) and then calls
// StartOffer, since the started map offer shows the state it finds. Requests are answered from
// replies pushed onto the wire beforehand, and time passes just while a test runs it. The last
// test starts nothing and puts its questions to the offer itself.
class MapOfferBomber2Test : public test::BomberOfferFixture {
protected:
    static constexpr IsoCell HOME_CELL{25, 62};

    MapOfferBomber2Test()
    {
        Offer = std::make_shared<UserOfferBomber2>(502);
        Offer->Type = "bb2";
        Offer->BomberEntity = Entity::GetFake(BomberJack::NAME, BomberJack::NAME);
        Offer->BomberPos = HOME_CELL;
        Offer->TimeEnd = GameTime::Now() + 3600;
    }

    // Builds a new map offer over the same shared offer at every call, so disposing of one and
    // calling this again stands in for a reload of the farm.
    std::shared_ptr<MapOfferBomber2> StartOffer()
    {
        auto mapOffer = std::make_shared<MapOfferBomber2>(*Home().MapOfferController, Offer);
        mapOffer->Start();
        return mapOffer;
    }
    // Belongs before StartOffer: the tests expect the box as soon as Start returns, with no time
    // run in between.
    void TimeOverWithPrize()
    {
        Offer->TimeEnd = GameTime::Now() - 10;
        Offer->PrizeItems = std::vector<ItemCount>{{1, 150}};
    }
    // Closes whatever window a step opened, then lets the steps go on.
    void CloseWindowsAndRun(float seconds)
    {
        // Windows are closed before each tenth of a second runs, so one opened during a pass is
        // closed by the next. A window opened in the very last pass stays open; leave a spare pass
        // or two when choosing the seconds.
        for (float time = 0.0f; time < seconds; time += 0.1f) {
            if (WindowsController* windows = Game::Windows()) {
                windows->CloseAllScreens();
            }
            Run(0.1f);
        }
    }

    std::shared_ptr<UserOfferBomber2> Offer;
};

} // namespace

TEST_F(MapOfferBomber2Test, AnOfferOverWithAPrizePutsTheBoxOnHisCellAndAReloadPutsItThereAgain)
{
    TimeOverWithPrize();
    int prizeCalls = 0;
    auto mapOffer = StartOffer();
    ASSERT_NE(mapOffer->Box(), nullptr);
    EXPECT_EQ(mapOffer->Box()->Position(), HOME_CELL);
    EXPECT_EQ(mapOffer->Bomber(), nullptr) << "no bomber once his time is over";

    mapOffer->Dispose();
    EXPECT_EQ(mapOffer->Box(), nullptr);
    // Gives a request time to go out, so that the empty list means none was made rather than none
    // sent yet.
    Run(0.2f);
    EXPECT_TRUE(Sent().empty()) << "a prize still waiting is not given up";

    auto reloaded = StartOffer();
    ASSERT_NE(reloaded->Box(), nullptr);
    EXPECT_EQ(reloaded->Box()->Position(), HOME_CELL);
    EXPECT_EQ(reloaded->Bomber(), nullptr);
    // Hooked up after the second start, so the count holds just the two checks below. Both of them
    // call it, which gives 2: the callback comes with every such check, not once per offer.
    Offer->OnTimeLeftWithPrize = [&prizeCalls] { ++prizeCalls; };
    EXPECT_TRUE(Offer->IsAvailableOnMap(*Home().MapOfferController)) << "the prize keeps the offer on its farm";
    EXPECT_TRUE(Offer->IsAvailableOnMap(*Home().MapOfferController));
    EXPECT_EQ(prizeCalls, 2);
}

TEST_F(MapOfferBomber2Test, ATapOnTheBoxClaimsThePrizeOnceAndTheEndSendsTheClaimAgain)
{
    TimeOverWithPrize();
    auto mapOffer = StartOffer();
    ASSERT_NE(mapOffer->Box(), nullptr);
    // The reply has to be waiting before the tap, because the claim goes out while the steps below
    // run.
    Wire.Push({200, R"({"message":"bomber prize"})"});
    mapOffer->Box()->OnClick();
    CloseWindowsAndRun(0.6f);
    EXPECT_EQ(Sent(), std::vector<std::string>{"actionrwrs"});
    EXPECT_TRUE(mapOffer->GotThePrize());
    EXPECT_EQ(mapOffer->Box(), nullptr);
    // With the items gone the offer is over and empty, which is what makes the coming Dispose send
    // a request. In the test above the prize was still there and Dispose sent nothing.
    EXPECT_FALSE(Offer->PrizeItems.has_value());

    Wire.Push({200, R"({"message":"bomber over"})"});
    mapOffer->Dispose();
    Run(0.4f);
    // The whole list since the start of the test: the claim from the tap, then the same command
    // from Dispose.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"actionrwrs", "actionrwrs"}));
}

TEST_F(MapOfferBomber2Test, ClosingHisFirstWindowSendsTheStepOnceAndALaterOneSendsNothing)
{
    struct Case {
        const char* Name;
        int Step;
        std::vector<std::string> Sent;
    };
    const std::vector<Case> cases = {
        {"first window", 0, {"actionstep"}},
        {"seen before", 1, {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // The wire is shared by both cases, so the count taken here lets Sent(before) leave out
        // what the earlier case sent.
        const std::size_t before = Wire.Count();
        // Step 0 means his first window has not been closed yet; at step 1 the same tap and close
        // send nothing.
        Offer->CurStep = item.Step;
        auto mapOffer = StartOffer();
        ASSERT_NE(mapOffer->Bomber(), nullptr);
        Wire.Push({200, R"({"message":"step"})"});
        mapOffer->OnClick();
        CloseWindowsAndRun(0.5f);
        EXPECT_EQ(Sent(before), item.Sent);
        EXPECT_FALSE(mapOffer->IsLocked()) << "the window's close clears the lock";
        mapOffer->Dispose();
    }
}

TEST_F(MapOfferBomber2Test, TheExpansionShowClearsItsObjectsAndReleasesItsLocksWithOrWithoutABomber)
{
    // The order matters: the entity set to null below is not put back, so the pass with a bomber
    // has to come first.
    for (const bool withBomber : {true, false}) {
        SCOPED_TRACE(withBomber ? "with a bomber" : "without a bomber");
        Offer->CurStep = 1;
        if (!withBomber) {
            Offer->BomberEntity = nullptr;
        }
        auto mapOffer = StartOffer();
        ASSERT_EQ(mapOffer->Bomber() != nullptr, withBomber);
        // Every pass needs rocks of its own. The first clears FIRST_ROCK and the one after it and
        // checks that the third stays; the second clears the third and fourth and checks the
        // fifth. The farm must therefore hold at least five.
        const int first = withBomber ? FIRST_ROCK : FIRST_ROCK + 2;
        mapOffer->FakeExplodeExpansion(nullptr, {}, {first, first + 1});
        // The lock is taken inside the call, before a frame has run. It is a different one from
        // the map offer's own IsLocked, so both are checked at the end.
        EXPECT_TRUE(Locked(MapOfferBomber2::LOCK_KEY));
        CloseWindowsAndRun(4.5f);
        EXPECT_EQ(Home().GetById(first), nullptr);
        EXPECT_EQ(Home().GetById(first + 1), nullptr);
        EXPECT_NE(Home().GetById(first + 2), nullptr);
        EXPECT_FALSE(Locked(MapOfferBomber2::LOCK_KEY));
        EXPECT_FALSE(mapOffer->IsLocked());
        if (withBomber) {
            ASSERT_NE(mapOffer->Bomber(), nullptr);
            EXPECT_FLOAT_EQ(mapOffer->Bomber()->Alpha(), 1.0f) << "he is shown again";
        }
        mapOffer->Dispose();
    }
}

namespace {

TEST_F(MapOfferBomber2Test, HeIsOnlyOnTheCurrentPlayersFirstFarmWhileAvailableOrHoldingAPrize)
{
    struct Case {
        const char* Name;
        // Seconds from now; a negative number puts the end in the past.
        int TimeLeft;
        bool Prize;
        const char* Viewer;
        bool OnMap;
    };
    // A copy, as the loop overwrites the player's id, and the cases keep pointers into this
    // string, so it has to outlive them.
    const std::string me = Game::User->Uid();
    const Case cases[] = {
        {"running, on the player's own farm", 3600, false, me.c_str(), true},
        {"over with a prize to take", -10, true, me.c_str(), true},
        {"over with nothing left", -10, false, me.c_str(), false},
        {"running, on a friend's farm", 3600, false, "friend", false},
        {"over with a prize, on a friend's farm", -10, true, "friend", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Offer->TimeEnd = GameTime::Now() + c.TimeLeft;
        // No prize is an empty optional, not an empty list of items.
        Offer->PrizeItems = c.Prize ? std::optional<std::vector<ItemCount>>(std::vector<ItemCount>{{1, 150}}) : std::nullopt;
        // The farm shown belongs to "me"; another viewer makes it someone else's.
        Game::User->RegisterData->Uid = c.Viewer;
        EXPECT_EQ(Offer->IsAvailableOnMap(*Home().MapOfferController), c.OnMap);
    }
    // The loop uses EXPECT, which carries on after a failure, so this line is reached and the
    // player has his own id again when the fixture goes.
    Game::User->RegisterData->Uid = me;
}

} // namespace
