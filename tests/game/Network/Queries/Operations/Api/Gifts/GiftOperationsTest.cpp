/*
 * Checks that a gift command built with a type, here "daily", writes it under the "type" key, and
 * that one built without a type expects no key for it rather than a null.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Gifts/GiftGetOperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using GiftCommandsTest = CommandTableTest;

TEST_P(GiftCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Gifts, GiftCommandsTest,
    ::testing::Values(CommandCase{"GiftOfAType", "gift", [] { return std::make_shared<GiftGetOperation>("daily"); },
                          R"("type":"daily")"},
        CommandCase{"GiftWithoutTypeLeavesItOut", "gift",
            [] { return std::make_shared<GiftGetOperation>(std::nullopt); }, ""}),
    CaseName);

} // namespace
