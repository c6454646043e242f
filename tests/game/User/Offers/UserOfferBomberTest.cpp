// The two bomber offers read from the offer list: the clearing's area and
// objects from its pairs, its ticket, and the walking bomber's cell, prize
// and availability, which a disabled offer's waiting prize outlasts.

#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "User/Offers/UserOfferBomber.h"
#include "User/Offers/UserOfferBomber2.h"
#include "User/Offers/UserOffers.h"
#include "Utils/TextFormatting.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Reads the two bomber offers the way the game does, from a section of the offer list, and checks
// what each takes from its record. Read adds one record to the fixture's own list and fetches the
// offer back by id. Later changes go straight to the offer through Update. The items and the pet
// in the catalogue must be loaded first, since a ticket is looked up there by its id.
class UserOfferBomberTest : public test::CatalogueFixture {
protected:
    UserOfferBomberTest()
    {
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "20": {"id": 20, "#id": "BomberTicket"}}})"},
            {"entity.json", R"({"pet": {"710": {"id": 710, "#id": "pers_bomber", "type": "pet", "wx": 1, "wy": 1}}})"}});
    }

    template <class T>
    std::shared_ptr<T> Read(int id, const std::string& record)
    {
        // Wraps the record in a section keyed by the offer's id, such as {"503": {...}}.
        auto section = nlohmann::ordered_json::parse(R"({")" + std::to_string(id) + R"(": )" + record + "}");
        Offers.Update(&section, false);
        // The result is null when the list made another kind of offer from the record's type,
        // which is why the tests assert it before use.
        return std::dynamic_pointer_cast<T>(Offers.GetById(id, false));
    }
    static std::string Ends(std::int64_t at) { return std::to_string(at); }

    UserOffers Offers;
};

} // namespace

TEST_F(UserOfferBomberTest, AClearingTakesItsAreaFromTheFirstPairAndItsObjectsFromEveryPair)
{
    // In "objs" the "id" is an area and the "cnt" an object. The area is 1 from the first pair,
    // and object 12 is taken although its pair names area 7.
    auto offer = Read<UserOfferBomber>(503, R"({"id": 503, "type": "bb", "tm": )" + Ends(GameTime::Now() + 600) +
        R"(, "its": {"id": 1, "cnt": 50}, "ticket": 20, "sale": 30, "rm_its": [{"id": 1, "cnt": 5}],
        "objs": [{"id": 1, "cnt": 11}, {"id": 7, "cnt": 12}, {"id": 1, "cnt": 13}]})");
    ASSERT_NE(offer, nullptr) << "\"bb\" makes a bomber offer";
    EXPECT_EQ(offer->AreaId, 1);
    EXPECT_EQ(offer->Objects, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(offer->Price, ItemCount(1, 50));
    ASSERT_NE(offer->Ticket, nullptr);
    EXPECT_EQ(offer->Sale, 30);
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::Left);

    // Ticket 99 is not among the items loaded above, and the offer must still be made without it.
    auto unknownTicket = Read<UserOfferBomber>(504, R"({"id": 504, "type": "bb", "tm": )" + Ends(GameTime::Now() + 600) +
        R"(, "ticket": 99, "objs": []})");
    ASSERT_NE(unknownTicket, nullptr);
    EXPECT_EQ(unknownTicket->Ticket, nullptr) << "an id the catalogue lacks gives no ticket";
    EXPECT_TRUE(unknownTicket->Objects.empty()) << "an empty list gives no area and no objects";
    EXPECT_EQ(unknownTicket->AreaId, 0);
}

TEST_F(UserOfferBomberTest, TheWalkersPrizeFollowsEveryRecordAndOutlastsHisTime)
{
    // Far enough ahead that the offer is still running during the first checks.
    const std::string running = Ends(GameTime::Now() + 600);
    auto offer = Read<UserOfferBomber2>(502, R"({"id": 502, "type": "bb2", "tm": )" + running +
        R"(, "eid": 710, "xy": [22, 59], "stp": 0, "rits": [{"id": 1, "cnt": 150}]})");
    ASSERT_NE(offer, nullptr) << "\"bb2\" makes a walking bomber's offer";
    EXPECT_TRUE(offer->HasBomber());
    EXPECT_EQ(offer->BomberPos, (IsoCell{22, 59}));
    EXPECT_TRUE(offer->IsAvailable());
    EXPECT_FALSE(offer->NeedRemoveOnEnd());

    struct Case {
        const char* Name;
        const char* Prize;
        bool HasPrize;
        std::size_t Count;
    };
    // A missing key and an empty list differ: the first leaves no prize at all, the second a prize
    // of no items.
    const std::vector<Case> cases = {
        {"no \"rits\" clears the prize", "", false, 0},
        {"an empty \"rits\" keeps an empty prize", R"(, "rits": [])", true, 0},
        {"a new prize", R"(, "rits": [{"id": 1, "cnt": 7}])", true, 1},
    };
    // The cases share one offer, which starts with the prize of 150 from its first record, so the
    // first case really has something to clear.
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        offer->Update(nlohmann::ordered_json::parse(R"({"id": 502, "type": "bb2", "stp": 2)" + std::string(item.Prize) + "}"));
        EXPECT_EQ(offer->PrizeItems.has_value(), item.HasPrize);
        EXPECT_EQ(offer->PrizeItems.value_or(std::vector<ItemCount>{}).size(), item.Count);
        EXPECT_EQ(offer->CurStep, 2);
    }

    // This record also lacks "rits", so from here on no prize is waiting, and only the time can
    // keep the offer available.
    offer->Update(nlohmann::ordered_json::parse(R"({"id": 502, "type": "bb2", "xy": [5]})"));
    EXPECT_EQ(offer->BomberPos, (IsoCell{22, 59})) << "a cell of one number is no cell";
    // One second past the end is enough, as there is no prize left to claim.
    offer->TimeEnd = GameTime::Now() - 1;
    EXPECT_FALSE(offer->IsAvailable());
}

TEST_F(UserOfferBomberTest, BothKeepTheirAreasAndWriteTheirTimeWithTheirOwnZeroSeconds)
{
    constexpr std::int64_t NOW = 1'700'000'000;
    GameTime::Reset();
    // A fixed clock makes the time left exact; SetDirty makes the game time be worked out again
    // from it.
    GameTime::SetDeviceClock([] { return NOW; });
    GameTime::SetDirty();
    // Puts the first parameter before the key, so one minute reads "1m", and a key without
    // parameters comes back as it is.
    TextFormatting::SetLocalizer([](std::string_view key, const std::vector<std::string>& parameters) {
        return (parameters.empty() ? "" : parameters[0]) + std::string(key);
    });
    // Ends 60 seconds from the fixed now, which is one minute and no seconds, the case where the
    // two offers may differ.
    auto clearing = Read<UserOfferBomber>(505, R"({"id": 505, "type": "bb", "tm": )" + Ends(NOW + 60) +
        R"(, "objs": [{"id": 3, "cnt": 11}]})");
    auto walker = Read<UserOfferBomber2>(506, R"({"id": 506, "type": "bb2", "tm": )" + Ends(NOW + 60) + "}");
    ASSERT_NE(clearing, nullptr);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(clearing->Areas(), std::vector<int>{3});
    EXPECT_EQ(walker->Areas(), std::vector<int>{1}) << "the walker's farm is always the home one";
    EXPECT_EQ(clearing->bankRef(), "bb_");

    // The clearing drops the zero seconds, while the walker writes them or not by its second
    // argument.
    EXPECT_EQ(clearing->TimeLeftString(true), "1m");
    EXPECT_EQ(walker->TimeLeftString(true, true), "1m 0s");
    EXPECT_EQ(walker->TimeLeftString(true, false), "1m");
    // An end equal to now leaves no time, and both then show the completed text instead of a time
    // of zero.
    clearing->TimeEnd = NOW;
    walker->TimeEnd = NOW;
    EXPECT_EQ(clearing->TimeLeftString(true), Game::Localize("completed"));
    EXPECT_EQ(walker->TimeLeftString(true, true), Game::Localize("completed"));

    // The localizer and the clock are shared by the whole program, so both are put back for the
    // tests that follow.
    TextFormatting::SetLocalizer({});
    GameTime::Reset();
}
