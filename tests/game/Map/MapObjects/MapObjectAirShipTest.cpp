// The airship hangar on the farm scene: the count-down on its board and the
// first tick after a refresh, the flights its states call for, and what a tap
// opens on an unbought hangar, in the fair and in the PvP contest.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapObjects/MapObjectAirShip.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "UI/ServerWindowsController.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/PvP/UserPVPTime.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// No state has a transition, so setting the "state" number moves nothing: the machine leaves idle
// only when a flight is played by name. The tests can therefore tell a ship that was placed
// (number changed, still "idle") from one that flew ("go_out" or "go_in").
constexpr const char* AIRSHIP_MACHINE = R"({"default": "idle",
    "parameters": [{"name": "state", "type": "int"}],
    "states": [{"name": "idle", "duration": 1, "loop": true}, {"name": "go_out", "duration": 0.5},
        {"name": "go_in", "duration": 0.5}]})";

// The feature answers of the service scene, with a PvP contest the test sets up.
class PvpFeatures : public test::SetMapObjectFeatures {
public:
    // Null until a test fills Contest, so the fair tests run with no PvP contest at all.
    UserPVP* PVP() const override { return Contest.get(); }

    std::unique_ptr<UserPVP> Contest;
};

// Tests set the fair up first with Fly(), then place the hangar with Hangar(), because the first
// look depends on the flight time found at that moment. Afterwards they move the clock with
// Later() or change the offer and tap again.
class MapObjectAirShipTest : public test::ServiceSceneFixture {
protected:
    static constexpr int HANGAR = 910;
    static constexpr int ID = 45;
    static constexpr IsoCell CELL{26, 66};

    MapObjectAirShipTest()
    {
        // Level 1 stands for the unbought hangar and level 2 for the one with an airship.
        CatalogueFixture::Load({{"entity.json", R"({"decor": {
            "910": {"id": 910, "#id": "airship", "lvls": {"1": {}, "2": {}}}}})"}});
        auto features = std::make_unique<PvpFeatures>();
        // The plain pointer is taken before the move, since the features object belongs to
        // MapObjectFeatures afterwards. Pvp is usable as long as that instance stays set.
        Pvp = features.get();
        MapObjectFeatures::SetInstance(std::move(features));
        AddArt("Entities/object_airship", [](engine::GameObject& root) {
            // The inner Create() runs first and gives the parent, so the tree is root, st_1,
            // board, timer.
            auto& board = engine::GameObject::Create("board", &engine::GameObject::Create("st_1", &root));
            engine::GameObject::Create("timer", &board).AddComponent<engine::Text>();
        });
        AddArt("Entities/airContainer", [](engine::GameObject& root) {
            // The machine is parsed once and shared as read-only data, while each airship gets an
            // Animator with its own current state.
            static const auto machine
                = std::make_shared<const engine::AnimatorController>(*engine::AnimatorController::Parse(AIRSHIP_MACHINE, "airship"));
            root.AddComponent<engine::Animator>().SetController(machine);
        });
        AddArt("Panels/BuildBubble", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); });
        Config().LEVEL_NEED_AIRSHIP = 5;
        // The prefix picks the competition a tap leads to: with "fair2" the tests get the fair's
        // windows, with "fair" those of the PvP contest.
        Game::User->PvpPrefix = "fair2";
        Game::User->Airship = std::make_shared<UserAirship>(*Game::User);
    }
    // The fair's own player points back at the player record: break that ring.
    ~MapObjectAirShipTest() override
    {
        // The ring runs from the user to the airship, its offer, the offer's players and back to
        // the user, so the counts would not reach zero by themselves. The null checks are for
        // tests that never call Fly() and so have no offer.
        const UserAirship* fair = Game::User != nullptr ? Game::User->Airship.get() : nullptr;
        if (fair != nullptr && fair->Offer != nullptr) {
            for (const auto& player : fair->Offer->Players) {
                player->User.reset();
            }
        }
    }

    // The player's airship in the fair's room, back in `seconds`.
    static UserAirshipPlayer& Fly(std::int64_t seconds)
    {
        UserAirship& fair = *Game::User->Airship;
        // The first call builds the room with one player, and later calls only move that player's
        // return time. A test can thus send the airship off again without losing what it set on
        // the offer.
        if (fair.Offer == nullptr) {
            fair.Offer = std::make_shared<UserAirshipOffer>(*Game::User);
            fair.Offer->RoomId = "room";
            auto player = std::make_shared<UserAirshipPlayer>(1, fair.Offer.get());
            player->User = Game::User;
            fair.Offer->Players.push_back(player);
        }
        UserAirshipPlayer& player = *fair.Offer->Players.front();
        player.AirshipTimeEnd = GameTime::Now() + seconds;
        return player;
    }
    // Both offsets count from now: Window(3, 0, 600) is running already, while Window(4, 60, 600)
    // starts in a minute.
    static std::shared_ptr<UserPVPTime> Window(int id, std::int64_t startsIn, std::int64_t endsIn)
    {
        ServerSchedule record;
        record.Id = id;
        record.StartTime = static_cast<int>(GameTime::Now() + startsIn);
        record.EndTime = static_cast<int>(GameTime::Now() + endsIn);
        return std::make_shared<UserPVPTime>(record);
    }
    MapObjectAirShip& Hangar(int level)
    {
        Put(ID, HANGAR, CELL, R"({"l": )" + std::to_string(level) + "}");
        Frames(3);
        return ShownAs<MapObjectAirShip>(ID);
    }
    // Needs a living airShip, so it is of use for a bought hangar only.
    static engine::Animator& ShipMachine(const MapObjectAirShip& hangar) { return *hangar.airShip->GetComponent<engine::Animator>(); }
    // A missing text gives "no timer", so it can't be mistaken for the empty text expected at 0 s.
    static std::string TimerText(const MapObjectAirShip& hangar) { return hangar.timer ? hangar.timer->GetText() : "no timer"; }

    PvpFeatures* Pvp = nullptr;
};

TEST_F(MapObjectAirShipTest, TheBoardCountsDownTheFlightAndTheFirstTickAfterARefreshReplaysNoFlight)
{
    // The flight has to exist before the hangar is placed, or the first look would not be the one
    // of an airship that is away.
    Fly(90);
    auto& hangar = Hangar(2);
    ASSERT_TRUE(hangar.airShip.IsAlive());
    EXPECT_EQ(hangar.curState, MapObjectAirShip::STATE_OUT) << "placed away without flying";
    EXPECT_EQ(ShipMachine(hangar).CurrentStateName(), "idle");
    EXPECT_EQ(ShipMachine(hangar).GetInteger("state"), MapObjectAirShip::STATE_OUT);
    // The parent changes with the state: the map's objects container while the airship is out, the
    // hangar's own content once it is in.
    EXPECT_EQ(hangar.airShip->Parent(), hangar.Container()->ObjectsContainer.Get()) << "it hangs over the map";
    EXPECT_TRUE(hangar._board->ActiveSelf());
    EXPECT_EQ(TimerText(hangar), TextFormatting::GetNumericTime(90));

    // 90 - 89 leaves 1 s, the last value that is shown; the next second brings the time to 0,
    // clears the text and calls the airship in.
    Later(89);
    EXPECT_EQ(TimerText(hangar), TextFormatting::GetNumericTime(1)) << "one second still shows";
    Later(1);
    EXPECT_EQ(TimerText(hangar), "") << "nothing at 0 s";
    EXPECT_EQ(hangar.curState, MapObjectAirShip::STATE_IN);
    EXPECT_EQ(ShipMachine(hangar).GetInteger("state"), MapObjectAirShip::STATE_IN);
    EXPECT_EQ(hangar.airShip->Parent(), hangar.Content()) << "back at the hangar";
    EXPECT_FALSE(hangar._board->ActiveSelf());

    Fly(30);
    engine::Animator& machine = ShipMachine(hangar);
    // The landing has left the machine in another state. It is set back to idle so that "idle"
    // after the refresh proves that no flight was played.
    machine.Play("idle");
    hangar.UpdateAfterContent();
    // No time has passed since UpdateAfterContent(), so the 30 was read by the refresh itself and
    // not by a later tick.
    EXPECT_EQ(hangar._curTime, 30) << "the first tick after the refresh reads the time at once";
    EXPECT_EQ(TimerText(hangar), TextFormatting::GetNumericTime(30));
    EXPECT_EQ(hangar.curState, MapObjectAirShip::STATE_OUT);
    EXPECT_EQ(machine.CurrentStateName(), "idle") << "the refresh placed it; no flight replayed";
}

TEST_F(MapObjectAirShipTest, TheTimeLeftTheWaitingFlagAndTheStateChooseTheFlight)
{
    // One row is the input of SetAirshipState(), the state it starts from, the flight it should
    // play ("" for none) and the state it should leave.
    struct Case {
        std::int64_t TimeLeft;
        bool Waiting;
        int State;
        std::string Flight;
        int StateAfter;
    };
    constexpr int IDLE = MapObjectAirShip::STATE_IDLE;
    constexpr int OUT = MapObjectAirShip::STATE_OUT;
    constexpr int IN = MapObjectAirShip::STATE_IN;
    const std::vector<Case> cases{
        {30, false, IDLE, "go_out", OUT}, {30, true, IN, "go_out", OUT}, {30, false, OUT, "", OUT},
        {0, true, IDLE, "go_out", OUT}, {0, true, IN, "go_out", OUT}, {0, true, OUT, "go_out", OUT},
        {0, false, OUT, "go_in", IN}, {0, false, IN, "go_in", IN}, {0, false, IDLE, "", IDLE},
        {-1, true, IDLE, "go_out", OUT}, {-1, true, IN, "go_out", OUT}, {-1, true, OUT, "", OUT},
        {-1, false, OUT, "", OUT}, {-1, false, IN, "", IN}, {-1, false, IDLE, "", IDLE},
    };
    auto& hangar = Hangar(2);
    ASSERT_TRUE(hangar.airShip.IsAlive());
    engine::Animator& machine = ShipMachine(hangar);
    for (const Case& c : cases) {
        // A flight left over from the row before would look like one played now, so the machine
        // starts each row in idle.
        machine.Play("idle");
        // Set by hand in each row, so neither the result of the last row nor a tick during its
        // frames can reach this one.
        hangar.curState = c.State;
        hangar.SetAirshipState(c.TimeLeft, c.Waiting);
        const std::string played = machine.CurrentStateName() == "idle" ? "" : machine.CurrentStateName();
        const std::string row = std::to_string(c.TimeLeft) + (c.Waiting ? " waiting" : "") + " from " + std::to_string(c.State);
        EXPECT_EQ(played, c.Flight) << row;
        EXPECT_EQ(hangar.curState, c.StateAfter) << row;
        // The flight ends before the next row.
        Frames(40);
    }
}

TEST_F(MapObjectAirShipTest, AnUnboughtHangarOffersItsPurchaseOnlyWhenTheCompetitionHasTimes)
{
    auto& hangar = Hangar(1);
    EXPECT_FALSE(hangar.airShip.IsAlive()) << "no airship before the purchase";
    auto* bubble = hangar.GetMapComponent<MapObjectAlarmBaseComponent>();
    ASSERT_NE(bubble, nullptr);
    Later(1);
    EXPECT_TRUE(Showing(bubble->alarmIcon)) << "the build bubble from the airship's level";

    // The first tap finds a fair with an empty AllTimes, the second one with a time that is
    // running.
    hangar.OnClick();
    EXPECT_TRUE(WindowsOpened().empty()) << "no fair times: the need-buy message instead";

    Game::User->Airship->AllTimes.push_back(Window(3, 0, 600));
    hangar.OnClick();
    Game::User->PvpPrefix = "fair";
    Pvp->Contest = std::make_unique<UserPVP>();
    // Here the contest exists but has no times yet, so this tap adds no window. After the push
    // below the same tap opens the contest's purchase, although that time starts only in 60 s.
    hangar.OnClick();
    Pvp->Contest->AllTimes.push_back(Window(4, 60, 600));
    hangar.OnClick();
    // Four taps, two windows: the two taps made without times left no trace.
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"AirshipBuyWindow.Of(45)", "PvpAirshipBuyWindow.Of(45)"}));

    // Level 4 is one below LEVEL_NEED_AIRSHIP, so the count stays at 2 even though the times are
    // still there.
    SetPlayerLevel(4);
    hangar.OnClick();
    EXPECT_EQ(WindowsOpened().size(), 2u) << "below the airship's level only its gate opens";
}

TEST_F(MapObjectAirShipTest, AFriendsHangarOnlySelectsAndNeverTicks)
{
    Fly(90);
    auto& hangar = FriendsObject<MapObjectAirShip>(ID + 1, HANGAR, CELL);
    // The friend's hangar is raised to the next level, so its lack of ticks comes from being a
    // friend's and not from being unbought.
    hangar.UserMapObject->SetLevel(hangar.UserMapObject->NextLevel());
    hangar.UpdateAfterContent();
    hangar.OnClick();
    // Two seconds give a tick the chance to come, should the listener still be running.
    Later(2);
    EXPECT_TRUE(WindowsOpened().empty());
    EXPECT_TRUE(hangar.TimerListener.IsDisposed());
    EXPECT_EQ(hangar.GetMapComponent<MapObjectAlarmBaseComponent>(), nullptr) << "no build bubble on a friend's farm";
}

TEST_F(MapObjectAirShipTest, TheFairOpensItsAirshipWindowWhileFlyingAndThePrizeOnceItEnded)
{
    Fly(90);
    // The fair's end and the airship's return are separate times. Only the fair's end changes
    // between the two taps, so it alone turns the window into the prize.
    Game::User->Airship->Offer->EndTime = GameTime::Now() + 600;
    auto& hangar = Hangar(2);
    hangar.OnClick();
    Game::User->Airship->Offer->EndTime = GameTime::Now() - 1;
    hangar.OnClick();
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"AirshipWindow.Of(45)", "AirshipRewardWindow.Of"}));
}

TEST_F(MapObjectAirShipTest, TheServersStartUpEntriesTapTheHangar)
{
    Fly(90);
    Game::User->Airship->Offer->EndTime = GameTime::Now() + 600;
    // The result isn't needed: the hangar only has to stand on the map for the queue's entries to
    // reach it.
    Hangar(2);
    auto queue = std::make_shared<ServerWindowsController>();
    queue->Update({"airship"});
    // Each entry is queued and run before the next one, so "airship" meets a running fair and
    // "fair_rwrd" an ended one. The windows are the same as for two taps by hand.
    queue->CheckQueue(true);
    Game::User->Airship->Offer->EndTime = GameTime::Now() - 1;
    queue->Update({"fair_rwrd"});
    queue->CheckQueue(true);
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"AirshipWindow.Of(45)", "AirshipRewardWindow.Of"}));
}

TEST_F(MapObjectAirShipTest, AContestEntryThatChangesNothingGoesOnToTheRatingInsteadOfOpeningItselfAgain)
{
    Game::User->PvpPrefix = "fair";
    Pvp->Contest = std::make_unique<UserPVP>();
    Pvp->Contest->Offer = std::make_shared<UserPVPOffer>();
    Pvp->Contest->Offer->Type = 2;
    Pvp->Contest->AllTimes.push_back(Window(7, 0, 600));
    auto& hangar = Hangar(2);
    // The offer has no players, so the tap opens the entry for time 7. The contest is unchanged
    // after it, and a plain repeat of the tap's choice would open the entry again without end; the
    // rating of type 2 comes instead.
    hangar.OnClick();
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"PvpEnterWithPrizeWindow.Of(7)", "PvpRatingWindow.Of(2)"}));

    WindowsOpened().clear();
    auto player = std::make_shared<UserPVPPlayer>(1, Pvp->Contest->Offer.get());
    // The contest belongs to the features object and not to the user, so this link back to the
    // user closes no ring like the fair's.
    player->User = Game::User;
    Pvp->Contest->Offer->Players.push_back(player);
    // With a player in the offer the same tap leads to the finish window and to neither of the two
    // before.
    hangar.OnClick();
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"PvpFinishWindow.Of"}));
}

} // namespace
