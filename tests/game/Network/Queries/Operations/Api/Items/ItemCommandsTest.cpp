/*
 * Pins the JSON that shop, advert, buff, marathon and achievement operations write, and how advert
 * and offer wall answers are read back. Three tables feed one parameterised test: a row pairs a
 * case name and a command with a lambda that makes the operation and the JSON members expected
 * from it, given without outer braces. The remaining tests build operations directly, either to
 * control the static start time hook on ShowAdRequest or to pass an answer line to ReadResponse
 * and cast the result to its concrete type.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Achievements/GetAchievementRewardOperation.h"
#include "Network/Queries/Operations/Api/Adverts/AdFinishOperation.h"
#include "Network/Queries/Operations/Api/Adverts/AdRemoveObjectOperation.h"
#include "Network/Queries/Operations/Api/Adverts/CancelAdOperation.h"
#include "Network/Queries/Operations/Api/Adverts/PreShowAdvertLogOperation.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffActivateOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffPutToStoreOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffRemoveActiveOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffRemoveFromItemsOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffRemoveFromStoreOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffReplaceOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffTrainFillBoxOperation.h"
#include "Network/Queries/Operations/Api/Buffs/RemoveFromStoreOperation.h"
#include "Network/Queries/Operations/Api/Items/BankPackBuyOperation.h"
#include "Network/Queries/Operations/Api/Items/GetDropBoxOperation.h"
#include "Network/Queries/Operations/Api/Items/ItemBuyOperation.h"
#include "Network/Queries/Operations/Api/Items/ItemExchangeForExpOperation.h"
#include "Network/Queries/Operations/Api/Items/LotteryGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Items/ShopItemUnlockOperation.h"
#include "Network/Queries/Operations/Api/Items/TapjoyConvertOperation.h"
#include "Network/Queries/Operations/Api/Marathon/Marathon2GetChestRewardOperation.h"
#include "Network/Queries/Operations/Api/Marathon/Marathon2GetWeekRewardOperation.h"
#include "Network/Queries/Operations/Api/Marathon/MarathonGetRewardOperation.h"

#include "engine/json/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

using engine::json::Value;
using std::make_shared;
using std::nullopt;

using ItemCommandsTest = CommandTableTest;

// Runs once per row of the three tables below, so a new command needs a new row and no new test
// body. Rows hold lambdas, so filling a table constructs no operation.
TEST_P(ItemCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// A single purchase is still wrapped in an array: ItemBuyOperation(301, 2, 1, nullptr) expects one
// "buys" entry with id 301 and cnt 2, then area 1. Rows that pass &ADVERT put their expected
// members through WithAdvert, while the same commands with nullptr expect the plain members. The
// lottery, and the marathon without an advert, expect no members of their own.
INSTANTIATE_TEST_SUITE_P(ItemsAndShop, ItemCommandsTest,
    ::testing::Values(
        CommandCase{"BuyOneEntry", "itembuy", [] { return make_shared<ItemBuyOperation>(301, 2, 1, nullptr); },
            R"("buys":[{"id":301,"cnt":2}],"area":1)"},
        CommandCase{"BuySeveralEntriesInTheGivenOrder", "itembuy",
            [] {
                // The vector type is spelled out because make_shared cannot deduce a type from a
                // bare braced list. JSON arrays are ordered, so 301 has to stay ahead of 77.
                return make_shared<ItemBuyOperation>(
                    std::vector<ItemBuyOperation::ShopItemCountInternal>{{301, 2}, {77, 1}}, 12, nullptr);
            },
            R"("buys":[{"id":301,"cnt":2},{"id":77,"cnt":1}],"area":12)"},
        CommandCase{"BuyForAnAdvert", "itembuy", [] { return make_shared<ItemBuyOperation>(301, 1, 1, &ADVERT); },
            WithAdvert(R"("buys":[{"id":301,"cnt":1}],"area":1)")},
        CommandCase{"ExchangeForExperience", "to_exp",
            [] { return make_shared<ItemExchangeForExpOperation>(ItemCount(5, 3)); },
            R"("item":{"id":5,"cnt":3})"},
        CommandCase{"Unlock", "shop_unlock",
            [] { return make_shared<ShopItemUnlockOperation>(301); }, R"("shopid":301)"},
        CommandCase{"BankPack", "bankpack", [] { return make_shared<BankPackBuyOperation>(4, nullptr); }, R"("id":4)"},
        CommandCase{"BankPackForAnAdvert", "bankpack", [] { return make_shared<BankPackBuyOperation>(4, &ADVERT); },
            WithAdvert(R"("id":4)")},
        CommandCase{"DropBox", "dropbox", [] { return make_shared<GetDropBoxOperation>(2); }, R"("id":2)"},
        CommandCase{"Lottery", "lotteryrwrd", [] { return make_shared<LotteryGetRewardOperation>(); }, ""},
        CommandCase{"OfferWall", "tapjoy", [] { return make_shared<TapjoyConvertOperation>(5); }, R"("item":5)"},
        CommandCase{"Marathon", "marathon", [] { return make_shared<MarathonGetRewardOperation>(nullptr); }, ""},
        CommandCase{"MarathonForAnAdvert", "marathon", [] { return make_shared<MarathonGetRewardOperation>(&ADVERT); },
            WithAdvert("")},
        CommandCase{"MarathonChest", "marathon_days",
            [] { return make_shared<Marathon2GetChestRewardOperation>(2, 5); },
            R"("group":2,"day":5)"},
        CommandCase{"MarathonWeek", "marathon_week", [] { return make_shared<Marathon2GetWeekRewardOperation>(1, 7); },
            R"("week":1,"day":7)"},
        CommandCase{"Achievement", "achievrwrd",
            [] { return make_shared<GetAchievementRewardOperation>(3, 12, nullptr); }, R"("p":3,"id":12)"}),
    CaseName);

// Absent values are treated in two ways here: missing extra data is still written as "data":null,
// but a missing "act" has no key. These rows set no start time hook and expect "stm" to be 0.
INSTANTIATE_TEST_SUITE_P(Adverts, ItemCommandsTest,
    ::testing::Values(
        CommandCase{"ReportWithoutExtraData", "adprtntr",
            [] { return make_shared<ShowAdOperation>(7, nullopt, nullopt); },
            R"("id":7,"stm":0,"data":null)"},
        CommandCase{"ReportWithExtraData", "adprtntr",
            [] {
                // The second argument may be a data map or a text: a map fills "data", whereas
                // "show" goes to "act" and leaves "data" null. The third is only the advert's
                // parameters, so "adp_params" is written out here instead of using WithAdvert.
                return make_shared<ShowAdOperation>(
                    7, ShowAdRequest::DataMap{{"slot", 2}}, ADVERT.AdvertParams);
            },
            R"("adp_params":{"value":0.25,"currencyCode":"USD"},"id":7,"stm":0,"data":{"slot":2})"},
        CommandCase{"ReportANativeAdvertShown", "adprtntr",
            [] { return make_shared<ShowAdOperation>(7, "show", nullopt); },
            R"("id":7,"stm":0,"act":"show","data":null)"},
        CommandCase{"Cancel", "adprtntr_cancel", [] { return make_shared<CancelAdOperation>(7); }, R"("id":7)"},
        CommandCase{"AboutToShow", "advert_start_show", [] { return make_shared<PreShowAdvertLogOperation>(7); },
            R"("id":7)"},
        CommandCase{"RemoveObject", "advrmobj", [] { return make_shared<AdRemoveObjectOperation>(17, 1, &ADVERT); },
            WithAdvert(R"("id":17,"areaid":1)")},
        CommandCase{"Finished", "adfinish", [] { return make_shared<AdFinishOperation>(3); }, R"("advert_id":3)"}),
    CaseName);

// BuffReplaceOperation takes a place counted from zero and sends it counted from one, so place 0
// becomes "n":1. It shares the buffputstore command with putting a buff away, and "n" is what
// tells the two apart.
INSTANTIATE_TEST_SUITE_P(Buffs, ItemCommandsTest,
    ::testing::Values(
        CommandCase{"Activate", "buffactivation",
            [] { return make_shared<BuffActivateOperation>(900); }, R"("id":900)"},
        CommandCase{"PutAway", "buffputstore", [] { return make_shared<BuffPutToStoreOperation>(900); }, R"("id":900)"},
        CommandCase{"ReplaceCountsPlacesFromOne", "buffputstore",
            [] { return make_shared<BuffReplaceOperation>(900, 0); },
            R"("id":900,"n":1)"},
        CommandCase{"ThrowAwayActive", "buffactivetrash", [] { return make_shared<BuffRemoveActiveOperation>(900); },
            R"("id":900)"},
        CommandCase{"ThrowAwayFromItems", "bufftrash", [] { return make_shared<BuffRemoveFromItemsOperation>(900); },
            R"("id":900)"},
        CommandCase{"ThrowAwayFromStore", "buffstoretrash",
            [] { return make_shared<BuffRemoveFromStoreOperation>(900); },
            R"("id":900)"},
        CommandCase{"ThrowAwayFromStoreUnsent", "buffstoretrash",
            [] { return make_shared<RemoveFromStoreOperation>(900); },
            R"("id":900)"},
        CommandCase{"FillTrainBox", "buffuse",
            [] { return make_shared<BuffTrainFillBoxOperation>(900); }, R"("id":900)"}),
    CaseName);

using AdvertReportTest = EnvelopeFixture;

// The hook returns 1699999950 while the report is built and 1700000100 by the time it is written.
// Expecting the earlier value proves that the constructor takes the time, so a report written late
// keeps its own start.
TEST_F(AdvertReportTest, TheStartTimeIsTheAdvertViewsWhenTheReportIsMade)
{
    std::int64_t viewStart = 1'699'999'950;
    // Capturing by reference lets the later assignment to viewStart change what the hook would
    // return on a second call.
    ShowAdRequest::GetStartAdvTime = [&viewStart] { return viewStart; };
    ShowAdOperation report(7, "show", nullopt);
    viewStart = 1'700'000'100;
    Value json = report.RequestObject()->Write();
    // The hook is static and refers to a local variable, so it has to be cleared before this test
    // returns, or a later report would call through a dangling reference.
    ShowAdRequest::GetStartAdvTime = nullptr;

    EXPECT_EQ(json["stm"], 1'699'999'950);
    // Searches from both ends land on the same position only if the key text occurs once, at
    // whatever depth.
    EXPECT_EQ(json.dump().find("\"stm\""), json.dump().rfind("\"stm\"")) << "one stm only";
}

using AdvertAnswerTest = EnvelopeFixture;

TEST_F(AdvertAnswerTest, TheAdvertRecordIsKeptAsItsJsonObject)
{
    const char* line = R"({"time":5,"ad":{"type":"video","reward":[{"id":5,"cnt":1}]}})";
    auto expected = Value::parse(R"({"type":"video","reward":[{"id":5,"cnt":1}]})");

    // Three different commands, held through their common interface, must all produce a
    // ShowAdResponse with an equal advert record.
    for (const std::shared_ptr<IOperation>& operation : std::vector<std::shared_ptr<IOperation>>{
             make_shared<ShowAdOperation>(7, nullopt, nullopt), make_shared<CancelAdOperation>(7),
             make_shared<AdRemoveObjectOperation>(17, 1, nullptr)}) {
        // The cast gives null for another response type, and the assertion stops the test before
        // the next line would dereference it.
        auto answer = std::dynamic_pointer_cast<ShowAdResponse>(operation->ReadResponse(line));
        ASSERT_NE(answer, nullptr) << operation->ToString();
        EXPECT_EQ(answer->Ad, expected) << operation->ToString();
    }
    // An answer with no "ad" key must leave the optional empty rather than holding a null or empty
    // object.
    auto noAdvert = std::dynamic_pointer_cast<ShowAdResponse>(CancelAdOperation(7).ReadResponse(R"({"time":5})"));
    EXPECT_FALSE(noAdvert->Ad.has_value());
}

using OfferWallAnswerTest = EnvelopeFixture;

TEST_F(OfferWallAnswerTest, TheRewardListsTheItemsGiven)
{
    auto answer = std::dynamic_pointer_cast<TapjoyConvertResponse>(
        TapjoyConvertOperation(5).ReadResponse(R"({"reward":[{"id":5,"cnt":40},{"id":2,"cnt":1}]})"));

    ASSERT_NE(answer, nullptr);
    // Entries keep the order of the answer. The extra parentheses stop the macro from splitting
    // the braced list at its commas.
    EXPECT_EQ(answer->Reward, (std::vector<ItemCount>{ItemCount(5, 40), ItemCount(2, 1)}));
}

} // namespace
