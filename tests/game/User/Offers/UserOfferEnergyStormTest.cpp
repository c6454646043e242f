// The energy storm read from the offer list: its multiplier and rounded-up
// costs, the show flag a record sets, the time text after its end and the
// costs of the player's map objects following it.

#include "game/User/PlayerFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "User/Offers/UserOfferEnergyStorm.h"
#include "User/Offers/UserOffers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace {

constexpr int STORM_ID = 62;

class UserOfferEnergyStormTest : public test::PlayerFixture {
protected:
    static std::shared_ptr<UserOfferEnergyStorm> Give(nlohmann::ordered_json record)
    {
        record["id"] = STORM_ID;
        record["type"] = "estorm";
        nlohmann::ordered_json section{{std::to_string(STORM_ID), record}};
        Game::User->Offers->Update(&section, false);
        return std::dynamic_pointer_cast<UserOfferEnergyStorm>(Game::User->Offers->GetById(STORM_ID, false));
    }
    static std::int64_t Ahead() { return GameTime::Now() + 600; }
};

TEST_F(UserOfferEnergyStormTest, TheShareLowersEveryCostRoundedUp)
{
    struct Case {
        int Percent;
        float Multiplier;
        int Five, Six, One;
    };
    const Case cases[]{
        {20, 0.8f, 4, 5, 1},
        {100, 0.0f, 0, 0, 0},
        {0, 1.0f, 5, 6, 1},
    };
    for (const Case& c : cases) {
        auto storm = Give({{"tm", Ahead()}, {"prc", c.Percent}, {"en", 5}});
        ASSERT_NE(storm, nullptr);
        EXPECT_FLOAT_EQ(storm->Multiplier, c.Multiplier) << c.Percent;
        EXPECT_EQ(storm->GetEnergyOutput(5), c.Five) << c.Percent;
        EXPECT_EQ(storm->GetEnergyOutput(6), c.Six) << c.Percent;
        EXPECT_EQ(storm->GetEnergyOutput(1), c.One) << c.Percent;
        EXPECT_EQ(storm->NewEnergy(), c.Five) << c.Percent;
        EXPECT_EQ(storm->PercentText, "-" + std::to_string(c.Percent) + "%");
        EXPECT_EQ(UserOfferEnergyStorm::PlayerEnergyCost(6), c.Six) << "the player's costs follow the shown storm";
    }
}

TEST_F(UserOfferEnergyStormTest, ARecordWithoutAnActivationTimeShowsTheStorm)
{
    struct Step {
        const char* Name;
        nlohmann::ordered_json Record;
        bool Shown;
    };
    const Step steps[]{
        {"with a time and no flag it waits", {{"tm", Ahead()}, {"time", 600}}, false},
        {"the flag shows it", {{"time", 600}, {"s", true}}, true},
        {"with a time and no flag it stays shown", {{"time", 600}}, true},
        {"the flag hides it", {{"time", 600}, {"s", false}}, false},
        {"no time shows it whatever the flag", {{"s", false}}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        auto storm = Give(step.Record);
        EXPECT_EQ(storm->NeedShow, step.Shown);
        EXPECT_EQ(storm->NeedShowIcon(), step.Shown);
    }
    auto storm = Give({{"tm", GameTime::Now() - 1}, {"prc", 50}});
    EXPECT_FALSE(storm->NeedShowIcon()) << "over, it shows no more";
    EXPECT_EQ(UserOfferEnergyStorm::PlayerEnergyCost(6), 6) << "full costs again";
    EXPECT_EQ(storm->TimeLeftString(), "00:00") << "the grouped text of 0, never \"completed\"";
    EXPECT_EQ(storm->MainPanelType(), OffersPanelType::Energy);
}

TEST_F(UserOfferEnergyStormTest, EveryReadRecordIsAnnounced)
{
    int announced = 0;
    const UserOfferEnergyStorm* seen = nullptr;
    EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferEnergyStorm>> listener(&announced,
        [&](const UserEvents::UserOfferUpdated<UserOfferEnergyStorm>& event) {
            ++announced;
            seen = event.Offer;
        });
    EventController::AddListener(listener);
    auto storm = Give({{"tm", Ahead()}, {"prc", 20}});
    storm->Update({{"en", 7}});
    EventController::RemoveListener(listener);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(seen, storm.get());
}

} // namespace
