// The money box: its capacity by kind and level, drops clipped to it, the
// triggers it lacks, the panels it shows in, the merged sale texts, the
// shown flag of its first full drop, and no window while it refreshes.

#include "game/User/Offers/MoneyBoxFixture.h"

#include "Static/GameLevels/GameLevel.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Boxes are built from JSON records with GiveBox, and drops go through the static
// UserOfferMoneyBox::TriggerDrop, which is told a kind and a trigger but no box. What a drop did
// is read from the player's counters. In the records "win_type" picks the kind (0 crystals, 1
// coins, 2 energy), "th" gives the capacity and "tsk" the amount for a trigger. Level and settings
// sit on the static Game::User, so they must be in place before the step that reads them.
class UserOfferMoneyBoxTest : public test::MoneyBoxFixture {
protected:
    // Swaps in a new level object that carries just an id, because a coin box with "dcost" works
    // out its capacity from the player's level.
    static void SetLevel(int id)
    {
        auto level = std::make_shared<GameLevel>();
        level->SetId(id);
        Game::User->Level = level;
    }
};

TEST_F(UserOfferMoneyBoxTest, TheCapacityComesFromDcostByLevelForCoinsElseFromCnt)
{
    struct Case {
        const char* Name;
        int Kind;
        const char* Threshold;
        int Level;
        int MaxCount;
    };
    // The same "dcost" of 100 gives 600, 782 and 7626 at levels 1, 10 and 50, so the growth is far
    // from linear. Other kinds ignore "dcost": crystals with both keys hold their "cnt" of 300,
    // and energy with "dcost" alone holds 0.
    const std::vector<Case> cases = {
        {"coins dcost level 1", 1, R"({"dcost": 100})", 1, 600},
        {"coins dcost level 10", 1, R"({"dcost": 100})", 10, 782},
        {"coins dcost level 50", 1, R"({"dcost": 100})", 50, 7626},
        {"coins cnt", 1, R"({"cnt": 500})", 10, 500},
        {"crystals with both", 0, R"({"cnt": 300, "dcost": 100})", 10, 300},
        {"energy dcost alone", 2, R"({"dcost": 100})", 10, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        SetLevel(item.Level);
        const auto box = GiveBox(7, R"({"win_type": )" + std::to_string(item.Kind) + R"(, "th": )" + item.Threshold + "}");
        EXPECT_EQ(box->MaxCount(), item.MaxCount);
    }
}

TEST_F(UserOfferMoneyBoxTest, ABoxWithoutCapacityRecordHoldsNothingAndIsNeverFull)
{
    LogRecord log;
    const auto box = GiveBox(7, R"({"win_type": 0, "item": 61, "tsk": {"1": {"type": 2, "cnt": 4}}})");
    EXPECT_EQ(box->MaxCount(), 0);
    // The count 0 already equals the capacity 0, so a bare "count reaches capacity" test would
    // call this box full.
    EXPECT_FALSE(box->IsFull()) << "an empty box of no capacity is not full";
    UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Crystals, TriggerType::OrdersBoard);
    EXPECT_EQ(Counter(CRYSTAL_COUNTER), 0);
    EXPECT_FALSE(log.Texts(engine::LogLevel::Warning).empty()) << "the missing capacity is reported";
}

TEST_F(UserOfferMoneyBoxTest, DropsStopAtTheCapacityAndATriggerWithoutTaskAddsNothing)
{
    // Type 2 answers OrdersBoard with 4 a drop: 4, 8, then 12 clipped to 10, and a fourth drop
    // adds nothing.
    GiveBox(7, R"({"win_type": 0, "item": 61, "th": {"cnt": 10}, "tsk": {"1": {"type": 2, "cnt": 4}}})");
    GiveBox(8, R"({"win_type": 2, "item": 63, "th": {"cnt": 10}, "tsk": {"1": {"type": 10, "cnt": 2}}})");
    std::vector<int> counts;
    for (int drop = 0; drop < 4; ++drop) {
        UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Crystals, TriggerType::OrdersBoard);
        counts.push_back(Counter(CRYSTAL_COUNTER));
    }
    EXPECT_EQ(counts, (std::vector<int>{4, 8, 10, 10}));

    // The last argument multiplies the task's amount: 3 * 2 = 6. The same drop again would make 12
    // and is cut to 10.
    UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Energy, TriggerType::RemoveEnergy, std::nullopt, 3);
    EXPECT_EQ(Counter(ENERGY_COUNTER), 6) << "three energy spent, two each";
    UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Energy, TriggerType::RemoveEnergy, std::nullopt, 3);
    EXPECT_EQ(Counter(ENERGY_COUNTER), 10);

    LogRecord log;
    UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Energy, TriggerType::Train);
    // With no coin box there is no trigger to look up, so this call must not add a second error to
    // the exact list compared below.
    UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Coins, TriggerType::CowCorral);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"[Offers] Money box Energy trigger not found: Train"})
        << "no coin box: nothing at all";
    EXPECT_EQ(Counter(ENERGY_COUNTER), 10);
}

TEST_F(UserOfferMoneyBoxTest, PanelsFollowTheFlagsExceptForAnEnergyBoxAndEmptySaleTextsKeepTheOld)
{
    const auto energy = GiveBox(7, R"({"win_type": 2, "show_main": true, "th": {"cnt": 1}})");
    EXPECT_EQ(energy->PanelTypes(), std::vector<OffersPanelType>{OffersPanelType::Energy});

    const auto crystals = GiveBox(8, R"({"win_type": 0, "show_main": true, "show_islands": true, "sale": "30",
        "sale_key": "bonus", "th": {"cnt": 1}})");
    EXPECT_EQ(crystals->PanelTypes(), (std::vector<OffersPanelType>{OffersPanelType::TopRight, OffersPanelType::StoryTopRight}));
    // An update changes the same box in place. A false flag is taken and removes TopRight, while
    // an empty sale text counts as absent.
    Update(*crystals, R"({"show_main": false, "show_islands": true, "sale": "", "sale_key": ""})");
    EXPECT_EQ(crystals->PanelTypes(), std::vector<OffersPanelType>{OffersPanelType::StoryTopRight});
    EXPECT_EQ(crystals->MainPanelType(), OffersPanelType::StoryTopRight);
    EXPECT_EQ(crystals->Sale, "30");
    EXPECT_EQ(crystals->SaleKey, "bonus");
}

TEST_F(UserOfferMoneyBoxTest, TheFirstFullDropStoresTheShownFlagOnceAndStartsTheCountdown)
{
    // Two OrdersBoard drops of 4 fill the capacity of 8 exactly, so the first must leave the shown
    // flag unset and the second must set it.
    const auto box = GiveBox(7, R"({"win_type": 0, "item": 61, "th": {"cnt": 8}, "reset_time": 600,
        "tsk": {"1": {"type": 2, "cnt": 4}, "2": {"type": 1, "cnt": 2}}})");
    Game::User->Settings = std::make_shared<UserSettings>();
    UserSettings& settings = *Game::User->Settings;
    EXPECT_FALSE(box->NeedTimeLeft.Value());
    UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Crystals, TriggerType::OrdersBoard);
    EXPECT_FALSE(settings.GetMoneyBoxShown(*box));
    UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Crystals, TriggerType::OrdersBoard);
    EXPECT_TRUE(settings.GetMoneyBoxShown(*box));
    EXPECT_TRUE(box->NeedTimeLeft.Value());
    EXPECT_NEAR(static_cast<double>(box->TimeLeft()), 600.0, 1.0);
    // Amounts come back in the order the triggers are asked for, with 0 for Train, which has no
    // task here.
    EXPECT_EQ(box->GetDropCountValues({TriggerType::PersOrder, TriggerType::Train, TriggerType::OrdersBoard}),
        (std::vector<int>{2, 0, 4}));
}

TEST_F(UserOfferMoneyBoxTest, NoWindowOpensWhileARefreshIsInFlightAndOnlyOneRefreshGoes)
{
    const auto box = GiveBox(7, R"({"win_type": 0, "item": 61, "th": {"cnt": 8}})");
    Hold({{CRYSTAL_COUNTER, 5}});
    box->Refresh();
    EXPECT_TRUE(box->IsRefresh);
    EXPECT_EQ(Counter(CRYSTAL_COUNTER), 0) << "the refresh empties the box";
    EXPECT_EQ(box->OpenWindow(std::nullopt), nullptr);
    // No frames run, so the first refresh is still in flight. The counter is refilled by hand
    // because a second refresh that did its work would empty it to 0 again.
    Hold({{CRYSTAL_COUNTER, 3}});
    box->Refresh();
    EXPECT_EQ(Counter(CRYSTAL_COUNTER), 3) << "a second refresh waits for the first";
}

} // namespace
