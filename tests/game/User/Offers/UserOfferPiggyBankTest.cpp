#include "game/UI/HUD/HudFixture.h"

#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOffers.h"

#include <nlohmann/json.hpp>

namespace test {
namespace {

constexpr int PIGGY_ITEM = 4;

class UserOfferPiggyBankTest : public HudFixture {
protected:
    static std::shared_ptr<UserOfferPiggyBank> MakePiggy(nlohmann::ordered_json record)
    {
        record["type"] = "pb";
        return std::dynamic_pointer_cast<UserOfferPiggyBank>(UserOffers::CreateOffer(9, record));
    }
};

TEST_F(UserOfferPiggyBankTest, TheWindowVariantPicksTheKind)
{
    struct Case {
        nlohmann::ordered_json Record;
        int NumType;
        bool Crystal, Energy;
    };
    const Case cases[]{
        {nlohmann::ordered_json::object(), 0, true, false},
        {{{"win_type", "money"}}, 1, false, false},
        {{{"win_type", "energy"}}, 2, false, true},
        {{{"win_type", "gold"}}, -1, false, false},
    };
    for (const Case& c : cases) {
        auto offer = MakePiggy(c.Record);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->NumType(), c.NumType) << c.Record.dump();
        EXPECT_EQ(offer->IsCrystal(), c.Crystal) << c.Record.dump();
        EXPECT_EQ(offer->IsEnergy(), c.Energy) << c.Record.dump();
        EXPECT_EQ(offer->ContentPath(), "img/offers/content/pb/");
        EXPECT_EQ(offer->PrefabName(), "Offers/OfferIconPiggyBank");
    }
}

TEST_F(UserOfferPiggyBankTest, TheStateClimbsWithTheSavedItemAndOnlyANewCycleLowersIt)
{
    SetCount(PIGGY_ITEM, 120);
    auto offer = MakePiggy({{"item", PIGGY_ITEM}, {"th", {{"1", 100}, {"2", 300}, {"3", 900}}}});
    ASSERT_EQ(offer->Thresholds.size(), 2u) << "only the first two thresholds count";
    EXPECT_EQ(offer->MinCount(), 100);
    EXPECT_EQ(offer->Count, 120);
    EXPECT_EQ(offer->State, 1);

    SetCount(PIGGY_ITEM, 300);
    Items().OnDropFinishEvent.Invoke(ItemCount(PIGGY_ITEM, 180));
    EXPECT_EQ(offer->Count, 300) << "a finished drop reads the inventory again";
    EXPECT_EQ(offer->State, 2);

    SetCount(PIGGY_ITEM, 50);
    offer->SyncCount();
    EXPECT_EQ(offer->State, 2) << "a lower count keeps the state";

    offer->Update({{"th", {{"1", 120}, {"2", 400}}}});
    EXPECT_EQ(offer->State, 0) << "thresholds sent again start a new cycle";
    EXPECT_EQ(offer->Count, 0);
    EXPECT_EQ(Items().GetCount(PIGGY_ITEM, false, 1), 0);
    EXPECT_EQ(offer->Thresholds[0].Need, 120);
    EXPECT_EQ(offer->Thresholds[1].Need, 400);
    EXPECT_EQ(offer->MinCount(), 120);
}

} // namespace
} // namespace test
