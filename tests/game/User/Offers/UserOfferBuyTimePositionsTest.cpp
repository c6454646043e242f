// The timed positions offer: which variant each position shows (the base and
// the animal-food rule), its server records, purchases with items, for an
// advert and through the store, and the queries that raise free and advert
// alarms.

#include "game/Static/Bank/BankFixture.h"
#include "game/UI/Screens/ResourcesAlertWindow/ResourcesAlertFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Logs/ServerLogsParams.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOfferSuperEnergy.h"
#include "User/Offers/UserOfferSuperMoney1.h"
#include "User/Offers/UserOfferSuperMoney2.h"
#include "User/Offers/UserOffers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Variant = OfferBuyTimePositionData;
using VariantPtr = UserOfferBuyTimePositions::PositionPtr;

// Gives the tests one timed offer, made from JSON by Give, and records its effects: prize requests
// in Prizes, animal-food updates in Updates and store purchases in Store. Shown asks the offer
// which variant a position presents now, and Paid and Advert build loose variants for testing the
// choice rules alone. Item balances come from the base fixture through Hold and Held.
class UserOfferBuyTimePositionsTest : public test::ResourcesAlertFixture {
protected:
    static constexpr int OFFER_ID = 90;
    static constexpr int BANK_POS = 501;

    UserOfferBuyTimePositionsTest()
    {
        Store = test::InstallScriptedStore(R"({"501": {"id": 501, "val": 1, "soc_val": 0.99}})");
        Game::User->Offers = std::make_shared<UserOffers>();
        // Watches each operation added to the query manager and copies the prize requests, so a
        // test can check their fields at once, without waiting for a server answer.
        _sent = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (auto* prize = dynamic_cast<OfferGetPrizeRequest*>(operation->RequestObject())) {
                Prizes.push_back(*prize);
            }
        });
        // Listens to the animal-food class only, so updates of the other kinds do not move this
        // counter.
        EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>(
            this, [this](const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>&) { ++Updates; }));
    }
    // The subscription's callback captures this object, so it has to end before the members it
    // writes to are gone.
    ~UserOfferBuyTimePositionsTest() override { _sent.Dispose(); }

    // The offer made by the kind table from a record whose "data" is `positions`.
    std::shared_ptr<UserOfferBuyTimePositions> Give(const std::string& positions, const std::string& type = "animal_food")
    {
        // `positions` is pasted in as raw JSON, and the zero end is overwritten below with one an
        // hour ahead.
        auto record = nlohmann::ordered_json::parse(R"({"tm": 0, "data": )" + positions + "}");
        record["type"] = type;
        record["tm"] = GameTime::Now() + 3600;
        Offer = std::dynamic_pointer_cast<UserOfferBuyTimePositions>(UserOffers::CreateOffer(OFFER_ID, record));
        EXPECT_NE(Offer, nullptr);
        return Offer;
    }
    // Null when the position has nothing to show, for instance before any positions have arrived.
    VariantPtr Shown(int position) const { return Offer->GetItemAt(position); }

    // A limit of 0 makes a variant that is sold out from the start; without a limit it counts as
    // on sale.
    static VariantPtr Paid(std::optional<int> buyLimit = std::nullopt)
    {
        auto variant = std::make_shared<Variant>();
        variant->Price = ItemCount(COINS, 5);
        variant->BuyLimit = buyLimit;
        return variant;
    }
    // Such a variant can be taken only while its advert point is ready, which each test decides
    // through ReadyPoint.
    static VariantPtr Advert(std::optional<int> buyLimit = std::nullopt)
    {
        auto variant = std::make_shared<Variant>();
        variant->AdPoint = AD_POINT;
        variant->BuyLimit = buyLimit;
        return variant;
    }

    std::shared_ptr<test::ScriptedStore> Store;
    std::shared_ptr<UserOfferBuyTimePositions> Offer;
    std::vector<OfferGetPrizeRequest> Prizes;
    int Updates = 0;

private:
    engine::Disposable _sent;
};

TEST_F(UserOfferBuyTimePositionsTest, EachRuleShowsTheVariantItsOrderAndStateGive)
{
    struct Case {
        const char* name;
        std::vector<VariantPtr> variants;
        bool advertReady;
        int base;
        int food;
    };
    // The last two columns are the expected indexes into the variants, with -1 for no variant at
    // all. The two rules differ only in the row with a sold-out variant before an advert that is
    // not ready: the base shows the advert, the food rule the first entry.
    const std::vector<Case> cases = {
        {"advert not ready, paid", {Advert(), Paid()}, false, 1, 1},
        {"advert ready, paid", {Advert(), Paid()}, true, 0, 0},
        {"sold out, sold out", {Paid(0), Paid(0)}, false, 1, 1},
        {"null entry, paid", {nullptr, Paid()}, false, 1, 1},
        {"sold out, advert not ready", {Paid(0), Advert()}, false, 1, 0},
        {"advert not ready alone", {Advert()}, false, 0, 0},
        {"empty", {}, false, -1, -1},
    };
    UserOfferBuyTimePositions base(1);
    UserOfferBuyAnimalFood food(2);
    for (const Case& entry : cases) {
        if (entry.advertReady) {
            ReadyPoint(AD_POINT);
        } else {
            // The point made ready for the second row would otherwise still be ready in the rows
            // after it.
            Ads().All.erase(AD_POINT);
        }
        // Compares pointers, not contents, since the two sold-out variants of one row are alike
        // and must still be told apart. A null result never matches a null entry and gives -1.
        const auto index = [&entry](const VariantPtr& shown) {
            for (std::size_t at = 0; at < entry.variants.size(); ++at) {
                if (shown != nullptr && entry.variants[at] == shown) {
                    return static_cast<int>(at);
                }
            }
            return -1;
        };
        EXPECT_EQ(index(base.GetFirstByPriority(entry.variants)), entry.base) << entry.name;
        EXPECT_EQ(index(food.GetFirstByPriority(entry.variants)), entry.food) << entry.name;
    }
}

TEST_F(UserOfferBuyTimePositionsTest, RecordsNumberTheVariantsAndARecordWithoutDataKeepsThem)
{
    Give(R"({"1": [{"pos": 501, "item": {"id": 51, "cnt": 1}}], "2": [{"price": {"id": 1, "cnt": 5}},
        {"pos": 501, "item": {"id": 52, "cnt": 1}}]})");
    ASSERT_TRUE(Offer->Data.has_value());
    // A variant's Id is the key of its position and its Priority its index in the list, so the
    // second entry of "2" has Id 2 and Priority 1. The pointer is kept to see later whether the
    // object was replaced.
    const VariantPtr second = Offer->Data->at(2).at(1);
    EXPECT_EQ(second->Id, 2);
    EXPECT_EQ(second->Priority, 1);
    EXPECT_EQ(Offer->BankItems.size(), 2u);
    EXPECT_EQ(Offer->MainPanelType(), OffersPanelType::NotShow);
    EXPECT_EQ(Updates, 1);

    // Emptied by hand, so that the two entries found after the update prove that the bank items
    // are rebuilt from the variants already held.
    Offer->BankItems.clear();
    Offer->Update(nlohmann::ordered_json::parse(R"({"tm": 1})"));
    EXPECT_EQ(Offer->Data->at(2).at(1), second) << "the same variant objects";
    EXPECT_EQ(Offer->BankItems.size(), 2u) << "rebuilt all the same";
    EXPECT_EQ(Updates, 2);

    // Made directly instead of through Give, so it has never received a "data" block.
    UserOfferBuyAnimalFood empty(3);
    empty.Update(nlohmann::ordered_json::parse(R"({"tm": 1})"));
    EXPECT_FALSE(empty.Data.has_value());
    EXPECT_EQ(Updates, 3) << "raised even before the first positions";
    EXPECT_TRUE(empty.NeedRefresh());
    EXPECT_EQ(empty.GetItemAt(1), nullptr);
}

TEST_F(UserOfferBuyTimePositionsTest, AVariantFromBeforeAnUpdateBuysItsSuccessor)
{
    Hold({{COINS, 20}});
    Give(R"({"4": [{"price": {"id": 1, "cnt": 5}, "item": {"id": 50, "cnt": 1}}]})");
    // A copy, because the update below puts new variants in place of the old ones. It stands for a
    // window still showing the old offer.
    const Variant before = *Shown(4);
    Offer->Update(nlohmann::ordered_json::parse(
        R"({"data": {"4": [{"price": {"id": 1, "cnt": 7}, "item": {"id": 50, "cnt": 2}, "buy_limit": 1}]}})"));

    // The old copy only identifies the variant by its Id 4 and Priority 0; price and reward come
    // from the current one. So 20 coins less 7 leave 13, and two axes arrive instead of one.
    ASSERT_TRUE(Offer->BuyPosition(before, nullptr));
    EXPECT_EQ(Held(COINS), 13) << "the current price";
    EXPECT_EQ(Held(AXE), 2);
    ASSERT_EQ(Prizes.size(), 1u);
    EXPECT_EQ(Prizes[0].OfferId, OFFER_ID);
    EXPECT_EQ(Prizes[0].ShowPosition, 4);
    EXPECT_EQ(Prizes[0].Priority, 0);
    EXPECT_FALSE(Prizes[0].Position.has_value());
    EXPECT_FALSE(Prizes[0].adp_id.has_value());

    // The position still shows its only variant after the sale, but that variant can no longer be
    // bought.
    EXPECT_FALSE(Offer->BuyPosition(*Shown(4), nullptr)) << "buy limit 1 is spent";
    EXPECT_TRUE(Offer->GetAllCanBuyPositions().empty());
    EXPECT_FALSE(Offer->HasAnyCanBuyPosition());
    EXPECT_EQ(Prizes.size(), 1u);

    // No position has the number 9, so there is no current variant to buy and the purchase is
    // turned down.
    Variant unknown = before;
    unknown.Id = 9;
    EXPECT_FALSE(Offer->BuyPosition(unknown, nullptr));
}

TEST_F(UserOfferBuyTimePositionsTest, BothPricesAreCheckedBeforeEitherIsTaken)
{
    const std::string positions = R"({"1": [{"price": {"id": 1, "cnt": 5}, "price_array": [{"id": 2, "cnt": 3}],
        "item": {"id": 50, "cnt": 1}}]})";
    // The 10 coins cover the price of 5, but 2 crystals do not cover 3, so nothing may be taken.
    Hold({{COINS, 10}, {CRYSTALS, 2}});
    Give(positions);
    EXPECT_FALSE(Offer->BuyPosition(*Shown(1), nullptr));
    EXPECT_EQ(Held(COINS), 10) << "the first price is kept when the second is short";
    EXPECT_TRUE(Prizes.empty());

    // Holding exactly the 3 crystals asked for is enough, and leaves none.
    Hold({{COINS, 10}, {CRYSTALS, 3}});
    EXPECT_TRUE(Offer->BuyPosition(*Shown(1), nullptr));
    EXPECT_EQ(Held(COINS), 5);
    EXPECT_EQ(Held(CRYSTALS), 0);
}

TEST_F(UserOfferBuyTimePositionsTest, AnAdvertVariantIsTakenOnlyForAWatchedAdvert)
{
    ReadyPoint(AD_POINT);
    Give(R"({"1": [{"ad_point": 30, "item": {"id": 53, "cnt": 2}}]})");
    // A ready advert is not enough: with null options nobody has watched it, so nothing is given
    // and no request is sent.
    EXPECT_FALSE(Offer->BuyPosition(*Shown(1), nullptr));
    EXPECT_TRUE(Prizes.empty());

    const AdOptions watched = AdOptions::Of(AD_POINT, std::nullopt);
    ASSERT_TRUE(Offer->BuyPosition(*Shown(1), &watched));
    EXPECT_EQ(Held(LEAF), 2);
    ASSERT_EQ(Prizes.size(), 1u);
    // The request names the advert point, which stays empty for a purchase paid with items.
    EXPECT_EQ(Prizes[0].adp_id, AD_POINT);
}

TEST_F(UserOfferBuyTimePositionsTest, AStorePurchaseSpendsTheBuyLimitBeforeTheServerAnswers)
{
    // Position 1 has a store variant that sells once and a crystal variant behind it, position 2
    // only a store variant, and position 3 only a coin price.
    Give(R"({"1": [{"pos": 501, "item": {"id": 50, "cnt": 3}, "buy_limit": 1}, {"price": {"id": 2, "cnt": 4}}],
        "2": [{"pos": 501, "buy_limit": 1}], "3": [{"price": {"id": 1, "cnt": 1}}]})");
    // Both positions sell bank position 501, and the log lists it once for each of them.
    EXPECT_EQ(Offer->GetBankItemsIdsToLog(), (std::vector<int>{BANK_POS, BANK_POS}));
    int completed = 0;
    int failed = 0;
    Offer->BuyBankItem(*Shown(2), [&completed] { ++completed; }, [&failed] { ++failed; });
    ASSERT_EQ(Store->Purchases.size(), 1u);
    EXPECT_EQ(Store->Purchases[0].Referer, "animal_food_501");
    Store->Reply(test::ScriptedStore::Answer::Success);
    EXPECT_EQ(completed, 1);
    // The limit is spent on the store's success, with no server answer given, which leaves
    // positions 1 and 3 of the three.
    EXPECT_EQ(Offer->GetAllCanBuyPositions().size(), 2u) << "position 2 had one variant and is sold out";

    // Here the success arrives with no callbacks set, so the offer has to do its own bookkeeping
    // without them.
    Offer->BuyBankItem(*Shown(1), nullptr, nullptr);
    Store->Reply(test::ScriptedStore::Answer::Success);
    EXPECT_TRUE(Shown(1)->Price.has_value()) << "the next variant is shown at once";
    EXPECT_TRUE(ServerLogsParams().AddOffer(Offer.get()).Params.empty()) << "nothing left on sale for money";

    // The variant has a coin price but no "pos", so the error callback runs at once and the store
    // is never asked.
    Offer->BuyBankItem(*Shown(3), [&completed] { ++completed; }, [&failed] { ++failed; });
    EXPECT_EQ(failed, 1) << "no bank position";
    EXPECT_EQ(Store->Purchases.size(), 2u);
}

TEST_F(UserOfferBuyTimePositionsTest, AnExpiredVariantSilencesTheAlarmsUntilTheRefresh)
{
    ReadyPoint(AD_POINT);
    const std::int64_t now = GameTime::Now();
    // A variant without price, advert or bank position is free. Position 1 holds such a variant
    // for another 60 seconds, position 2 an advert without an end, and position 3 is empty.
    Give(R"({"1": [{"item": {"id": 50, "cnt": 1}, "time": )" + std::to_string(now + 60) + R"(}],
        "2": [{"ad_point": 30, "item": {"id": 53, "cnt": 1}}], "3": []})");
    EXPECT_FALSE(Offer->NeedRefresh());
    EXPECT_TRUE(Offer->HasFree());
    EXPECT_EQ(Offer->GetAllFree().size(), 1u);
    int point = -1;
    EXPECT_TRUE(Offer->NeedAd(point));
    EXPECT_EQ(point, AD_POINT);
    EXPECT_TRUE(Offer->HasAdvert());

    // Only the free variant expires, yet the advert of position 2 goes silent too, because one
    // expired variant makes the whole offer wait for its refresh.
    Offer->Data->at(1).front()->TimeEnd = now - 1;
    EXPECT_TRUE(Offer->NeedRefresh());
    EXPECT_FALSE(Offer->HasFree());
    EXPECT_TRUE(Offer->GetAllFree().empty());
    // NeedAd also writes its argument when it answers no: the variable held the advert point from
    // the earlier call and must now be back at -1.
    EXPECT_FALSE(Offer->NeedAd(point));
    EXPECT_EQ(point, -1);
    EXPECT_FALSE(Offer->HasAdvert());
}

TEST_F(UserOfferBuyTimePositionsTest, ANullVariantFromTheServerIsNeverSoldAsAFreeOne)
{
    // The null entry keeps its place in the list, so the indexes that serve as priorities still
    // match the server's.
    Give(R"({"1": [{"price": {"id": 1, "cnt": 5}, "item": {"id": 50, "cnt": 1}}, null]})");
    ASSERT_EQ(Offer->Data->at(1).size(), 2u);
    EXPECT_EQ(Offer->Data->at(1).at(1), nullptr);
    EXPECT_TRUE(Offer->NeedRefresh()) << "fresh positions are asked for";
    EXPECT_FALSE(Offer->HasFree());
    // With no coins the paid variant cannot be bought, which is when a rule that took the null
    // entry for a free variant would move on to it.
    Hold({{COINS, 0}});
    EXPECT_EQ(Shown(1), Offer->Data->at(1).at(0)) << "the paid variant, short of coins";
    EXPECT_FALSE(Offer->BuyPosition(*Shown(1), nullptr));
    EXPECT_TRUE(Prizes.empty());
}

TEST_F(UserOfferBuyTimePositionsTest, ItemsAreFoundOnlyAsAVariantsSingleReward)
{
    // The first variant is sold out and gives item 51 through "item"; the second gives item 52
    // only through the "items" list.
    Give(R"({"1": [{"item": {"id": 51, "cnt": 1}, "buy_limit": 0}, {"items": [{"id": 52, "cnt": 1}]}]})");
    const auto item = [](int id) { return Game::Static->Items->Get(id); };
    EXPECT_TRUE(Offer->HasItem(*item(HAY))) << "a sold-out, unshown variant counts";
    EXPECT_FALSE(Offer->HasItem(*item(CRATE))) << "\"items\" is not searched";
    EXPECT_TRUE(Offer->HasPosition(*Offer->Data->at(1).at(0)));
    // HasPosition goes by the object itself, so an equal copy is not found, while BuyPosition
    // accepts a copy and looks up its successor.
    const Variant copy = *Offer->Data->at(1).at(0);
    EXPECT_FALSE(Offer->HasPosition(copy));
}

TEST_F(UserOfferBuyTimePositionsTest, TheSuperEnergyKindKeepsItsOwnReferrer)
{
    // The short type "se" selects the class and also begins the referrer, just as "animal_food"
    // does for the food offer.
    Give(R"({"1": [{"pos": 501}]})", "se");
    ASSERT_NE(std::dynamic_pointer_cast<UserOfferSuperEnergy>(Offer), nullptr);
    Offer->BuyBankItem(*Shown(1), nullptr, nullptr);
    ASSERT_EQ(Store->Purchases.size(), 1u);
    EXPECT_EQ(Store->Purchases[0].Referer, "se_501");
}

// Records the buy events of one super kind on the bus: which offers were announced.
template <class T>
class BuyEvents {
public:
    // Listens from construction on, so a recorder must exist before the purchase it is meant to
    // hear.
    BuyEvents()
    {
        EventController::AddListener(Listener());
    }
    // Takes the listener off the bus before the vector it writes to is destroyed. The delegate is
    // built again by the same method, with the same owner.
    ~BuyEvents() { EventController::RemoveListener(Listener()); }
    // Only the default constructor registers a listener, so a copy would hear nothing; copying is
    // therefore ruled out.
    BuyEvents(const BuyEvents&) = delete;
    BuyEvents& operator=(const BuyEvents&) = delete;

    std::vector<const UserOffer*> Offers;

private:
    // Used for both adding and removing, so the two calls name the same owner and event type.
    EventController::EventDelegate<UserEvents::UserOfferBuyEvent<T>> Listener()
    {
        return {this, [this](const UserEvents::UserOfferBuyEvent<T>& event) { Offers.push_back(event.Offer); }};
    }
};

TEST_F(UserOfferBuyTimePositionsTest, OnlyTheSuperKindsAnnounceTheirPurchasesEachAsItsOwnClass)
{
    struct Case {
        const char* type;
        std::size_t energy, coins, crystals;
    };
    // The numbers are the events expected for a single purchase; each case makes two, so the
    // checks below double them.
    const Case cases[] = {{"se", 1, 0, 0}, {"sm1", 0, 1, 0}, {"sm2", 0, 0, 1}, {"animal_food", 0, 0, 0},
        {"submarine_fuel", 0, 0, 0}};
    for (const Case& c : cases) {
        // Created inside the loop, so each case starts with empty lists and the previous recorders
        // are already off the bus.
        BuyEvents<UserOfferSuperEnergy> energy;
        BuyEvents<UserOfferSuperMoney1> coins;
        BuyEvents<UserOfferSuperMoney2> crystals;
        // Position 1 is free and goes through BuyPosition, position 2 is sold by the store, so
        // both ways of buying are covered for each kind.
        Give(R"({"1": [{"item": {"id": 50, "cnt": 1}}], "2": [{"pos": 501}]})", c.type);
        ASSERT_TRUE(Offer->BuyPosition(*Shown(1), nullptr)) << c.type;
        Offer->BuyBankItem(*Shown(2), nullptr, nullptr);
        // The store purchase is announced only once it has succeeded, so the reply must come
        // before the counts are read.
        Store->Reply(test::ScriptedStore::Answer::Success);

        EXPECT_EQ(energy.Offers.size(), 2 * c.energy) << c.type << ": a free take and a store purchase";
        EXPECT_EQ(coins.Offers.size(), 2 * c.coins) << c.type;
        EXPECT_EQ(crystals.Offers.size(), 2 * c.crystals) << c.type;
        for (const auto* heard : {&energy.Offers, &coins.Offers, &crystals.Offers}) {
            for (const UserOffer* offer : *heard) {
                // The event must point to the very offer that sold the variant, not to another one
                // of the same class.
                EXPECT_EQ(offer, Offer.get()) << c.type;
            }
        }
    }
}

} // namespace
