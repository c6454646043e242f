/*
 * Loads the complete sample catalogue once and checks the smaller records in it, first by the
 * order of their "parsed" log lines and then by values read from the filled root. The log recorder
 * has to exist before the load, since the order is visible only in the log. Catalogue pointers are
 * asserted before the value checks, which dereference them.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/GMRCurrency/BankGMRCurrency.h"
#include "Static/Lottery/LotteryData.h"
#include "Static/Museum/MuseumData.h"
#include "Static/Offers/AirshipOfferFair.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/PersOrders/PersOrders.h"
#include "Static/Teletype/Teletype.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;

class SmallRecordsSampleTest : public test::CatalogueFixture {};

// The museum, academy, fair, collector, expedition, lottery, teletype,
// character and currency files of the sample, applied with the rest.
TEST_F(SmallRecordsSampleTest, TheSampleCatalogueFillsEveryRecordInOrder)
{
    LogRecorder log;
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& root = *Game::Static;

    const std::vector<std::string> expected{"PersOrders parsed", "Teletype parsed", "BeeHiveData parsed",
        "HedgehogsData parsed", "SquirrelsData parsed", "DogsData parsed", "Expedition parsed", "LotteryData parsed",
        "OfferFair parsed", "AirshipOfferFair parsed", "AcademyTreeData parsed", "CollectionBookmarks parsed",
        "Collections parsed", "BankGMRCurrency parsed"};
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        // Lines of other catalogues are skipped, so this list may stay partial. A missing,
        // repeated or misplaced line among the expected ones still makes the vectors differ.
        if (line.Level == LogLevel::Debug && std::find(expected.begin(), expected.end(), line.Text) != expected.end()) {
            lines.push_back(line.Text);
        }
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0u);

    // An ASSERT, because going on with a null catalogue would crash the test instead of failing
    // it.
    ASSERT_TRUE(root.PersOrders && root.Teletype && root.LotteryData && root.PVPOffer && root.AirshipOffer
        && root.AcademyTreeData && root.MuseumData && root.BankGMRCurrency && root.Expedition && root.BeeData);
    // Compares pointers: the lookup by name and the one by id must lead to the same record, not to
    // equal copies.
    EXPECT_EQ(root.PersOrders->Get("fisher"), root.PersOrders->Get(2));
    EXPECT_EQ(root.PersOrders->Get(2)->Name(), "guest_order_2");
    EXPECT_EQ(root.Teletype->RefreshPrice, ItemCount(2, 1));
    EXPECT_EQ(root.Teletype->RefreshTime, 3600);
    EXPECT_EQ(root.LotteryData->Ticket, "LotteryTicket");
    EXPECT_EQ(root.LotteryData->Pause, 86400);
    EXPECT_EQ(root.PVPOffer->SpeedUpItemCount, ItemCount(2, 5)) << "the items came first";
    EXPECT_EQ(root.AirshipOffer->SpeedUpItemCount, ItemCount(2, 6));
    EXPECT_EQ(root.BankGMRCurrency->GetUSDForRUB(149), 1.99);
    EXPECT_EQ(root.MuseumData->Collections()->Get(1)->DropItems().size(), 2u);
}

} // namespace
