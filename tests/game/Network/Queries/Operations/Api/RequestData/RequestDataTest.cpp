/*
 * Checks the exact JSON that each request record turns into, covering which keys are left out,
 * which are written as null and which as zero. Each case carries a function that builds and
 * serialises a record and the text it should match; one parameterised test parses that text and
 * compares the two values. A separate test reads the rotation back through its getter.
 */
#include "Network/Queries/Operations/Api/RequestData/ServerObjectAddRequestData.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectContractCollectData.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectContractData.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectDynamicContractData.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectPinMessageData.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectUnpinMessageData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::json::Value;
using namespace RequestData;

struct RecordCase {
    const char* Name;
    // Runs inside the test rather than at registration, so a throwing conversion fails its own
    // case.
    std::function<Value()> Write;
    const char* Expected;
};

class RequestDataTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RequestDataTest, WritesExactlyItsKeys)
{
    // Comparing parsed values makes spacing irrelevant, yet an extra or missing key still fails.
    // The second Write runs only on failure, to print what was produced.
    EXPECT_EQ(GetParam().Write(), Value::parse(GetParam().Expected)) << GetParam().Write().dump();
}

// The rotation goes through SetRotate, which keeps no more than a flag: 5 is written as 1, while 0
// and -3 count as no rotation and the key r is left out.
ServerObjectAddRequestData Moved(int rotate)
{
    ServerObjectAddRequestData data;
    data.object_id = 17;
    data.x = 4;
    data.y = -2;
    data.SetRotate(rotate);
    return data;
}

INSTANTIATE_TEST_SUITE_P(Records, RequestDataTest,
    ::testing::Values(
        RecordCase{"MovedUnrotated", [] { return engine::json::ToJson(Moved(0)); }, R"({"id":17,"x":4,"y":-2})"},
        RecordCase{"RotatedAnyPositiveValue", [] { return engine::json::ToJson(Moved(5)); },
            R"({"id":17,"x":4,"y":-2,"r":1})"},
        RecordCase{"NegativeRotationIsNone", [] { return engine::json::ToJson(Moved(-3)); }, R"({"id":17,"x":4,"y":-2})"},
        RecordCase{"PlacedWithCountAndEntity",
            [] {
                // Count and EntityId add the keys k and eid when set; the plain cases above have
                // neither.
                ServerObjectAddRequestData data = Moved(0);
                data.Count = 3;
                data.EntityId = 90;
                return engine::json::ToJson(data);
            },
            R"({"id":17,"x":4,"y":-2,"k":3,"eid":90})"},
        RecordCase{"Contract",
            [] {
                ServerObjectContractData data;
                data.object_id = 5;
                data.SlotId = 1;
                data.ContractId = 204;
                return engine::json::ToJson(data);
            },
            R"({"id":5,"sid":1,"cid":204})"},
        RecordCase{"DynamicContractUnset", [] { return engine::json::ToJson(ServerObjectDynamicContractData{}); },
            R"({"id":0,"sid":0,"cid":null})"},
        RecordCase{"CollectedContract", [] { return engine::json::ToJson(ServerObjectContractCollectData{{9}, 2}); },
            R"({"id":9,"sid":2})"},
        RecordCase{"PinnedNotice",
            [] {
                // Fields left alone still appear: texts as null (txt, uid2) and numbers as 0 (id,
                // role2).
                ServerObjectPinMessageData data;
                data.Time = 100;
                data.SenderId = "s1";
                data.Type = 3;
                data.Uid1 = "a";
                data.Role1 = 2;
                return engine::json::ToJson(data);
            },
            R"({"id":0,"tm":100,"src":"s1","txt":null,"type":3,"uid":"a","uid2":null,"role":2,"role2":0})"},
        RecordCase{"Unpinned", [] { return engine::json::ToJson(ServerObjectUnpinMessageData{}); }, "{}"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ServerObjectAddRequestDataTest, RotationReadsBackAsAFlag)
{
    EXPECT_EQ(Moved(5).Rotate(), 1);
    EXPECT_EQ(Moved(0).Rotate(), 0);
}

} // namespace
