/*
 * Gives a test a player with a small catalogue, one party offer and a clock it controls, and
 * records what the code under test does. Commands added to the query manager are kept as JSON in
 * Queued, while party events go to StageEvents, NewGuests and PartyUpdates. The constructor hooks
 * all this up and the destructor undoes it, because the clock and the event listeners are static
 * and would otherwise outlive the test.
 */
#pragma once
// The ground of the party records: a player with the party's dishes, drinks and
// coupons in the catalogue, a party offer, a settable clock, and the commands
// queued and the party events raised, as they happen.

#include "game/User/PlayerFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserItems.h"

#include "engine/core/Disposable.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class PartyFixture : public PlayerFixture {
protected:
    static constexpr int OFFER = 1531;
    static constexpr int DISH = 1730;
    static constexpr int JUICE = 1731;
    static constexpr int COUPON = 1732;
    static constexpr int FLOUR = 1733;
    static constexpr int SUGAR = 1734;
    static constexpr int PREMIUM_DRESS = 1735;
    static constexpr std::int64_t START = 1'800'000'000;

    PartyFixture()
    {
        Load({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1", "type": "Common"},
            "1730": {"id": 1730, "#id": "party_cake", "type": "partyfood", "store_money1": 5},
            "1731": {"id": 1731, "#id": "party_juice", "type": "partydrink"},
            "1732": {"id": 1732, "#id": "party_coupon"},
            "1733": {"id": 1733, "#id": "party_flour"},
            "1734": {"id": 1734, "#id": "party_sugar"},
            "1735": {"id": 1735, "#id": "party_premium_dress"}}})"}});
        // The clock reads Now on each call, so changing Now moves the time; SetDirty makes
        // GameTime drop the value it may already hold.
        GameTime::SetDeviceClock([this] { return Now; });
        GameTime::SetDirty();
        Party->Type = "party";
        // The request is written to JSON at the moment it is added, so Queued shows the command as
        // it was then.
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation->RequestObject()->Write()); });
        EventController::AddListener(EventController::EventDelegate<PartyEvents::StageChanged>(
            this, [this](const PartyEvents::StageChanged& event) { StageEvents.push_back(event.Progress); }));
        EventController::AddListener(EventController::EventDelegate<PartyEvents::NewGuest>(
            this, [this](const PartyEvents::NewGuest& event) { NewGuests.push_back(event.Guest); }));
        EventController::AddListener(EventController::EventDelegate<PartyEvents::PartyUpdated>(
            this, [this](const PartyEvents::PartyUpdated&) { ++PartyUpdates; }));
    }
    ~PartyFixture() override
    {
        // The handlers capture this, so each source is cut off before the members they write to
        // are gone.
        _queued.Dispose();
        EventController::RemoveAll();
        GameTime::Reset();
    }

    // Change the time through this method: setting Now alone skips SetDirty.
    void SetNow(std::int64_t now)
    {
        Now = now;
        GameTime::SetDirty();
    }
    // Sets counts rather than adding to them; items not named keep what they had, so calls can
    // build up a stock step by step.
    static void Hold(std::map<int, int> counts) { Items().Update(&counts, 1); }

    template <class R>
    static R Record(const std::string& text)
    {
        // Text that does not parse fails the test and prints itself, and the test goes on with a
        // default record.
        auto record = engine::json::FromText<R>(text);
        EXPECT_TRUE(record.has_value()) << text;
        return record.value_or(R{});
    }

    std::vector<std::string> Actions() const
    {
        std::vector<std::string> actions;
        for (const auto& command : Queued) {
            // A command without "action" appears as an empty string, so the list keeps one entry
            // for each command.
            actions.push_back(command.value("action", ""));
        }
        return actions;
    }

    std::int64_t Now = START;
    std::shared_ptr<UserStoryOfferParty> Party = std::make_shared<UserStoryOfferParty>(OFFER);
    std::vector<engine::json::Value> Queued;
    std::vector<std::shared_ptr<const PartyProgress>> StageEvents;
    std::vector<std::shared_ptr<const PartyGuest>> NewGuests;
    int PartyUpdates = 0;

private:
    engine::Disposable _queued;
};

} // namespace test
