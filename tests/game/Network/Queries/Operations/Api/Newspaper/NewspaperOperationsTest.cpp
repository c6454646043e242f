/*
 * Checks that the two newspaper operations write the expected command and keys, with each table
 * row run through one shared test body.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Newspaper/NewspaperGetDataOperation.h"
#include "Network/Queries/Operations/Api/Newspaper/NewspaperSendAuctionDataOperation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using NewspaperCommandsTest = CommandTableTest;

TEST_P(NewspaperCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// The bid goes in as the text "150" and must stay quoted, not become a number.
INSTANTIATE_TEST_SUITE_P(Newspaper, NewspaperCommandsTest,
    ::testing::Values(
        CommandCase{"Newspaper", "newspaper", [] { return std::make_shared<NewspaperGetDataOperation>(); }, ""},
        CommandCase{"BidTravelsAsText", "auction",
            [] { return std::make_shared<NewspaperSendAuctionDataOperation>("150"); }, R"("c":"150")"}),
    CaseName);

} // namespace
