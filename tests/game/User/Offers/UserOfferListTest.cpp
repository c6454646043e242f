// The player's offer list applied section by section: which records create,
// update or remove an offer, which new offers join while unavailable, and
// one announcement per section that changed anything.

#include "game/User/PlayerFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "User/ActionsByRules/IRuleOffer.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Offers/UserOfferBomber2.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOfferBuyItems3.h"
#include "User/Offers/UserOfferDynamicContent.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOfferVip.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace test {
namespace {

constexpr std::int64_t NOW = 1'700'000'000;

class UserOfferListTest : public PlayerFixture {
protected:
    UserOfferListTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Offers.Updated.Add([this] { ++Updates; });
        EventController::AddListener(Announced());
    }

    ~UserOfferListTest() override
    {
        EventController::RemoveListener(Announced());
        GameTime::Reset();
    }

    EventController::EventDelegate<UserEvents::UserOffersUpdated> Announced()
    {
        return {this, [this](const UserEvents::UserOffersUpdated&) { ++Announcements; }};
    }

    void Apply(nlohmann::ordered_json section, bool story = false) { Offers.Update(&section, story); }

    // An enabling record of that type running for another minute.
    static nlohmann::ordered_json Running(int id, const char* type)
    {
        return {{"id", id}, {"type", type}, {"tm", NOW + 60}};
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& offer : Offers.All) {
            ids.push_back(offer->Id);
        }
        return ids;
    }

    UserOffers Offers;
    int Updates = 0;
    int Announcements = 0;
};

TEST_F(UserOfferListTest, ADataKeyIsTakenOutOfTheSectionAndTheRestAreOffers)
{
    nlohmann::ordered_json section{{"data", {{"5", {{"pos", 1}}}}}, {"5", Running(5, "items")}};
    Offers.Update(&section, false);
    EXPECT_FALSE(section.contains("data")) << "the caller's section loses its data key";
    ASSERT_EQ(Offers.All.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<UserOfferBuyItems3>(Offers.GetById(5, false)), nullptr);
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(Announcements, 1);
}

TEST_F(UserOfferListTest, ADisablingRecordRemovesItsOfferAndTheSectionIsAnnouncedOnce)
{
    Apply({{"5", Running(5, "pb")}, {"6", Running(6, "pb")}, {"7", Running(7, "bb2")}, {"8", Running(8, "pb")}});
    const auto kept = Offers.GetById(7, false);
    const auto five = Offers.GetById(5, false);
    Updates = Announcements = 0;

    Apply({{"5", {{"id", 0}}}, {"6", {{"type", "pb"}}}, {"7", {{"id", 0}}}, {"9", {{"id", 0}}}});
    EXPECT_EQ(Ids(), (std::vector<int>{7, 8})) << "a second bomber stays in the list, removed";
    EXPECT_TRUE(five->Removed());
    EXPECT_TRUE(kept->Removed());
    EXPECT_FALSE(kept->IsAvailable());
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(Announcements, 1);
}

TEST_F(UserOfferListTest, TheFarmerPassRecordAppliesWithoutAnId)
{
    Apply({{"3", {{"type", "fp"}, {"tm", NOW + 60}}}});
    auto pass = std::dynamic_pointer_cast<UserOfferFarmerPass>(Offers.GetById(3, false));
    ASSERT_NE(pass, nullptr);
    Apply({{"3", {{"type", "fp"}, {"id", 0}, {"icon_id", "fp2"}}}});
    EXPECT_FALSE(pass->Removed());
    EXPECT_EQ(pass->IconId, "fp2");
    EXPECT_EQ(Updates, 2);
}

TEST_F(UserOfferListTest, ANewOfferThatHasEndedJoinsOnlyWhenItsKindIsKept)
{
    struct Case {
        const char* Type;
        bool Joins;
    };
    const Case cases[]{{"vipsn", true}, {"beagle", true}, {"fp", true}, {"bb2", true}, {"pb", false}, {"r", false}};
    int id = 10;
    for (const Case& c : cases) {
        ++id;
        Updates = 0;
        Apply({{std::to_string(id), {{"id", id}, {"type", c.Type}, {"tm", NOW - 5}}}});
        const bool joined = !Offers.All.empty() && Offers.All.back()->Id == id;
        EXPECT_EQ(joined, c.Joins) << c.Type;
        EXPECT_EQ(Updates, c.Joins ? 1 : 0) << c.Type;
    }
}

TEST_F(UserOfferListTest, OneIdInBothSectionsMakesTwoOffersToldApartByClass)
{
    Apply({{"5", Running(5, "pb")}});
    Apply({{"5", Running(5, "master")}}, true);
    ASSERT_EQ(Offers.All.size(), 2u);
    const auto ordinary = Offers.GetById(5, false);
    const auto story = Offers.GetById(5, true);
    EXPECT_NE(std::dynamic_pointer_cast<UserOfferPiggyBank>(ordinary), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<UserStoryOfferMeta1>(story), nullptr);
    IRuleOffers& rules = Offers;
    EXPECT_EQ(rules.GetById(5), static_cast<IRuleOffer*>(ordinary.get())) << "the rules reach ordinary offers only";
    EXPECT_EQ(rules.GetById(6), nullptr);

    Apply({{"5", {{"id", 0}}}}, true);
    EXPECT_EQ(Offers.GetById(5, true), nullptr);
    EXPECT_EQ(Offers.GetById(5, false), ordinary) << "the story section removes only its own";
}

TEST_F(UserOfferListTest, ASectionThatChangesNothingRaisesNothing)
{
    const nlohmann::ordered_json sections[]{
        nullptr,
        nlohmann::ordered_json::object(),
        {{"data", {{"1", 2}}}},
        {{"5", Running(5, "no_such_type")}},
        {{"6", {{"id", 6}, {"tm", NOW + 60}}}},
        {{"7", {{"id", 0}, {"type", "pb"}}}},
        {{"8", {{"id", 8}, {"type", "pb"}, {"tm", NOW - 1}}}},
    };
    for (const auto& section : sections) {
        Apply(section);
        EXPECT_EQ(Updates, 0) << section.dump();
        EXPECT_EQ(Announcements, 0) << section.dump();
    }
    EXPECT_TRUE(Offers.All.empty());
    Offers.Update(nullptr, false);
    EXPECT_EQ(Updates, 0);
}

TEST_F(UserOfferListTest, EntriesApplyInTheSectionsKeyOrder)
{
    Apply({{"30", Running(30, "pb")}, {"4", Running(4, "r")}, {"17", Running(17, "vipsn")}});
    Apply({{"2", Running(2, "e")}, {"4", {{"tm", NOW + 90}, {"id", 4}}}});
    EXPECT_EQ(Ids(), (std::vector<int>{30, 4, 17, 2}));
    EXPECT_EQ(Offers.GetById(4, false)->TimeEnd, NOW + 90);
    EXPECT_EQ(Offers.GetByType(UserOfferType::VIPSN), Offers.GetById(17, false));
    EXPECT_NE(Offers.GetByType<UserOfferVip>(), nullptr);
    EXPECT_EQ(Offers.GetAllByType<UserOfferDynamicContent>().size(), 3u);
}

TEST_F(UserOfferListTest, AKeptLookupByClassSeesOffersAddedAndRemovedAfterIt)
{
    const auto food = Offers.GetAllByType<UserOfferBuyAnimalFood>();
    EXPECT_TRUE(food.empty());
    Apply({{"4", Running(4, "animal_food")}, {"5", Running(5, "pb")}, {"6", Running(6, "animal_food")}});
    std::vector<int> ids;
    for (const auto& offer : food) {
        ids.push_back(offer->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{4, 6}));
    Offers.All.erase(Offers.All.begin());
    EXPECT_EQ(food.size(), 1u);
    EXPECT_EQ(food.front()->Id, 6);
}

TEST_F(UserOfferListTest, ARemovedOfferThatIsEnabledAgainStaysRemoved)
{
    Apply({{"7", Running(7, "bb2")}});
    const auto offer = Offers.GetById(7, false);
    Apply({{"7", {{"id", 0}}}});
    Apply({{"7", {{"id", 7}, {"tm", NOW + 600}}}});
    EXPECT_EQ(Offers.GetById(7, false), offer) << "no second offer is made";
    EXPECT_EQ(offer->TimeEnd, NOW + 600) << "the record still applies";
    EXPECT_TRUE(offer->Removed());
    EXPECT_FALSE(offer->IsAvailable());
}

} // namespace
} // namespace test
