/*
 * Checks the command name and keys that the offer operations write. A table row holds a label, the
 * command, a lambda that builds the operation, and the expected keys as raw JSON text without
 * outer braces. The parameterized test hands the row to ExpectWritten, and the instantiation
 * supplies the rows. Several different operations share the command actionrwrs, so there the keys
 * are what tells one request from another. A plain test after the table covers the season factory
 * when it gets no offer id, where no operation comes out to compare.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Offers/BeagleIslandGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Offers/DynBank3OfferOperation.h"
#include "Network/Queries/Operations/Api/Offers/FarmerPassInitOperation.h"
#include "Network/Queries/Operations/Api/Offers/GenerateFPOrderOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferBuyOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferFreeBeagleOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferFriendInviteGetPrizeOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeWeekTaskOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetThresholdOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferInitOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferRefreshOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferSGStepOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferSetOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferStepOperation.h"
#include "Network/Queries/Operations/Api/Offers/OnlineBonusOperation.h"
#include "Network/Queries/Operations/Api/Offers/StoryOfferEndOperation.h"
#include "Network/Queries/Operations/Api/Offers/StoryOfferTaskEndOperation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The advert's common keys without its point id, which the record's own "adp_id" replaces.
const std::string ADVERT_WITHOUT_POINT = R"("tp":1,"stm":1699999990,"adp_params":{"value":0.25,"currencyCode":"USD"})";

using OfferCommandsTest = CommandTableTest;

// The alias above gives the shared fixture a suite name of its own, and GoogleTest ties this body
// to the instantiation below by that name, so the two must be renamed together. The body runs once
// per row, which means a new case needs a row and no new test code. Rows hold lambdas rather than
// finished operations, so an operation is constructed when its lambda is called and not while the
// table is being built.
TEST_P(OfferCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// Zero and absent differ here, and the rule varies by operation. OfferStepOperation(0, false)
// leaves aid out, while OnlineBonusOperation(0, nullopt, nullptr) writes "aid":0.
// OfferGetPrizeOperation writes p and close as 0 when given 0 and drops them when not given.
// OfferGetThresholdOperation instead drops id for -2 and close for 0, and turns a close argument
// of 3 into 1. The week task drops week 0 and task -1. For an advert, the plain prize carries no
// adp_id, whereas ForBeagle with 55 writes "adp_id":55. Order source 0 still sends point, as an
// empty text.
INSTANTIATE_TEST_SUITE_P(Offers, OfferCommandsTest,
    ::testing::Values(
        CommandCase{"EntryByOfferIdSendsOnlyTheId", "actioninit",
            [] { return std::make_shared<OfferInitOperation>(12); }, R"("aid":12)"},
        CommandCase{"EntryOfAFarmerPassSeason", "actioninit",
            [] { return OfferInitOperation::ForFarmerPassSeason(40); }, R"("aid":40,"car_order":2)"},
        CommandCase{"FarmerPassTutorialStep", "actionstep",
            [] { return std::make_shared<FarmerPassInitOperation>(7); }, R"("aid":7,"car_order":2)"},
        CommandCase{"Step", "actionstep", [] { return std::make_shared<OfferStepOperation>(7, false); },
            R"("aid":7)"},
        CommandCase{"PaidStep", "actionstep", [] { return std::make_shared<OfferStepOperation>(7, true); },
            R"("aid":7,"pay":1)"},
        CommandCase{"OfferIdZeroIsLeftOut", "actionstep", [] { return std::make_shared<OfferStepOperation>(0, false); },
            ""},
        CommandCase{"SocialGroupStepWithLink", "actionstep",
            [] { return std::make_shared<OfferSGStepOperation>(7, "https://group/1"); },
            R"("aid":7,"link":"https://group/1")"},
        CommandCase{"SocialGroupStepWithoutLink", "actionstep",
            [] { return std::make_shared<OfferSGStepOperation>(7, std::nullopt); }, R"("aid":7)"},
        CommandCase{"PrizeWithNothingSetSendsOnlyTheOffer", "actionrwrs",
            [] { return std::make_shared<OfferGetPrizeOperation>(7); }, R"("aid":7)"},
        CommandCase{"PrizeWithEveryValue", "actionrwrs",
            [] { return std::make_shared<OfferGetPrizeOperation>(7, 2, nullptr, true, 1, 3, 5); },
            R"("aid":7,"p":2,"ticket":1,"close":1,"show_pos":3,"prio":5)"},
        CommandCase{"PrizeAtPositionZeroStillSendsIt", "actionrwrs",
            [] { return std::make_shared<OfferGetPrizeOperation>(7, 0, nullptr, false, 0); },
            R"("aid":7,"p":0,"close":0)"},
        CommandCase{"PrizeForAnAdvertSendsNoAdvertPoint", "actionrwrs",
            [] { return std::make_shared<OfferGetPrizeOperation>(7, std::nullopt, &ADVERT); },
            ADVERT_WITHOUT_POINT + R"(,"aid":7)"},
        CommandCase{"BeaglePrizeSendsItsOwnAdvertPoint", "actionrwrs",
            [] { return OfferGetPrizeOperation::ForBeagle(9, true, 55, &ADVERT); },
            ADVERT_WITHOUT_POINT + R"(,"aid":9,"adp_id":55,"open_it":true)"},
        CommandCase{"BeaglePrizeWithoutAdvert", "actionrwrs",
            [] { return OfferGetPrizeOperation::ForBeagle(9, false, std::nullopt, nullptr); }, R"("aid":9)"},
        CommandCase{"BuyAlwaysSendsBuy", "actionrwrs", [] { return std::make_shared<OfferBuyOperation>(7); },
            R"("aid":7,"buy":1)"},
        CommandCase{"BuyAtPosition", "actionrwrs", [] { return std::make_shared<OfferBuyOperation>(7, 4); },
            R"("aid":7,"p":4,"buy":1)"},
        CommandCase{"FreeBeagle", "beagle_free", [] { return std::make_shared<OfferFreeBeagleOperation>(7); },
            R"("aid":7)"},
        CommandCase{"BeagleIslandForAnAdvertSendsItsOwnPoint", "story_beagle",
            [] { return std::make_shared<BeagleIslandGetRewardOperation>(3, 55, true, &ADVERT); },
            ADVERT_WITHOUT_POINT + R"(,"id":3,"adp_id":55,"open_it":true)"},
        CommandCase{"BeagleIslandWithoutOwnPointSendsNone", "story_beagle",
            [] { return std::make_shared<BeagleIslandGetRewardOperation>(3, std::nullopt, false, &ADVERT); },
            ADVERT_WITHOUT_POINT + R"(,"id":3)"},
        CommandCase{"InvitedFriendPrize", "actionrwrs",
            [] { return std::make_shared<OfferFriendInviteGetPrizeOperation>(7, "f1"); }, R"("aid":7,"fuid":"f1")"},
        CommandCase{"WeekTaskPrizeThatEndsTheOffer", "actionrwrs",
            [] { return std::make_shared<OfferGetPrizeWeekTaskOperation>(7, 2, 5, true, nullptr); },
            R"("aid":7,"week":2,"task_num":5,"close":1)"},
        CommandCase{"WeekTaskPrizeSendsWeekAndDayOnlyAboveZero", "actionrwrs",
            [] { return std::make_shared<OfferGetPrizeWeekTaskOperation>(7, 0, -1, false, &ADVERT); },
            WithAdvert(R"("aid":7)")},
        CommandCase{"OneThresholdAndClose", "actionrwrs",
            [] { return std::make_shared<OfferGetThresholdOperation>(7, 4, 3); }, R"("aid":7,"id":4,"close":1)"},
        CommandCase{"AllThresholdsForIdsNotAboveZero", "actionrwrs",
            [] { return std::make_shared<OfferGetThresholdOperation>(7, -2, 0); }, R"("aid":7)"},
        CommandCase{"OnlineBonusDataAlwaysSendsTheOffer", "actionrwrs",
            [] { return std::make_shared<OnlineBonusOperation>(0, std::nullopt, nullptr); }, R"("aid":0)"},
        CommandCase{"OnlineBonusTaskForAnAdvert", "actionrwrs",
            [] { return std::make_shared<OnlineBonusOperation>(5, 2, &ADVERT); }, WithAdvert(R"("aid":5,"task":2)")},
        CommandCase{"Refresh", "actionrefresh", [] { return std::make_shared<OfferRefreshOperation>(7); },
            R"("aid":7)"},
        CommandCase{"SelectedObjectLeavesDeleteOut", "actionset",
            [] { return OfferSetOperation::OfferSetSelectedOperation(7, 2, 30); }, R"("aid":7,"pos":2,"id":30)"},
        CommandCase{"DeletedObject", "actionset", [] { return OfferSetOperation::OfferSetDeletedOperation(7, 2, 30); },
            R"("aid":7,"pos":2,"id":30,"delete":true)"},
        CommandCase{"ThreeItemBankChoice", "actionset",
            [] { return std::make_shared<DynBank3OfferOperation>(7, std::vector<std::int32_t>{1, 3}); },
            R"("aid":7,"selected":[1,3])"},
        CommandCase{"FarmerPassOrdersOfTheCars", "actionfporder",
            [] { return std::make_shared<GenerateFPOrderOperation>(1); }, R"("point":"car_order")"},
        CommandCase{"FarmerPassOrdersOfTheTrain", "actionfporder",
            [] { return std::make_shared<GenerateFPOrderOperation>(2); }, R"("point":"train")"},
        CommandCase{"FarmerPassOrdersOfTheSecondCars", "actionfporder",
            [] { return std::make_shared<GenerateFPOrderOperation>(3); }, R"("point":"car_order2")"},
        CommandCase{"FarmerPassOrdersOfAnyOtherSourceSendTheEmptyText", "actionfporder",
            [] { return std::make_shared<GenerateFPOrderOperation>(0); }, R"("point":"")"},
        CommandCase{"StoryOfferEnd", "story_action_end", [] { return std::make_shared<StoryOfferEndOperation>(7); },
            R"("id":7)"},
        CommandCase{"StoryOfferTaskEnd", "story_action_task_end",
            [] { return std::make_shared<StoryOfferTaskEndOperation>(7, 3); }, R"("aid":7,"task":3)"}),
    CaseName);

// Kept apart from the table because a row needs an operation to compare, and here the factory
// throws before one exists. The same factory given 40 yields "aid":40 and "car_order":2 in the
// table. Without an id the rule is to refuse, not to send a request that lacks the key. An offer
// step with id 0 behaves differently: it is still built and just drops aid.
TEST(OfferInitOperationTest, ASeasonWithoutAnOfferIdCannotBeEntered)
{
    // Passes when the call throws std::invalid_argument or a type derived from it; no throw, or
    // another exception type, fails the test. Nothing is written after the call, so the check has
    // to happen inside the factory: moving it to the moment the request is written would break
    // this test. The argument is an empty optional, so the case concerns a missing id and says
    // nothing about id 0.
    EXPECT_THROW(OfferInitOperation::ForFarmerPassSeason(std::nullopt), std::invalid_argument);
}

} // namespace
