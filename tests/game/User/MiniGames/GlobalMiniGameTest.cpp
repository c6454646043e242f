// A mini-game event's state from the global sections: its status from the
// clock, the room a section names and when listeners hear of a new one, and
// the registry that routes the sections by game.

#include "game/GameLoopFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerSubmarine.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The rooms tick each second, so the main loop runs.
class GlobalMiniGameTest : public GameLoopFixture {
protected:
    // Section times are written against this moment. A window with "stime" 999000 opened 1000 s
    // ago, and one with 1000100 opens in 100 s.
    static constexpr std::int64_t NOW = 1'000'000;

    GlobalMiniGameTest()
    {
        // GameTime is static and outlives a test, so what an earlier test left in it is dropped
        // before the fixed clock goes in.
        GameTime::Reset();
        // The clock stands still while the loop runs, so a boundary such as "1 s left" cannot slip
        // past during a slow test.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::User = std::make_shared<UserData>();
        // The rooms know the current player by uid.
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        // Needs the user made above, since the event belongs to it. The count is how the room test
        // sees that a room was dropped.
        _listeners.Add(Game::User->Updated.Subscribe([this] { ++PlayerUpdates; }));
    }
    ~GlobalMiniGameTest() override
    {
        // Goes first: the handlers capture this, and one holds a reference to a local of a test
        // body that has already ended. Nothing raised by the teardown below can reach them once
        // they are cleared.
        _listeners.Clear();
        // The registry is static too, so its entries would otherwise still be there for the next
        // test.
        GlobalMiniGames::Free();
        Game::User.reset();
        GameTime::Reset();
    }

    // Takes value() without a check, so text that does not parse fails the test here instead of
    // going on as an empty section.
    template <class Section>
    static Section Read(const std::string& json)
    {
        return engine::json::FromText<Section>(json).value();
    }

    // State gets a pointer to a local section, which is valid for the length of the call.
    void Apply(const std::string& json)
    {
        const auto section = Read<ServerSubmarine>(json);
        State->Update(&section);
    }

    // Belongs to the fixture and is not put in the registry, so sections reach it through Apply
    // and not through GlobalMiniGames::Update.
    std::shared_ptr<GlobalSubmarine> State = std::make_shared<GlobalSubmarine>();
    int PlayerUpdates = 0;
    engine::CompositeDisposable _listeners;
};

TEST_F(GlobalMiniGameTest, TheStatusFollowsTheScheduleTheRoomsTimesAndTheCurrentPlayer)
{
    // Taken from the user rather than written out, because the status depends on a player record
    // in the room having the current user's uid.
    const std::string uid = Game::User->Uid();
    struct Case {
        const char* Name;
        std::string Section;
        int Status;
    };
    const std::string me = R"({"user": {"info": {"uid": ")" + uid + R"("}}})";
    const std::string meDone = R"({"user": {"info": {"uid": ")" + uid + R"("}}, "end": 1})";
    // Both arguments are seconds from NOW: "etm" ends play and "ctm" ends the counting after it.
    // For example, room(10, 100, me) gives 1000010 and 1000100, which is still in play.
    const auto room = [](std::int64_t playLeft, std::int64_t left, const std::string& player) {
        return R"({"id": "r1", "Data": {"etm": )" + std::to_string(NOW + playLeft) + R"(, "ctm": )"
            + std::to_string(NOW + left) + R"(, "players": {"5": )" + player + "}}}";
    };
    // With this record alone the room has no entry for the current player, so the end of counting
    // brings no prize and the status stays at STATUS_CALCULATE.
    const std::string rival = R"({"user": {"info": {"uid": "rival"}}})";
    // A moment counts as reached when it equals NOW: 0 s of play left is already counting, and 0 s
    // of counting left opens the prize, while 1 s left does not.
    const Case cases[] = {
        {"nothing", "{}", GlobalMiniGame::STATUS_NOT_AVAILABLE},
        {"a window to come", R"({"time": {"1": {"stime": 1000100, "etime": 1000900}}})",
            GlobalMiniGame::STATUS_NOT_AVAILABLE},
        {"a window running", R"({"time": {"1": {"stime": 999000, "etime": 1000900}}})",
            GlobalMiniGame::STATUS_CAN_ACTIVATE},
        {"in play", room(10, 100, me), GlobalMiniGame::STATUS_ACTIVE},
        {"counting, 1 s left", room(0, 1, me), GlobalMiniGame::STATUS_CALCULATE},
        {"counting over", room(0, 0, me), GlobalMiniGame::STATUS_CAN_GET_PRIZE},
        {"prize taken", room(0, 0, meDone), GlobalMiniGame::STATUS_GOT_PRIZE},
        {"counting over, player absent", room(0, 0, rival), GlobalMiniGame::STATUS_CALCULATE},
    };
    for (const Case& c : cases) {
        // A section updates the room that is already there, so with a shared state the "r1" of one
        // case would run on into the next.
        State = std::make_shared<GlobalSubmarine>();
        Apply(c.Section);
        EXPECT_EQ(State->MiniGameStatus(), c.Status) << c.Name;
    }
}

TEST_F(GlobalMiniGameTest, ANewRoomIsAnnouncedOnceFilledAndANewIdReplacesItButNotTheEntry)
{
    std::vector<std::string> heard;
    // The handler reads the room and the entry through State, so both must be in place and the
    // game type filled in before the event is raised.
    _listeners.Add(GlobalMiniGames::MiniGameNewChannelEvent.Subscribe([this, &heard](UserOfferMiniGame* offer) {
        EXPECT_EQ(offer, State->Offer.get());
        heard.push_back(State->CurrentMiniGame->Id + " " + State->CurrentMiniGame->GameType);
    }));
    Apply(R"({"id": "r1", "Data": {"game_type": "submarine_deep"}})");
    const UserOfferMiniGame* entry = State->Offer.get();
    ASSERT_NE(entry, nullptr);
    // Has the id of the current room, so it updates that room without a second announcement. The
    // next section carries just the other time, and 5 and 7 must both be there afterwards.
    Apply(R"({"id": "r1", "Data": {"ctm": 5}})");
    Apply(R"({"Data": {"etm": 7}})");
    EXPECT_EQ(heard, std::vector<std::string>{"r1 submarine_deep"});
    EXPECT_EQ(State->CurrentMiniGame->EndTime, 5);
    EXPECT_EQ(State->CurrentMiniGame->PlayEndTime, 7) << "a section without an id updates the room";
    EXPECT_EQ(PlayerUpdates, 0);

    // The new room takes nothing from the old one: its game type is empty, so the text heard is
    // "r2" and a space.
    Apply(R"({"id": "r2"})");
    EXPECT_EQ(heard.back(), "r2 ");
    EXPECT_EQ(State->Offer.get(), entry);
    EXPECT_EQ(PlayerUpdates, 1) << "the old room was dropped";

    // The first call drops r2 and takes the count from 1 to 2. The second finds no room, and the
    // entry survives both.
    State->Clear();
    State->Clear();
    EXPECT_EQ(State->CurrentMiniGame, nullptr);
    EXPECT_EQ(PlayerUpdates, 2) << "a clear without a room raises nothing";
    EXPECT_EQ(State->Offer.get(), entry);
}

TEST_F(GlobalMiniGameTest, TheRegistryRoutesEachSectionToItsGameAndTheRecordSetsTheTestLevel)
{
    // Set before Init to a value other than 0, so that the 0 read afterwards shows a reset and not
    // just the initial value.
    GlobalMiniGames::SetSubmarineTestLevel(3);
    GlobalMiniGames::Init();
    EXPECT_EQ(GlobalMiniGames::SubmarineTestLevel, 0) << "a new player's registry keeps no tester's map";
    const auto submarine = Read<ServerSubmarine>(R"({"id": "s"})");
    const auto forest = Read<ServerForest>(R"({"id": "f"})");
    GlobalMiniGames::Update(&submarine);
    GlobalMiniGames::Update(&forest);
    // A null section must change nothing: both room ids are checked after it.
    GlobalMiniGames::Update(static_cast<const ServerMiniGame*>(nullptr));
    ASSERT_NE(GlobalMiniGames::GlobalSubmarine(), nullptr);
    ASSERT_NE(GlobalMiniGames::GlobalForest(), nullptr);
    EXPECT_EQ(GlobalMiniGames::GlobalSubmarine()->CurrentMiniGame->Id, "s");
    EXPECT_EQ(GlobalMiniGames::GlobalForest()->CurrentMiniGame->Id, "f");
    // An unknown game gives null, and the lookup does not make an entry for it.
    EXPECT_EQ(GlobalMiniGames::GetByType("party"), nullptr);
    GlobalMiniGames::Free();
    EXPECT_EQ(GlobalMiniGames::GlobalSubmarine(), nullptr);
}

} // namespace
