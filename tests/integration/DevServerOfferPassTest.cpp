// The development server's offer pass on the sample player: pass 1406 with
// eight steps, free but for 3 and 8, which bank position 1406 sells. A free
// step is claimed only when first; a paid one only by its purchase; the track
// is topped up to six open steps.

#include "integration/DevServerFixture.h"

#include "engine/io/Crypt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the pass's first three steps in order, two free ones through `actionrwrs` and a paid one
// through `payment`, and then looks at the track that is left. Each step taken brings the next to
// the front, so the order of the calls is part of the test. `Steps()` and `StepIds()` read the
// track from a fresh player record, and `Google()` builds the signed receipt a purchase needs.
constexpr int PASS = 1406;
constexpr const char* PASS_STORE_KEY = "farmstoretestkey";

class DevServerOfferPassTest : public DevServerMapTest {
protected:
    Json Steps() { return Record()["action"][std::to_string(PASS)]["data"]; }
    std::vector<std::string> StepIds()
    {
        std::vector<std::string> ids;
        // `items()` refers to the object it walks, so the steps are kept in a local for the length
        // of the loop.
        const Json steps = Steps();
        for (const auto& [id, step] : steps.items()) {
            ids.push_back(id);
        }
        return ids;
    }
    // The signature is the MD5 of the receipt text followed by the key. It covers the exact
    // characters of `data`, so the same dumped string must be both signed and sent.
    static Json Google(int pos, const std::string& order)
    {
        const std::string data = Json{{"orderId", order}, {"productId", "ga_" + std::to_string(pos)}}.dump();
        return {{"pos", pos}, {"sign", engine::Md5Hex(data + PASS_STORE_KEY)}, {"data", data}, {"product_info", "{}"},
            {"transaction_id", order}, {"userId", ""}};
    }
};

TEST_F(DevServerOfferPassTest, OnlyTheFirstFreeStepIsClaimedAndThePaidOneOnlyByItsPurchase)
{
    struct Refused {
        const char* Name;
        Json Request;
    };
    const std::vector<Refused> cases = {
        {"not first", {{"aid", PASS}, {"p", 2}, {"buy", 1}}},
        {"no step named", {{"aid", PASS}, {"buy", 1}}},
        {"no such pass", {{"aid", 77}, {"p", 1}, {"buy", 1}}},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command("actionrwrs", item.Request).contains("error"));
    }
    EXPECT_EQ(Record()["items"]["1"], 1500) << "a refusal changes nothing";

    const Json first = Command("actionrwrs", {{"aid", PASS}, {"p", 1}, {"buy", 1}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    // 1500 + 200 = 1700, counted from the untouched balance checked above.
    EXPECT_EQ(Changed(first)["items"]["1"], 1700);
    EXPECT_EQ(Changed(first)["items"]["10"], 15);
    EXPECT_TRUE(Command("actionrwrs", {{"aid", PASS}, {"p", 1}, {"buy", 1}}).contains("error")) << "taken already";
    // Step 2 must go first: with step 3 at the front, the refusal that follows comes from its
    // price and not from its place.
    ASSERT_FALSE(Command("actionrwrs", {{"aid", PASS}, {"p", 2}, {"buy", 1}}).contains("error"));

    EXPECT_TRUE(Command("actionrwrs", {{"aid", PASS}, {"p", 3}, {"buy", 1}}).contains("error")) << "a paid step";
    // The receipt names the pass and no step, so the purchase goes to the step at the front, which
    // is 3.
    const Json bought = Command("payment", Google(PASS, "GPA.op.1"));
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    EXPECT_EQ(Record()["items"].value("30", 0), 2);
    EXPECT_EQ(bought["payment"], Json::parse(R"([{"id": 2, "cnt": 10}, {"id": 30, "cnt": 2}])"))
        << "the step's prizes are the payment's, for its reward window";
    EXPECT_FALSE(Changed(bought).contains("items")) << "the client adds the payment to its counts itself";
    // With 1, 2 and 3 taken, 4 to 8 are five open steps, and one new step, 9, makes six.
    EXPECT_EQ(StepIds(), (std::vector<std::string>{"4", "5", "6", "7", "8", "9"})) << "topped up to six";
    EXPECT_EQ(Steps()["9"]["reward"], Json::parse(R"([{"id": 2, "cnt": 10}, {"id": 30, "cnt": 2}])"))
        << "a copy of the step taken";
}

} // namespace
