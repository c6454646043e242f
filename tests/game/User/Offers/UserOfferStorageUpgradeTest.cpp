// The storage-upgrade offer over the player's silo: the capacity its levels
// lead to, its bonus label, and a purchase that hides it until a record names
// its ticket again.

#include "game/Static/Bank/BankFixture.h"
#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "User/Map/UserMaps.h"
#include "User/Offers/UserOfferStorageUpgrade.h"
#include "User/Offers/UserOffers.h"

#include "game/Localization/FakeLocalizationServices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

constexpr int OFFER_ID = 90;
constexpr int SILO = 10;

// Levels 1 to 6 of the silo hold 10, 20 ... 60 slots.
std::string SiloLevels(bool withSeventh)
{
    // Builds the catalogue's level table as text. The comma goes before every entry but the first,
    // so level 2 adds , "2": {"slots": 20} to it.
    std::string levels;
    for (int level = 1; level <= (withSeventh ? 7 : 6); ++level) {
        levels += (level > 1 ? ", \"" : "\"") + std::to_string(level) + R"(": {"slots": )" + std::to_string(level * 10) + "}";
    }
    // The four closing braces end the levels, entity 300, the "silo" group and the whole object.
    return R"({"silo": {"300": {"id": 300, "#id": "silo", "lvls": {)" + levels + "}}}}";
}

class UserOfferStorageUpgradeTest : public test::MapFixture {
protected:
    UserOfferStorageUpgradeTest() { LoadSilo(true); }
    // This body runs before the member _texts is destroyed, so the global localization built from
    // it is let go first and does not carry over into the next test.
    ~UserOfferStorageUpgradeTest() override
    {
        Game::Localization.reset();
        Game::Mobile.reset();
    }

    // Replaces the catalogue, the player's maps and offers, the store and the texts in one go. The
    // constructor calls it once, and a test may call it again to get a silo with fewer levels; an
    // offer made before that call belongs to the old setup.
    void LoadSilo(bool withSeventh)
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "60": {"id": 60, "#id": "ticket_silos"}}})"},
            {"entity.json", SiloLevels(withSeventh)}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        Game::User->Offers = std::make_shared<UserOffers>();
        // Position 301 is the one the records name in "pos".
        Store = test::InstallScriptedStore(R"({"301": {"id": 301, "val": 1, "soc_val": 4.99}})");
        Game::Localization = std::make_shared<GameLocalization>(_texts);
        // The number takes the place of @1, so 70 slots read "Up to 70".
        GameLocalization::Texts texts{{"upgrade_storage_real", "Up to @1"}, {"st_bonus", "Bonus @1"}};
        Game::Localization->Load(&texts);
        // Object 10 on the farm is entity 300, the silo, at level 5. The capacities expected below
        // are counted from that level.
        ServerUserMap record = MapRecord(R"({"map": [[10, 300]], "objects": {"10": {"c": 0, "l": 5}}})");
        Farm().Update(&record);
    }
    // Makes a new offer through the same kind table the game uses. "type" and "tm" are set over
    // whatever the record says, so it is always a storage offer with an hour to run. The check is
    // an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    std::shared_ptr<UserOfferStorageUpgrade> GiveOffer(const std::string& record)
    {
        auto data = nlohmann::ordered_json::parse(record);
        data["type"] = "storage";
        data["tm"] = GameTime::Now() + 3600;
        Offer = std::dynamic_pointer_cast<UserOfferStorageUpgrade>(UserOffers::CreateOffer(OFFER_ID, data));
        EXPECT_NE(Offer, nullptr) << "the kind table makes the offer's own class";
        return Offer;
    }
    // Passes the record on as it stands, without adding a type or an end, so a test can show what
    // a partial record leaves alone.
    void Update(const std::string& record) { Offer->Update(nlohmann::ordered_json::parse(record)); }

    std::shared_ptr<test::ScriptedStore> Store;
    std::shared_ptr<UserOfferStorageUpgrade> Offer;

private:
    FakeLocalizationServices _texts;
};

TEST_F(UserOfferStorageUpgradeTest, TheLevelsSoldLeadToTheTargetLevelsCapacityOrTheLastLevels)
{
    struct Case {
        bool withSeventh;
        int levels;
        std::string desc;
    };
    // From level 5, two levels sold lead to level 7, which holds 70 slots. When the catalogue
    // stops at level 6 the target is cut to that level and its 60 slots.
    for (const Case& c : {Case{true, 2, "Up to 70"}, Case{false, 2, "Up to 60"}}) {
        SCOPED_TRACE(std::to_string(c.levels) + (c.withSeventh ? " with level 7" : " without level 7"));
        LoadSilo(c.withSeventh);
        GiveOffer(R"({"s": true, "pos": 301, "item": 60, "cnt": )" + std::to_string(c.levels) + "}");
        EXPECT_EQ(Offer->GetRightPanelDesc(), c.desc);
    }
    // Changes just the item on the last case's offer. Item 999 is not in the catalogue, and the
    // description must come out empty instead of failing.
    Update(R"({"item": 999})");
    EXPECT_EQ(Offer->GetRightPanelDesc(), "") << "an item the catalogue lacks names no storage";
}

TEST_F(UserOfferStorageUpgradeTest, TheBonusLabelComesFromItsValueAndKeyAndAnEmptyValueKeepsTheOldOne)
{
    struct Case {
        const char* record;
        bool hasBonus;
        std::string label;
    };
    // With a key the value is put into that text; without one the bare value is the label; without
    // a value there is no bonus at all.
    for (const Case& c : {Case{R"({"bonus": "20", "bonus_key": "st_bonus"})", true, "Bonus 20"},
             Case{R"({"bonus": "20"})", true, "20"}, Case{"{}", false, ""}}) {
        SCOPED_TRACE(c.record);
        // A new offer for each case, since an old bonus would stay and the last case could not
        // start without one.
        GiveOffer(c.record);
        EXPECT_EQ(Offer->HasBonus(), c.hasBonus);
        EXPECT_EQ(Offer->GetBonusString(), c.label);
    }
    GiveOffer(R"({"bonus": "20"})");
    Update(R"({"bonus": "", "bonus_key": ""})");
    EXPECT_EQ(Offer->GetBonusString(), "20");
}

TEST_F(UserOfferStorageUpgradeTest, APaidPurchaseHidesTheOfferUntilARecordNamesItsTicketAndAFailedOneChangesNothing)
{
    GiveOffer(R"({"s": true, "pos": 301, "item": 60, "cnt": 2})");
    EXPECT_EQ(Offer->MainPanelType(), OffersPanelType::NotShow);
    ASSERT_NE(Offer->BankItem, nullptr);
    EXPECT_EQ(Offer->BankItems.at(1), Offer->BankItem);
    int completed = 0;
    int failed = 0;
    // Both callbacks are counted separately, so each answer can be seen to reach the right one.
    const auto buy = [&] {
        Offer->BuyBankItem(Offer->BankItem.get(), [&completed] { ++completed; }, [&failed] { ++failed; });
    };

    buy();
    Store->Reply(test::ScriptedStore::Answer::Failure);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Offer->IsAvailable());
    EXPECT_TRUE(Offer->NeedShowIcon());

    buy();
    // Entry 0 is the failed try, so the paid one is at 1. The referrer carries the position's id,
    // 301, and not the offer's, 90.
    EXPECT_EQ(Store->Purchases.at(1).Referer, "storage_301");
    Store->Reply(test::ScriptedStore::Answer::Success);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Offer->IsAvailable());
    EXPECT_FALSE(Offer->NeedShowIcon());

    // The offer still has most of its hour left at this point, so it is the purchase and not the
    // time that keeps it hidden.
    Update(R"({"cnt": 3})");
    EXPECT_FALSE(Offer->IsAvailable()) << "only a record naming the ticket puts it on sale again";
    Update(R"({"s": true, "item": 60})");
    EXPECT_TRUE(Offer->IsAvailable());
    EXPECT_TRUE(Offer->NeedShowIcon());
}

} // namespace
