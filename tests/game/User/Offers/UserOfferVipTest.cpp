// The VIP subscription read from the offer list: its advantages count only
// while it is bought and running, the record's display order, positions and
// discounts, the player's running VIP offer shortening production and raising
// board prizes, and the icon's preview and subscription windows.

#include "game/Static/Bank/BankFixture.h"

#include "Core/GameTime.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferVipSN.h"
#include "User/Offers/UserOffers.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the VIP subscription through records shaped like the server's and checks what the rest of
// the game then sees. Most tests build a record with VipRecord and pass it to Give, which stores
// it in the player's offer list, so that global checks, contracts and board bonuses can find it
// there. The icon test instead uses a ScriptedVip outside that list, with window results set
// beforehand, and reads the outcome from the store's recorded purchases. All records share this
// id, so a later record updates the offer that an earlier one made.
constexpr int VIP_ID = 5;

// Coins 20 %, experience 10 %, production 15 % faster, board coins doubled.
nlohmann::ordered_json VipRecord(int bought, std::int64_t left)
{
    // The end time is absolute, so left is added to the current time: 600 gives a running offer
    // and -5 one that has already ended. The keys under "b" are advantage types and their values
    // the amounts.
    return {{"id", VIP_ID}, {"type", "vipsn"}, {"tm", GameTime::Now() + left}, {"s", bought},
        {"b", {{"1", 20}, {"2", 10}, {"3", 15}, {"6", 2}}}};
}

// A subscription whose windows close as the test says, recording which opened.
class ScriptedVip : public UserOfferVipSN {
public:
    ScriptedVip() : UserOfferVipSN(VIP_ID) {}

    // Both results have to be set before the icon is clicked, because the overrides below answer
    // at once with whatever is stored here.
    WindowResult Main;
    WindowResult Preview;
    std::vector<std::string> Opened;

protected:
    // The name is recorded before the promise is returned, so Opened keeps the order of the
    // windows. The promise is already resolved with a copy of the stored result, which lets a test
    // check the outcome straight after the click.
    engine::Promise<WindowResult> OpenMainWindow() override
    {
        Opened.emplace_back("main");
        return engine::Promise<WindowResult>::Resolved(WindowResult(Main));
    }
    engine::Promise<WindowResult> OpenPreviewWindow() override
    {
        Opened.emplace_back("preview");
        return engine::Promise<WindowResult>::Resolved(WindowResult(Preview));
    }
};

class UserOfferVipTest : public test::BankFixture {
protected:
    UserOfferVipTest()
    {
        // The bank knows only positions 3 and 4. Tests rely on both being sold and on 42, named in
        // one record, being absent.
        GiveBank(R"({"3": {"id": 3, "item": 2, "val": 10, "soc_val": 0.99},
                     "4": {"id": 4, "item": 2, "val": 30, "soc_val": 1.99}})");
        // The icon test writes its preview flag through this pointer, so the settings must exist
        // before any test body runs.
        Game::User->Settings = std::make_shared<UserSettings>();
    }

    // Takes the same route as a server section, keyed by the id as a string, and then looks the
    // offer up again. The result is null if no offer was stored or if it has another class, so
    // callers assert it before use.
    static std::shared_ptr<UserOfferVipSN> Give(const nlohmann::ordered_json& record)
    {
        nlohmann::ordered_json section{{std::to_string(VIP_ID), record}};
        Game::User->Offers->Update(&section, false);
        return std::dynamic_pointer_cast<UserOfferVipSN>(Game::User->Offers->GetById(VIP_ID, false));
    }

    // The contract holds its building weakly: the test keeps it.
    std::shared_ptr<FarmContract> ContractOf(const std::string& buildingType, int time)
    {
        auto building = Buildings.emplace_back(std::make_shared<EntityProduction>());
        building->Type = buildingType;
        auto contract = std::make_shared<FarmContract>();
        contract->Time = time;
        contract->SetProductionEntity(building);
        return contract;
    }

    // Lives as long as the fixture, which is one test. Growing the vector moves the pointers and
    // not the buildings, so contracts made earlier keep their link.
    std::vector<std::shared_ptr<EntityProduction>> Buildings;
};

TEST_F(UserOfferVipTest, AdvantagesCountOnlyWhileTheStatusIsBoughtAndRunning)
{
    struct Case {
        const char* Name;
        int Bought;
        std::int64_t Left;
        bool Active;
    };
    const Case cases[]{
        {"not bought, time left", 0, 600, false},
        {"bought and running", 1, 600, true},
        {"bought, run out", 1, -5, false},
    };
    // Each case sends every key of the record again under the same id, so nothing checked here is
    // left over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto vip = Give(VipRecord(c.Bought, c.Left));
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->isActive(), c.Active);
        // The flag chooses between what counts now and what the offer would give. With false, 20
        // comes back only for the bought and running case; with true, further down, it comes back
        // in all three.
        EXPECT_EQ(vip->getExtraOrderBoardCoins(false), c.Active ? 20 : 0);
        EXPECT_EQ(vip->getExtraOrderBoardExp(false), c.Active ? 10 : 0);
        EXPECT_EQ(vip->getExtraOrderBoardCoinsMult(false), 0) << "type 6 is not read from the plain types";
        EXPECT_EQ(vip->getProductionAcceleration("production", false), c.Active ? 15 : 0);
        EXPECT_EQ(vip->getExtraOrderBoardCoins(true), 20) << "what the offer would give";
        EXPECT_EQ(vip->getProductionAcceleration("field", true), 15);
        EXPECT_EQ(vip->getProductionAcceleration("cote", true), 15);
        EXPECT_EQ(vip->getProductionAcceleration("decor", true), 0) << "only production, fields and pens speed up";
        // A type missing from "b" gives null and not a property of value zero.
        EXPECT_EQ(vip->getByType(4), nullptr);
        // This check is given no offer and goes by the player's own, which is why the record had
        // to pass through the list.
        EXPECT_EQ(GameChecks::isVip() != nullptr, c.Active);
    }
}

TEST_F(UserOfferVipTest, TheSubscriptionRecordGivesOrderPositionsAndDiscounts)
{
    auto record = VipRecord(0, 600);
    record["b"]["9"] = 7;
    // The display order comes from this list alone. Type 8 has no entry under "b" and drops out,
    // while types 2 and 3 have entries but are not named here, which leaves 6, 9, 1.
    record["sort"] = {6, 9, 1, 8};
    // The values are bank position ids: 3 exists, 42 does not, so one bank item remains and
    // becomes the offer's position.
    record["pos"] = {{"1", 3}, {"3", 42}};
    // The keys count from one and GetSaleForIndex counts from zero: index 0 reads key "1" and
    // gives 10, index 2 reads key "3" and gives 30.
    record["sale"] = {{"1", 10}, {"3", 30}, {"4", 50}};
    auto vip = Give(record);
    ASSERT_NE(vip, nullptr);

    std::vector<int> sorted;
    for (const auto& property : vip->GetSorted()) {
        sorted.push_back(property->Id);
    }
    EXPECT_EQ(sorted, (std::vector<int>{6, 9, 1})) << "types without a property are skipped";
    EXPECT_EQ(vip->getExtraOrderBoardCoinsMult(true), 2) << "the sort order reads its own types";
    ASSERT_NE(vip->GetBankItem(), nullptr);
    EXPECT_EQ(vip->GetBankItem()->Id, 3);
    EXPECT_EQ(vip->BankItems.size(), 1u) << "the bank lacks position 42";
    EXPECT_EQ(vip->GetSaleForIndex(0), 10);
    EXPECT_EQ(vip->GetSaleForIndex(2), 30);
    EXPECT_EQ(vip->GetSaleForIndex(3), 0) << "number 4 is ignored";
    EXPECT_EQ(vip->getByType(6)->getIconNew(), "img/offers/content/vip/icon_6");

    EXPECT_TRUE(vip->IsAvailable());
    EXPECT_FALSE(vip->IsFinished());
    EXPECT_EQ(vip->curState, UserOfferVipSN::STATE_NONE);
    // The state is still STATE_NONE after the record is read and changes only on this timer call,
    // so code reading curState before the first tick sees no availability yet.
    vip->OnTimer();
    EXPECT_EQ(vip->curState, UserOfferVipSN::STATE_AVAILABLE);

    // Only the bought status is new. The discount of 10 is from the first record, which shows that
    // an update merges key by key and does not reset the offer.
    vip = Give({{"id", VIP_ID}, {"type", "vipsn"}, {"s", 1}});
    EXPECT_FALSE(vip->IsAvailable()) << "a bought subscription's icon goes";
    EXPECT_TRUE(vip->IsFinished());
    EXPECT_TRUE(vip->isActive()) << "its advantages stay until the end";
    EXPECT_EQ(vip->GetSaleForIndex(0), 10) << "a record without the keys keeps them";
    vip->OnTimer();
    EXPECT_EQ(vip->curState, UserOfferVipSN::STATE_UNAVAILABLE);
}

TEST_F(UserOfferVipTest, ARunningStatusShortensProductionAndRaisesBoardPrizes)
{
    const auto coins = Game::Static->Items->Money1();
    const auto exp = Game::Static->Items->Exp();
    const auto egg = Game::Static->Items->Get(EGG);
    struct Case {
        const char* Name;
        int Bought;
        int ProductionTime, DecorTime, CoinsBonus, ExpBonus;
    };
    // For the running row, 15 % off a time of 100 leaves 85. The coin multiplier 2 adds one more
    // full prize, 100 %, to the plain 20 %, giving 120; experience has no multiplier and stays at
    // 10.
    const Case cases[]{
        {"no status", 0, 100, 100, 0, 0},
        {"running status", 1, 85, 100, 120, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto record = VipRecord(c.Bought, 600);
        // The multiplier is read from the types named in the sort order, so without this line the
        // coin bonus would lack its doubling.
        record["sort"] = {6};
        Give(record);
        EXPECT_EQ(ContractOf("production", 100)->GetTime(true, nullptr), c.ProductionTime);
        EXPECT_EQ(ContractOf("production", 100)->GetTime(false, nullptr), 100) << "asked without the bonuses";
        EXPECT_EQ(ContractOf("decor", 100)->GetTime(true, nullptr), c.DecorTime);
        EXPECT_EQ(GameChecks::GetBonusForOrdersBoard(*coins), c.CoinsBonus) << "20 % and the doubling's 100 %";
        EXPECT_EQ(GameChecks::GetBonusForOrdersBoard(*exp), c.ExpBonus);
        EXPECT_EQ(GameChecks::GetBonusForOrdersBoard(*egg), 0);
    }
}

TEST_F(UserOfferVipTest, TheIconOpensThePreviewFirstAndSubscribesToTheChosenPosition)
{
    struct Case {
        const char* Name;
        bool ByUser;
        bool PreviewSeen;
        int PreviewPosition; // 0 for none
        int PreviewCode;
        int MainPosition;
        std::vector<std::string> Opened;
        std::vector<std::string> Referers;
    };
    // The first row skips the preview although it was not seen, because the player clicked. The
    // last row gives the main window a position to sell, so if that window opened by mistake a
    // purchase would show up as well.
    const std::vector<Case> cases{
        {"the player's click opens the main window", true, false, 0, 0, 4, {"main"}, {"vipsn_offer_5"}},
        {"a seen preview is skipped", false, true, 0, 0, 0, {"main"}, {}},
        {"the preview sells its position", false, false, 3, 0, 0, {"preview"}, {"vipsn_offer_5"}},
        {"the preview's code 1 opens the main window", false, false, 0, 1, 0, {"preview", "main"}, {}},
        {"a preview closed otherwise does nothing", false, false, 0, 2, 4, {"preview"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The store and the settings outlive a single case, so purchases are cleared and the
        // preview flag is written every time; the offer itself is new and starts with an empty
        // Opened.
        Store->Purchases.clear();
        Game::User->Settings->SetWasVipSNPreviewShowed(c.PreviewSeen);
        auto vip = std::make_shared<ScriptedVip>();
        vip->Update(VipRecord(0, 600));
        vip->Preview = {c.PreviewPosition != 0 ? Bank().GetById(c.PreviewPosition) : nullptr, c.PreviewCode};
        vip->Main = {c.MainPosition != 0 ? Bank().GetById(c.MainPosition) : nullptr, 0};

        vip->onIconClick(true, c.ByUser, false);

        EXPECT_EQ(vip->Opened, c.Opened);
        std::vector<std::string> referers;
        for (const auto& purchase : Store->Purchases) {
            referers.push_back(purchase.Referer);
        }
        EXPECT_EQ(referers, c.Referers);
    }
}

} // namespace
