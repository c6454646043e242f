// The player's own contracts: replaced whole by each answer that carries them,
// keeping the runs the client counted for the contracts still listed.

#include "User/DynamicStatic.h"

#include <gtest/gtest.h>

namespace {

engine::json::Value Contracts(const char* json) { return engine::json::Value::parse(json); }

TEST(DynamicStaticTest, AnUpdateReplacesTheContractsAndKeepsLocalRunsOfThoseStillListed)
{
    DynamicStatic contracts;
    // The first argument carries the contracts and the second the items, which are absent here.
    contracts.Update(Contracts(R"({"a": {"eid": 300, "usecnt": 3, "used": 0}, "b": {"eid": 301}})"), nullptr);
    ASSERT_NE(contracts.GetContractById("a"), nullptr);
    EXPECT_EQ(contracts.GetContractById("a")->StringId, "a");
    EXPECT_EQ(contracts.GetContractById("A"), nullptr) << "ids are exact";
    // The two counts differ so that each can be followed through the next update: the 2 of "a"
    // survives, the 1 of "b" goes with its contract, and the new "c" starts at 0. Used is not kept
    // this way, as the answer moves it from 0 to 1 for "a".
    contracts.GetContractById("a")->UsedLocal = 2;
    contracts.GetContractById("b")->UsedLocal = 1;

    contracts.Update(Contracts(R"({"a": {"eid": 300, "usecnt": 3, "used": 1}, "c": {"eid": 302}})"), nullptr);

    EXPECT_EQ(contracts.GetDynamicContracts().size(), 2U);
    EXPECT_EQ(contracts.GetContractById("a")->UsedLocal, 2);
    EXPECT_EQ(contracts.GetContractById("a")->Used, 1);
    EXPECT_EQ(contracts.GetContractById("b"), nullptr);
    EXPECT_EQ(contracts.GetContractById("c")->UsedLocal, 0);
}

TEST(DynamicStaticTest, ItemsWithoutContractsChangeNothing)
{
    DynamicStatic contracts;
    contracts.Update(Contracts(R"({"a": {"eid": 300}})"), nullptr);

    // Null contracts mean that the answer did not carry them, which differs from an answer listing
    // none, so "a" must still be found.
    contracts.Update(nullptr, Contracts(R"({"7": 1})"));

    EXPECT_NE(contracts.GetContractById("a"), nullptr);
}

} // namespace
