// The farmer pass from its "fp" records: thresholds by stage id, the token
// need of the whole pass, completion once the tokens reach it (never before a
// stage is known), the chest kinds, the free orders and the pass alarm.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/HUD/HudFixture.h"

#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/Museum/Collections.h"
#include "Static/Museum/MuseumData.h"
#include "Static/StaticData.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Offers/UserOffers.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"
#include "engine/json/Parser.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Has to match the id given to FarmerToken in the fixture's items.json, because the held count of
// that item is the pass's progress.
constexpr int FP_TOKEN = 50;

// Feeds one pass, number 7, with records as the server would send them. Apply() goes to the same
// object each time, so later records act as changes to what earlier ones set. HoldTokens() sets
// the progress, and the tests that depend on it then call onChangeItems() or
// CheckAlarmThresholds() themselves.
class UserOfferFarmerPassTest : public test::CatalogueFixture {
protected:
    UserOfferFarmerPassTest()
    {
        Load({{"items.json", R"({"items": {"50": {"id": 50, "#id": "FarmerToken"}}})"}});
        // Loading a player empties the static pass state, so records have to be applied after this
        // point.
        PlayerWith({});
        Pass = std::make_shared<UserOfferFarmerPass>(7);
    }

    ~UserOfferFarmerPassTest() override
    {
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
    }

    static ServerOfferFarmPass Record(const std::string& text)
    {
        auto record = engine::json::FromText<ServerOfferFarmPass>(text);
        EXPECT_TRUE(record.has_value()) << text;
        // A text that does not parse fails the test through the EXPECT above. The default record
        // then avoids reading an empty optional.
        return record.value_or(ServerOfferFarmPass{});
    }

    void Apply(const std::string& text) { Pass->Update(Record(text)); }

    static void HoldTokens(int count)
    {
        const std::map<int, int> counts{{FP_TOKEN, count}};
        Game::User->Items->Update(&counts, 1);
    }

    std::vector<int> Ids(const std::vector<UserOfferFarmerPass::Threshold>& thresholds) const
    {
        std::vector<int> ids;
        for (const auto& threshold : thresholds) {
            // Zero marks a missing neighbour. It cannot be confused with a real prize because the
            // stage ids used here start at 1.
            ids.push_back(threshold != nullptr ? threshold->Id : 0);
        }
        return ids;
    }

    std::shared_ptr<UserOfferFarmerPass> Pass;
};

TEST_F(UserOfferFarmerPassTest, APassWithoutStagesStaysOpenUntilItsStagesArrive)
{
    // With no stage the need is unknown, and 0 tokens must not count as having reached it. The
    // pass also does not become current until stages arrive.
    Apply(R"({"id": 7, "type": "fp"})");
    EXPECT_FALSE(Pass->IsCompleted()) << "no token need is known yet";
    EXPECT_EQ(UserOfferFarmerPass::CUR_FARMER_PASS, nullptr);

    Apply(R"({"id": 7, "stage": {"1": {"t": 10}, "2": {"t": 30}}})");
    EXPECT_EQ(UserOfferFarmerPass::CUR_FARMER_PASS, Pass);
    EXPECT_EQ(Pass->MaxTokens(), 30);
    EXPECT_FALSE(Pass->IsCompleted());

    HoldTokens(30);
    // Completion is decided here: 30 tokens meet the largest stage need of 30.
    Pass->onChangeItems();
    EXPECT_TRUE(Pass->IsCompleted());
    HoldTokens(0);
    // The new stage raises the need to 60 while no tokens are held, so a fresh comparison would
    // fail. Completion is kept once it has been reached.
    Apply(R"({"id": 7, "stage": {"3": {"t": 60}}})");
    EXPECT_EQ(Pass->MaxTokens(), 60);
    EXPECT_TRUE(Pass->IsCompleted()) << "a completed pass stays completed";
}

TEST_F(UserOfferFarmerPassTest, ThresholdsGoInStageOrderAndOnlyNewOnesRaiseTheNeed)
{
    // The stages are sent out of order on purpose. Indexes start at 0 and follow the stage ids, so
    // index 0 is stage 1.
    Apply(R"({"id": 7, "stage": {"3": {"t": 30}, "1": {"t": 0}, "2": {"t": 10, "prm": 1}}})");
    // Names stage 3 alone. Stages 1 and 2 stay, since a record adds to the known stages and does
    // not replace the set.
    Apply(R"({"id": 7, "stage": {"3": {"t": 90}}})");

    EXPECT_EQ(Pass->MaxTokens(), 30) << "a known threshold's new need leaves the pass's need";
    EXPECT_EQ(Ids({Pass->GetThresholdAtIndex(0), Pass->GetThresholdAtIndex(1), Pass->GetThresholdAtIndex(2)}),
        (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Pass->GetThresholdAtIndex(3), nullptr);
    EXPECT_TRUE(Pass->thresholds.at(2)->Premium);

    struct Case {
        int Count;
        std::vector<int> Near;
    };
    // The first neighbour needs less than the count and the second needs at least the count. With
    // 10 tokens stage 2, which needs 10, is therefore still the upper one. 91 is past all needs,
    // so nothing lies above.
    const Case cases[] = {{0, {0, 1}}, {10, {1, 2}}, {91, {3, 0}}};
    for (const Case& c : cases) {
        const auto near = Pass->GetThresholdsNear(c.Count);
        EXPECT_EQ(Ids({near[0], near[1]}), c.Near) << c.Count;
    }
    // The upper end is included, as stage 2 needs exactly 10.
    EXPECT_EQ(Ids(Pass->getThresholdsFromCountToCount(0, 10)), std::vector<int>{2}) << "need 0 is never counted";
    EXPECT_EQ(Ids(Pass->getThresholdsFromCountToCount(0, 100)), (std::vector<int>{2, 3}));
}

TEST_F(UserOfferFarmerPassTest, AChestTypeGivesTheChestNumber)
{
    struct Case {
        std::string Type;
        std::string ThresholdType;
        int Chest;
    };
    // A lower-case "chest_" followed by a number gives that number and a capitalised type, and the
    // rest of the name is dropped. Any other text is kept as it is with -1, and an empty type
    // becomes "Chest_1" but also has no number.
    const Case cases[] = {
        {"chest_12", "Chest_12", 12},
        {"chest_3_gold", "Chest_3", 3},
        {"Chest_4", "Chest_4", -1},
        {"chest_x", "chest_x", -1},
        {"", "Chest_1", -1},
    };
    for (const Case& c : cases) {
        // Without this, stage 1 would be updated as a known threshold instead of being built anew
        // for each type.
        Pass->thresholds.clear();
        Apply(R"({"id": 7, "stage": {"1": {"t": 5, "type": ")" + c.Type + R"("}}})");
        const auto& threshold = *Pass->thresholds.at(1);
        EXPECT_EQ(threshold.ThresholdType, c.ThresholdType) << c.Type;
        // The first letter of this field is a Cyrillic С, so typing the name with a Latin C does
        // not find it.
        EXPECT_EQ(threshold.СhestType, c.Chest) << c.Type;
        EXPECT_EQ(threshold.needAnim(), c.Chest >= 0) << c.Type;
    }
}

TEST_F(UserOfferFarmerPassTest, APrizeNamesTheCollectionOfItsFirstKnownCollectionItem)
{
    // Item 60 belongs to collection 9, which colls.json does not have. Item 61 belongs to
    // collection 7, which it does, and item 62 has none.
    Load({{"items.json", R"({"items": {"60": {"id": 60, "#id": "Shell", "coll": 9}, "61": {"id": 61, "#id": "Pearl",
            "coll": 7}, "62": {"id": 62, "#id": "Egg"}}})"},
        {"colls.json", R"({"7": {"id": 7, "#id": "coll_sea"}})"}});
    struct Case {
        const char* Name;
        std::vector<int> Prize;
        bool Found;
    };
    // In the first row 62 is skipped for having no collection and 60 for naming an unknown one, so
    // 61 decides the result.
    const Case cases[] = {
        {"an unknown collection is passed over", {62, 60, 61}, true},
        {"no collection item", {62}, false},
        {"no prize", {}, false},
    };
    for (const Case& c : cases) {
        // Built directly from an id and the pass, so the prize can be filled without a record.
        UserOfferFarmerPassThreshold threshold(1, *Pass);
        for (int itemId : c.Prize) {
            threshold.Items.emplace_back(itemId, 1);
        }
        EXPECT_EQ(threshold.getCollection(), c.Found ? Game::Static->MuseumData->Collections()->Get(7) : nullptr) << c.Name;
    }
}

TEST_F(UserOfferFarmerPassTest, EachRecordSetsWhatItCarries)
{
    // The stage is needed for more than itself: it makes the pass current, and the free order
    // counts read through the player's items come from the current pass.
    Apply(R"({"id": 7, "s": 1, "stp": 1, "season": 4, "res_last": 12, "init_its": {"id": 50, "cnt": 3},
        "p": {"car_order": {"free": 2, "tm": 1700000100}, "train": {"free": 1}}, "stage": {"1": {"t": 5}}})");
    EXPECT_TRUE(Pass->IsPremiumBought());
    EXPECT_TRUE(Pass->IsInited());
    EXPECT_EQ(Pass->curSeason, 4);
    EXPECT_EQ(Pass->getWasLastAnimToken(), 12);
    ASSERT_TRUE(Pass->GetContinueItem().has_value());
    EXPECT_EQ(Pass->GetContinueItem()->Count, 3);
    EXPECT_EQ(Game::User->Items->FPFreeCarCount(), 2);
    EXPECT_EQ(Game::User->Items->FPFreeTrainCount(), 1);
    EXPECT_EQ(Pass->freeCarOrdersTm, 1'700'000'100);

    // Absent and zero differ here. "s": 0 takes the premium back, while the missing "stp" leaves
    // the pass started. Inside "p" the car count is replaced and the missing train keeps its 1.
    // The continue price is the exception and is cleared when absent.
    Apply(R"({"id": 7, "s": 0, "p": {"car_order": {"free": 0}}})");
    EXPECT_FALSE(Pass->IsPremiumBought());
    EXPECT_TRUE(Pass->IsInited()) << "absent keys change nothing";
    EXPECT_FALSE(Pass->GetContinueItem().has_value()) << "every record carries the continue price";
    EXPECT_EQ(Game::User->Items->FPFreeCarCount(), 0);
    EXPECT_EQ(Game::User->Items->FPFreeTrainCount(), 1);
}

TEST_F(UserOfferFarmerPassTest, ARecordWithoutIdEndsThePassButKeepsItInTheHistory)
{
    auto later = std::make_shared<UserOfferFarmerPass>(8);
    Apply(R"({"id": 7, "stage": {"1": {"t": 5}}})");
    later->Update(Record(R"({"id": 8, "stage": {"1": {"t": 5}}})"));
    // Both passes have stages, and the one updated last is the current one.
    EXPECT_EQ(UserOfferFarmerPass::CUR_FARMER_PASS, later);

    // The missing id is what ends the pass, not an explicit flag.
    Apply(R"({"type": "fp"})");
    EXPECT_TRUE(Pass->thresholds.empty());
    EXPECT_TRUE(Pass->isFarmerPassFinished());
    // True with no thresholds left, as there is no free prize that could still be closed.
    EXPECT_TRUE(Pass->allFreeThresholdsOpen());
    EXPECT_EQ(UserOfferFarmerPass::CUR_FARMER_PASS, later) << "another current pass stays";
    EXPECT_EQ(UserOfferFarmerPass::ALL_FARMER_PASS.size(), 2U);
    EXPECT_FALSE(Pass->IsLast());
    EXPECT_TRUE(later->IsLast());

    // This time the ended pass is the current one, so the current pass is cleared and the free
    // order count falls to 0 with it.
    later->Update(Record(R"({"ttl": 5})"));
    EXPECT_EQ(UserOfferFarmerPass::CUR_FARMER_PASS, nullptr);
    EXPECT_EQ(Game::User->Items->FPFreeCarCount(), 0);
}

// A pass keeps its season from the catalogue of its own run: the next player
// (another account, or a new run in the same process) starts without it.
TEST_F(UserOfferFarmerPassTest, APlayerLoadedAfterAnotherFindsNoneOfItsPasses)
{
    Apply(R"({"id": 7, "stage": {"1": {"t": 5}}})");
    // Set by hand so that the later check for 0 shows a real reset.
    UserOfferFarmerPass::WAS_SEASON = 2;
    ASSERT_EQ(UserOfferFarmerPass::getFarmerById(7), Pass);

    PlayerWith({});
    EXPECT_EQ(UserOfferFarmerPass::CUR_FARMER_PASS, nullptr);
    EXPECT_EQ(UserOfferFarmerPass::getFarmerById(7), nullptr);
    EXPECT_TRUE(UserOfferFarmerPass::ALL_FARMER_PASS.empty());
    EXPECT_EQ(UserOfferFarmerPass::WAS_SEASON, 0);

    // Has the same id as the fixture's pass, which is still alive. The lookup has to give the new
    // object, so the pointers are compared and not the ids.
    const auto next = std::make_shared<UserOfferFarmerPass>(7);
    next->Update(Record(R"({"id": 7, "stage": {"1": {"t": 5}}})"));
    EXPECT_EQ(UserOfferFarmerPass::getFarmerById(7), next) << "the new player's own pass, not the old one";
}

TEST_F(UserOfferFarmerPassTest, TheAlarmTellsOfAPrizeToTakeOrOfALaterPass)
{
    Apply(R"({"id": 7, "stage": {"1": {"t": 10, "prm": 1}, "2": {"t": 20}, "3": {"t": 30, "end": 1}}})");
    struct Case {
        const char* Name;
        int Tokens;
        bool Premium;
        bool Alarm;
    };
    // The second and third rows hold the same 10 tokens and differ only in the purchase. The last
    // row drops the purchase again, so its alarm comes from free prize 2 at 20 tokens.
    const Case cases[] = {
        {"nothing reached", 5, false, false},
        {"premium reached, not bought", 10, false, false},
        {"premium reached, bought", 10, true, true},
        {"free reached", 20, false, true},
    };
    for (const Case& c : cases) {
        HoldTokens(c.Tokens);
        Pass->SetPremiusBought(c.Premium);
        // The alarm is worked out by this check, so it has to run after both the tokens and the
        // purchase are set.
        Pass->CheckAlarmThresholds();
        EXPECT_EQ(Pass->isNeedAlarm(), c.Alarm) << c.Name;
    }

    // Prize 3 was already taken in the record, so these two calls leave nothing to take.
    Pass->thresholds.at(1)->setEnd();
    Pass->thresholds.at(2)->setEnd();
    Pass->CheckAlarmThresholds();
    EXPECT_FALSE(Pass->isNeedAlarm()) << "every prize taken";
    EXPECT_EQ(Pass->getLastThreshold(), 3);
    Pass->markAsComplete();
    // The history keeps this pass alive after the temporary pointer is gone. It has no stages and
    // so does not become current, yet being in the history is enough for the alarm.
    std::make_shared<UserOfferFarmerPass>(9)->Update(Record(R"({"id": 9})"));
    Pass->CheckAlarmThresholds();
    EXPECT_TRUE(Pass->isNeedAlarm()) << "a completed pass points at the later one";
}

TEST_F(UserOfferFarmerPassTest, TheOffersModelMakesThePassOfAnFpOfferAndKeepsIt)
{
    UserOffers offers;
    // The "data" entry is not an offer and sits beside the offers, which are keyed by id. A "tm"
    // of 1 lies far in the past.
    engine::json::Value section = *engine::json::Parse(R"({"data": {}, "21": {"id": 21, "type": "fp", "tm": 1, "icon_id": "fp1",
        "stage": {"1": {"t": 10}}}})");
    offers.Update(&section, false);

    const auto pass = offers.GetByType<UserOfferFarmerPass>();
    ASSERT_NE(pass, nullptr) << "an fp offer whose time is over is kept";
    EXPECT_EQ(UserOfferFarmerPass::CUR_FARMER_PASS, pass);
    EXPECT_EQ(pass->Id, 21);
    EXPECT_EQ(pass->IconId, "fp1") << "the base offer's fields apply too";
    EXPECT_EQ(pass->MainPanelType(), OffersPanelType::NotShow);
    EXPECT_EQ(pass->MaxTokens(), 10);

    // The offer is found by its key "21", so the same object is updated. Without an id inside, the
    // record ends the pass, and its new stage 2 is not added.
    section = *engine::json::Parse(R"({"21": {"type": "fp", "stage": {"2": {"t": 20}}}})");
    offers.Update(&section, false);
    EXPECT_EQ(offers.GetByType<UserOfferFarmerPass>(), pass) << "a record without id updates the same pass";
    EXPECT_TRUE(pass->thresholds.empty());
    EXPECT_EQ(UserOfferFarmerPass::CUR_FARMER_PASS, nullptr);
    EXPECT_EQ(UserOfferFarmerPass::ALL_FARMER_PASS.size(), 1U);
}

// The pass window's close checks the thresholds: the HUD button's mark
// follows at once, not at the next run of the button rules.
class UserOfferFarmerPassAlarmTest : public test::HudFixture {};

TEST_F(UserOfferFarmerPassAlarmTest, SettingAndClearingTheAlarmMarksTheHudButton)
{
    Hud->HudInit();
    // Stops the test here if the HUD has no pass button, since the next line calls into it.
    ASSERT_TRUE(Hud->Content->farmerPassButton);
    engine::GameObject* mark = Hud->Content->farmerPassButton->Find("alarm");
    ASSERT_NE(mark, nullptr);
    // This pass has had no record and is not current, so the mark follows the calls themselves. No
    // frame runs in between, which shows that the change is immediate.
    UserOfferFarmerPass pass(7);
    pass.setAlarm();
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(pass.isNeedAlarm());
    pass.disableAlarm();
    EXPECT_FALSE(mark->ActiveSelf());
}

} // namespace
