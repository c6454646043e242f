// The build pack offer: its record, its price and bonus labels and the
// picture of the building its ticket upgrades.

#include "game/Static/Bank/BankFixture.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "Static/Items/Item.h"
#include "User/Offers/UserOfferBuildObject.h"
#include "User/Offers/UserOffers.h"

#include "game/Localization/FakeLocalizationServices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace {

// Sends JSON records through UserOffers::CreateOffer and checks what the finished build offer
// reports about its pack, its labels and its purchase. The fixture loads a few items and one
// building, installs a scripted store with two bank positions, and sets up one bonus text before
// any record is read. GiveOffer then adds the type and the end time that the short test records
// leave out. Offers, store and texts live in the global Game objects, and the fixture's destructor
// drops the store and the texts again.
constexpr int OFFER_ID = 95;

class UserOfferBuildObjectTest : public test::PlayerFixture {
protected:
    UserOfferBuildObjectTest()
    {
        // Ticket 40 upgrades entity 500, the bakery, while ticket 41 has no entity_upgrade and so
        // stands for a ticket that leads to no building.
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "40": {"id": 40, "#id": "ticket_bakery", "entity_upgrade": 500},
                "41": {"id": 41, "#id": "ticket_nothing"}}})"},
            {"entity.json", R"({"production": {"500": {"id": 500, "#id": "bakery", "lvls": {"1": {"slots": 1}}}}})"}});
        Game::User->Offers = std::make_shared<UserOffers>();
        Store = test::InstallScriptedStore(R"({"401": {"id": 401, "val": 1, "soc_val": 1.99},
            "402": {"id": 402, "val": 1, "soc_val": 3.99}})");
        Game::Localization = std::make_shared<GameLocalization>(_texts);
        GameLocalization::Texts texts{{"build_bonus", "Bonus @1"}};
        Game::Localization->Load(&texts);
    }
    ~UserOfferBuildObjectTest() override
    {
        // The texts object was built over _texts, which is destroyed right after this body, so the
        // global must let go of it first.
        Game::Localization.reset();
        Game::Mobile.reset();
    }
    std::shared_ptr<UserOfferBuildObject> GiveOffer(const std::string& record)
    {
        auto data = nlohmann::ordered_json::parse(record);
        data["type"] = "build";
        // The end lies an hour ahead of the game clock, so the offer is still running while a test
        // looks at it.
        data["tm"] = GameTime::Now() + 3600;
        // The cast gives null when the record's type produced another class. EXPECT is used
        // because gtest's ASSERT needs a function that returns void.
        auto offer = std::dynamic_pointer_cast<UserOfferBuildObject>(UserOffers::CreateOffer(OFFER_ID, data));
        EXPECT_NE(offer, nullptr) << "the kind table makes the offer's own class";
        return offer;
    }

    std::shared_ptr<test::ScriptedStore> Store;

private:
    FakeLocalizationServices _texts;
};

TEST_F(UserOfferBuildObjectTest, ARecordSetsThePackItsPricesAndThePictureOfTheUpgradedBuilding)
{
    struct Case {
        const char* record;
        std::optional<std::string> oldPrice;
        std::string sprite;
    };
    // The first record goes from item 40 to entity 500 to its "#id", giving img/entities/bakery. A
    // ticket without a building, or no ticket at all, leaves the bare folder. The old price "$402"
    // shows that the scripted store builds its label from the position id, not from 3.99.
    for (const Case& c : {Case{R"({"pos": 401, "old_pos": 402, "item": 40, "cnt": 3})", "$402", "img/entities/bakery"},
             Case{R"({"pos": 401, "item": 41, "cnt": 3})", std::nullopt, "img/entities/"},
             Case{R"({"pos": 401, "cnt": 3})", std::nullopt, "img/entities/"}}) {
        SCOPED_TRACE(c.record);
        auto offer = GiveOffer(c.record);
        EXPECT_EQ(offer->MainPanelType(), OffersPanelType::NotShow);
        ASSERT_NE(offer->BankItem, nullptr);
        EXPECT_EQ(offer->BankItem->Id, 401);
        // An offer with a single pack files it under key 1, as the same object that BankItem
        // points to.
        EXPECT_EQ(offer->BankItems.at(1), offer->BankItem);
        EXPECT_EQ(offer->CountTicket, 3);
        EXPECT_EQ(offer->HasOldPrice(), c.oldPrice.has_value());
        EXPECT_EQ(offer->OldPrice(), c.oldPrice);
        EXPECT_EQ(offer->GetBuildRightSpritePath(), c.sprite);
    }
}

TEST_F(UserOfferBuildObjectTest, TheBonusLabelReadsItsKeyWithTheValueOrTheValueAlone)
{
    struct Case {
        const char* record;
        bool hasBonus;
        std::string label;
    };
    // With a key, the value takes the place of @1 in the text, so "+2" becomes "Bonus +2"; without
    // a key the value is shown as it is.
    for (const Case& c : {Case{R"({"bonus": "", "bonus_key": ""})", false, ""},
             Case{R"({"bonus": "+2", "bonus_key": "build_bonus"})", true, "Bonus +2"},
             Case{R"({"bonus": "+2"})", true, "+2"}}) {
        SCOPED_TRACE(c.record);
        auto offer = GiveOffer(c.record);
        EXPECT_EQ(offer->HasBonus(), c.hasBonus);
        EXPECT_EQ(offer->GetBonusString(), c.label);
    }
}

TEST_F(UserOfferBuildObjectTest, ItsPurchaseNamesTheBuildReferrer)
{
    auto offer = GiveOffer(R"({"pos": 401, "item": 40, "cnt": 1})");
    // The store records a purchase as soon as it is asked for, so no reply is needed here and both
    // callbacks may be null. The referrer joins the record's type and the bank position id.
    offer->BuyBankItem(offer->BankItem.get(), nullptr, nullptr);
    ASSERT_EQ(Store->Purchases.size(), 1u);
    EXPECT_EQ(Store->Purchases[0].Referer, "build_401");
}

} // namespace
