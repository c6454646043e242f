// The gift and energy pack offers: bought marks from "buy", the order in which
// the energy window shows its indices, premium-currency prices, the bank-pack
// picture of a gift's coin position, the gift's show flag and the offer-wide
// referrer of their purchases.

#include "game/User/Offers/BankOfferFixture.h"

#include "User/BankPacks/UserBankPackItem.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Offers/UserOfferDOGift.h"
#include "User/Offers/UserOfferEnergy.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {
namespace {

class UserOfferDynamicBankItemsTest : public BankOfferFixture {
protected:
    UserOfferDynamicBankItemsTest()
    {
        GiveBank(R"({"41": {"id": 41, "item": 1, "val": 50, "soc_val": 0.99, "icon": "coins_small"},
            "42": {"id": 42, "item": 1, "val": 120, "soc_val": 1.99, "icon": "coins_big"},
            "43": {"id": 43, "item": 2, "val": 30, "soc_val": 4.99, "icon": "crystals"}})");
    }

    static UserBankPacks::Pack Pack(int position, const std::string& icon)
    {
        auto pack = std::make_shared<UserBankPackItem>();
        pack->BankPos = position;
        pack->Icon = icon;
        return pack;
    }
};

TEST_F(UserOfferDynamicBankItemsTest, BoughtMarksFollowEachEntrysBuyValue)
{
    for (const char* type : {"dog", "e"}) {
        SCOPED_TRACE(type);
        auto offer = Read<UserOfferDynamicBankItems>(type,
            R"({"data": {"1": {"pos": "41", "buy": "1", "sale": "-30%"}, "2": {"pos": "42", "buy": ""}}})",
            type[0] == 'd' ? 61 : 62);
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->GetWasBuy(1));
        EXPECT_FALSE(offer->GetWasBuy(2));
        EXPECT_EQ(offer->GetSaleForItem(1), "-30%");
        EXPECT_EQ(offer->GetSaleForItem(2), std::nullopt);
        EXPECT_EQ(offer->BankItem, Bank().GetById(41));
        EXPECT_EQ(offer->DefaultAnimPersName, "offer_vender_girl");

        offer = Read<UserOfferDynamicBankItems>(type, R"({"data": {"1": {"buy": ""}, "2": {"buy": "1"}}})",
            type[0] == 'd' ? 61 : 62);
        EXPECT_FALSE(offer->GetWasBuy(1)) << "an empty \"buy\" takes the mark away";
        EXPECT_TRUE(offer->GetWasBuy(2));
        EXPECT_EQ(offer->BankItems.at(1), Bank().GetById(41)) << "an entry without \"pos\" keeps its position";
    }
}

TEST_F(UserOfferDynamicBankItemsTest, EnergyKeepsTheFirstSeenOrderAndOnePricePerIndex)
{
    auto offer = Read<UserOfferEnergy>("e", R"({"data": {
        "3": {"pos": "43", "its": [{"id": 2, "cnt": 15}, {"id": 1, "cnt": 900}], "rits": [{"id": 9, "cnt": 40}]},
        "1": {"pos": "41"},
        "2": {"its": [], "rits": [{"id": 9, "cnt": 10}]}}})");
    ASSERT_NE(offer, nullptr) << "\"e\" makes an energy offer";
    EXPECT_EQ(offer->ItemsKeys, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(offer->PriceItem().at(3), ItemCount(2, 15)) << "the first of two price items";
    EXPECT_FALSE(offer->PriceItem().contains(2)) << "an empty price list gives no price";
    EXPECT_FALSE(offer->PriceItem().contains(1));
    EXPECT_EQ(offer->RewardItems().at(2), std::vector<ItemCount>{ItemCount(9, 10)});
    EXPECT_EQ(offer->BankItem, Bank().GetById(41)) << "index 1, though first seen second";

    offer = Read<UserOfferEnergy>("e", R"({"data": {"2": {"its": [{"id": 2, "cnt": 5}]}, "4": {}}})");
    EXPECT_EQ(offer->ItemsKeys, (std::vector<int>{3, 1, 2, 4})) << "a known index keeps its place";
    EXPECT_EQ(offer->PriceItem().at(2), ItemCount(2, 5));
}

TEST_F(UserOfferDynamicBankItemsTest, TheGiftIsShownWithoutTimeAndCarriesItsGift)
{
    auto offer = Read<UserOfferDOGift>("dog", R"({"s": false, "gift": [{"id": 5, "cnt": 3}]})");
    ASSERT_NE(offer, nullptr) << "\"dog\" makes a gift offer";
    EXPECT_TRUE(offer->NeedShow) << "no \"time\": \"s\" false does not hide it";
    EXPECT_EQ(offer->Gift(), std::vector<ItemCount>{ItemCount(5, 3)});

    offer = Read<UserOfferDOGift>("dog", R"({"time": 300, "s": false})");
    EXPECT_FALSE(offer->NeedShow);
    EXPECT_FALSE(offer->NeedShowIcon());
    EXPECT_EQ(offer->Gift(), std::vector<ItemCount>{ItemCount(5, 3)}) << "no \"gift\" keeps the gift";
    EXPECT_EQ(offer->GetOldPosForItem(1), nullptr);
}

TEST_F(UserOfferDynamicBankItemsTest, TheBankPackIconComesFromThePackOfTheNamedPosition)
{
    Game::User->BankPacks = std::make_shared<UserBankPacks>();
    Game::User->BankPacks->MoneyPacks = {Pack(41, "pack_coins_s")};
    Game::User->BankPacks->CrystalPacks = {Pack(43, "pack_crystals")};
    struct Case {
        const char* Icon;
        bool FromBankPack;
        std::optional<std::string> Path;
    };
    const std::vector<Case> cases = {
        {"coins_small", false, "img/offers/pack_icons/pack_coins_s"},
        {"coins_small", true, "img/Bank/pack_coins_s"},
        {"crystals", false, "img/offers/pack_icons/pack_crystals"},
        {"coins_big", false, std::nullopt},
        {"no_such_icon", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Icon);
        EXPECT_EQ(UserOfferDOGift::GetBankPackIcon(c.Icon, c.FromBankPack), c.Path);
    }
    Game::User->BankPacks.reset();
    EXPECT_EQ(UserOfferDOGift::GetBankPackIcon("coins_small", false), std::nullopt) << "no packs yet";
}

TEST_F(UserOfferDynamicBankItemsTest, EveryPurchaseCarriesTheOffersIdWhateverPositionIsBought)
{
    struct Case {
        const char* Type;
        int Id;
        const char* Referrer;
    };
    for (const Case& c : std::vector<Case>{{"dog", 71, "dog_offer_71"}, {"e", 72, "energy_offer_72"}}) {
        SCOPED_TRACE(c.Type);
        auto offer = Read<UserOffer>(c.Type, R"({"data": {"1": {"pos": "41"}, "2": {"pos": "42"}}})", c.Id);
        ASSERT_NE(offer, nullptr);
        for (int index : {2, 1}) {
            offer->BuyBankItem(offer->BankItems.at(index).get(), nullptr, nullptr);
            ASSERT_FALSE(Store->Purchases.empty());
            EXPECT_EQ(Store->Purchases.back().Referer, c.Referrer);
        }
    }
}

} // namespace
} // namespace test
