/*
 * Reads the money box, piggy bank and gift offers from inline JSON, with no fixture or shared
 * state. The cases centre on what the records accept loosely: kinds given as a number or a name,
 * unknown kinds, null members and missing keys.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Offers/ServerOfferDOGift.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferMoneyBox.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferPiggyBank.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using recordtest::ReadClean;

TEST(ServerOfferMoneyBoxTest, KindsAreReadByNumberOrNameAndUnknownOnesGiveNone)
{
    struct Case {
        const char* Json;
        std::optional<MoneyBoxType> Type;
    };
    // The number 1 gives Coins, and the names are read with a capital ("Energy") as well as
    // without ("crystals"). An unknown number, an unknown name and a missing key end the same way,
    // with no kind.
    const std::vector<Case> cases = {
        {R"({"win_type":1})", MoneyBoxType::Coins},
        {R"({"win_type":"Energy"})", MoneyBoxType::Energy},
        {R"({"win_type":"crystals"})", MoneyBoxType::Crystals},
        {R"({"win_type":7})", std::nullopt},
        {R"({"win_type":"Gold"})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadClean<ServerOfferMoneyBox>(c.Json).BoxType, c.Type) << c.Json;
    }
}

TEST(ServerOfferMoneyBoxTest, TasksReadTheirTriggerAndTheirLimits)
{
    auto box = ReadClean<ServerOfferMoneyBox>(R"({"th":{"min_cnt":10,"cnt":250.5,"dcost":0.5},
        "tsk":{"0":{"type":"Train","cnt":3},"1":{"type":10,"min_cnt":1},"2":{"type":"Weather"}},
        "reinit":false,"sale":""})");

    EXPECT_EQ(box.Thresholds->MaxCount, 250.5f);
    EXPECT_EQ(box.Tasks->at(0).Type, TriggerType::Train);
    EXPECT_EQ(box.Tasks->at(0).MaxCount, 3.0f);
    EXPECT_EQ(box.Tasks->at(1).Type, TriggerType::RemoveEnergy);
    // An unknown trigger name falls back to TriggerType::None, unlike an unknown win_type, which
    // leaves the box type unset.
    EXPECT_EQ(box.Tasks->at(2).Type, TriggerType::None);
    EXPECT_EQ(box.Reinit, false);
    EXPECT_EQ(box.Sale, "");
    EXPECT_FALSE(box.NeedShow);
}

TEST(ServerOfferPiggyBankTest, EveryMemberMayBeNull)
{
    auto bank = ReadClean<ServerOfferPiggyBank>(
        R"({"pos":null,"sale_key":null,"th":{"1":100,"2":null},"tsk":{"1":{"type":2,"cnt":5}},"tutor":"piggy_intro"})");

    EXPECT_FALSE(bank.Pos);
    EXPECT_FALSE(bank.SaleKey);
    EXPECT_EQ(bank.Thresholds->at(1), 100);
    // The null entry keeps its key and loses just its value: at(2) would throw if the entry had
    // been dropped.
    EXPECT_FALSE(bank.Thresholds->at(2));
    EXPECT_EQ(bank.Tasks->at(1).Count, 5);
    EXPECT_EQ(bank.Tutor, "piggy_intro");
}

TEST(ServerOfferDOGiftTest, AbsentDataAndGiftStayNull)
{
    auto gift = ReadClean<ServerOfferDOGift>(R"({"gift":[{"id":2,"cnt":5}]})");

    EXPECT_FALSE(gift.Data);
    // ItemCount takes the id first and the count second, so {"id":2,"cnt":5} is ItemCount(2, 5).
    EXPECT_EQ(gift.Gift->at(0), ItemCount(2, 5));
    EXPECT_FALSE(gift.NeedShow);
}

} // namespace
