// The community record: 50 members with their roles, a chat history of 1,000
// messages, 300 notifications and a racing journal of 200 entries, applied to
// the current player's community; then the same history applied again to a
// chat that already holds it (the history is appended, not compared).

#include "DeviceStore.h"
#include "QuietApplication.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Mapper.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Builds one large community record from JSON and times how the user's communities model takes it
// in, whole or as repeated history. Player sets up the global Game state that both benchmarks work
// on, and Join gives each iteration a fresh model, so nothing piles up between them. Setup, the
// Holds check and disposal run with the timer paused; the clock covers a single Update call.
constexpr int MEMBERS = 50;
constexpr int MESSAGES = 1000;
constexpr int NOTIFICATIONS = 300;
constexpr int JOURNAL = 200;
constexpr int ENTER_TIME = 1'700'000'000;

std::string Uid(int member) { return "\"m" + std::to_string(member) + "\""; }

// Every tenth message is a type 3 record naming two members instead of a text: 100 of them against
// 900 texts. As in the members' loop, the comma is put before each entry but the first, since JSON
// allows none at the end.
ServerCommunity Record()
{
    std::string users;
    std::string roles;
    for (int member = 0; member < MEMBERS; ++member) {
        const std::string comma = member == 0 ? "" : ", ";
        users += comma + Uid(member) + ": {\"info\": {\"uid\": " + Uid(member) + ", \"fn\": \"Member " + std::to_string(member)
            + "\", \"level\": 10}}";
        // Member 0 has role value 1 and the rest cycle through 2 to 4: m1 gets 3, m2 gets 4, m3
        // gets 2.
        roles += comma + Uid(member) + ": {\"p\": " + std::to_string(member == 0 ? 1 : 2 + member % 3) + "}";
    }
    std::string chat;
    for (int i = 0; i < MESSAGES; ++i) {
        chat += std::string(i == 0 ? "" : ", ") + (i % 10 == 0
            ? "{\"tm\": " + std::to_string(ENTER_TIME + i) + ", \"type\": 3, \"uid\": " + Uid(i % MEMBERS)
                + ", \"uid2\": " + Uid(0) + ", \"role\": 4, \"role2\": 3}"
            : "{\"tm\": " + std::to_string(ENTER_TIME + i) + ", \"src\": " + Uid(i % MEMBERS) + ", \"txt\": \"message "
                + std::to_string(i) + "\"}");
    }
    std::string notifications;
    for (int i = 0; i < NOTIFICATIONS; ++i) {
        // Types cycle through 1 to 8. The member in "f" is the one after "uid", wrapping from m49
        // back to m0.
        notifications += std::string(i == 0 ? "" : ", ") + "{\"tm\": " + std::to_string(ENTER_TIME + i) + ", \"type\": "
            + std::to_string(1 + i % 8) + ", \"uid\": " + Uid(i % MEMBERS) + ", \"i\": 20, \"d\": [\"1\", \"2\"], \"f\": ["
            + Uid((i + 1) % MEMBERS) + "]}";
    }
    std::string journal;
    for (int i = 0; i < JOURNAL; ++i) {
        // The times are deliberately unsorted: 7919 shares no factor with 200, so the offsets run
        // 0, 119, 38, 157 and so on, and each of 0 to 199 comes up exactly once. A JOURNAL sharing
        // a factor with 7919 would bring duplicates.
        journal += std::string(i == 0 ? "" : ", ") + "{\"tm\": " + std::to_string(ENTER_TIME + (i * 7919) % JOURNAL)
            + ", \"type\": 2, \"uid\": " + Uid(i % MEMBERS) + ", \"slot\": 1, \"its\": \"20:5\", \"time\": 3600, \"rwrd\": 30}";
    }
    return engine::json::FromText<ServerCommunity>("{\"id\": \"1\", \"nm\": \"Bench\", \"img\": \"2:0:7:1\", \"users\": {"
        + users + "}, \"prtusers\": {" + roles + "}, \"chat\": [" + chat + "], \"notif\": [" + notifications
        + "], \"log\": [" + journal + "]}")
        .value_or(ServerCommunity{});
}

// The current player, in community "1" since before the history.
class Player {
public:
    Player()
    {
        bench::UseDeviceStore();
        engine::SceneManager::Reset();
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "m0");
        Join();
    }
    ~Player()
    {
        // After a finished run the last iteration has already disposed of these communities, so
        // Dispose has to bear a second call.
        Game::User->Communities->Dispose();
        Game::User.reset();
        Game::AllUsers.reset();
    }

    // A fresh communities model holding community "1".
    static void Join()
    {
        UserCommunities::All().clear();
        Game::User->Communities = std::make_shared<UserCommunities>(Game::User.get(), false);
        ServerUserCommunity membership;
        membership.Id = "1";
        membership.Time = ENTER_TIME;
        Game::User->Communities->UpdateUserCommunity(&membership);
    }
};

// Messages and journal entries must number `times` full histories, while members and notifications
// stay at one set, because the repeated history carries neither. With times = 2 that is 2,000
// messages and 400 journal entries, but still 50 members and 300 notifications.
bool Holds(int times)
{
    const UserChat& chat = *Game::User->Communities->Chat;
    const auto community = Game::User->Communities->Community();
    return community != nullptr && static_cast<int>(community->Participants.size()) == MEMBERS
        && static_cast<int>(chat.AllMessages.size()) == MESSAGES * times
        && static_cast<int>(chat.AllNotification.size()) == NOTIFICATIONS
        && static_cast<int>(chat.Log.size()) == JOURNAL * times;
}

void ApplyCommunityRecord(benchmark::State& state)
{
    bench::QuietApplication();
    Player player;
    // Parsed once, outside the loop, so JSON mapping is not part of the measured time.
    const ServerCommunity record = Record();
    for (auto _ : state) {
        state.PauseTiming();
        Player::Join();
        state.ResumeTiming();
        Game::User->Communities->Update(&record);
        state.PauseTiming();
        if (!Holds(1)) {
            state.SkipWithError("the record was not applied whole");
            break;
        }
        Game::User->Communities->Dispose();
        // The timer must be running again when the loop asks for its next iteration.
        state.ResumeTiming();
    }
}

void ApplyTheSameHistoryAgain(benchmark::State& state)
{
    bench::QuietApplication();
    Player player;
    const ServerCommunity record = Record();
    ServerCommunity history;
    // The same id directs the update to the community already filled. Only chat and journal are
    // copied, so the timed call does no work for members, roles or notifications.
    history.Id = record.Id;
    history.Chat = record.Chat;
    history.Log = record.Log;
    for (auto _ : state) {
        state.PauseTiming();
        Player::Join();
        // The first application is untimed: it only brings the chat to the state in which it
        // already holds the history.
        Game::User->Communities->Update(&record);
        state.ResumeTiming();
        Game::User->Communities->Update(&history);
        state.PauseTiming();
        if (!Holds(2)) {
            state.SkipWithError("the history was not appended again");
            break;
        }
        Game::User->Communities->Dispose();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ApplyCommunityRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyTheSameHistoryAgain)->Unit(benchmark::kMillisecond);
