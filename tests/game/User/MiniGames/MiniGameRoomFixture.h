#pragma once
// Test helper: the signed-in player "me" on a fixed clock, the game checks,
// a submarine event with its HUD entry, and a log of the mini-game events in
// the order they were raised.

#include "game/User/PlayerFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameData.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerSubmarine.h"
#include "Static/Items/Items.h"
#include "User/GameChecks.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// A room whose score is the player's eggs.
class EggRoom : public CurrentMiniGame {
public:
    using CurrentMiniGame::CurrentMiniGame;

    std::shared_ptr<Item> ScoreItem() const override { return Game::Static->Items->Get(4); }
    bool IsGetStatic() const override { return true; }
    void CheckAlarm() override { ++AlarmChecks; }

    int AlarmChecks = 0;
};

class MiniGameRoomFixture : public PlayerFixture {
protected:
    static constexpr std::int64_t NOW = 1'000'000;

    MiniGameRoomFixture()
    {
        // An offset from an earlier test's server answer would move the clock.
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::Checks = std::make_shared<GameChecks>(BankWindows);
        const ServerSubmarine none;
        State->Update(&none);
        Listen(GlobalMiniGames::MiniGameUserAdded, "added");
        Listen(GlobalMiniGames::MiniGameUserChanged, "changed");
        Listen(GlobalMiniGames::MiniGameTimeEnd, "time end");
        Listen(GlobalMiniGames::MiniGamePlayTimeEnd, "play end");
        Listen(GlobalMiniGames::MiniGameContractUpdated, "contract");
        Listen(GlobalMiniGames::MiniGamePassPremiumBought, "premium");
        Listen(GlobalMiniGames::MiniGameRatingUpdated, "rating");
        Listen(GlobalMiniGames::SubmarineElementUpgrade, "upgrade");
    }

    ~MiniGameRoomFixture() override
    {
        _listeners.Clear();
        State.reset();
        Game::Checks.reset();
        GameTime::Reset();
    }

    static ServerMiniGameData Data(const std::string& json)
    {
        return engine::json::FromText<ServerMiniGameData>(json).value();
    }

    // A player record: "me" or another uid, with optional extra keys.
    static std::string Player(const std::string& uid, const std::string& extra = {})
    {
        return R"({"user": {"info": {"uid": ")" + uid + R"("}})" + (extra.empty() ? "" : ", " + extra) + "}";
    }

    static std::string Res(int score, std::int64_t time)
    {
        return R"("res": {"cnt": )" + std::to_string(score) + R"(, "tm": )" + std::to_string(time) + "}";
    }

    std::vector<std::string> Events;
    std::shared_ptr<RecordingBankWindows> BankWindows = std::make_shared<RecordingBankWindows>();
    std::shared_ptr<GlobalSubmarine> State = std::make_shared<GlobalSubmarine>();

private:
    void Listen(GlobalMiniGames::OfferEvent& event, std::string name)
    {
        _listeners.Add(event.Subscribe([this, name = std::move(name)](UserOfferMiniGame* offer) {
            Events.push_back(offer == State->Offer.get() ? name : name + " (other entry)");
        }));
    }

    engine::CompositeDisposable _listeners;
};

} // namespace test
