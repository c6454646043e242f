/*
 * Checks the JSON that commands write for the server: the common keys, the gaps left when player
 * or adapter data is missing, the advert keys, and the batch record. A test builds an operation,
 * may change its record through RequestObject(), and compares what Written returns. The fixture's
 * player, adapter and fixed clock let the expected texts hold constant values.
 */
#include "game/Network/Queries/EnvelopeFixture.h"
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Core/Ads/AdOptions.h"
#include "Network/Queries/BaseApiMultiRequest.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/Api/Cheat/CheatGetItemOperation.h"
#include "Network/Queries/Operations/Api/Cheat/CheatLevelUpOperation.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Network/Queries/Operations/MultiRequestOperation.h"

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::Value;

// A command that declares its own advert point under the common key, and an
// unset text and count that the server expects as null.
struct OwnAdvertRequest : BaseApiRequest {
    OwnAdvertRequest() : BaseApiRequest("objdel") {}
    // ToJson selects the mapping by static type, so this override is what gets the keys of this
    // type written when Write is called through a base pointer.
    Value Write() const override { return engine::json::ToJson(*this); }

    std::int32_t Id = 0;
    // When empty, the key is left out altogether; the advert's common value does not fill in for
    // it.
    std::optional<std::int32_t> adp_id;
    // Nullable differs from std::optional in the output: an unset Nullable writes null, an unset
    // optional writes no key.
    Nullable<std::string> Name;
    Nullable<std::int32_t> Count;
};

} // namespace

// A specialization has to stand in a namespace that encloses engine::json, so the unnamed
// namespace is closed before it and reopened after it.
template <>
struct engine::json::Mapping<OwnAdvertRequest> {
    using R = OwnAdvertRequest;
    // The tuple lists only this command's keys. RequestFields joins them to those of
    // BaseApiRequest, and for a name found in both, here adp_id, this tuple's field counts.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::Id), Field("adp_id", &R::adp_id), Field("name", &R::Name),
            Field("k", &R::Count));
    });
};

namespace {

class OwnAdvertOperation : public BaseApiOperation<OwnAdvertRequest> {
public:
    explicit OwnAdvertOperation(const AdOptions* options, std::optional<std::int32_t> ownPoint = std::nullopt)
    {
        auto request = std::make_shared<OwnAdvertRequest>();
        request->Id = 7;
        request->adp_id = ownPoint;
        // The advert is applied after the own point is set, yet it must not win: with an own point
        // of 12 and the advert's 31, the record carries 12.
        request->UpdateByAdOptions(options);
        SetRequestObject(request);
    }
};

// Returns the tree by value, so the result stays usable when the operation is a temporary, as in
// Written(CheatLevelUpOperation()).
Value Written(const IOperation& operation) { return operation.RequestObject()->Write(); }

using BaseApiRequestTest = EnvelopeFixture;

TEST_F(BaseApiRequestTest, ACommandCarriesThePlayersKeysTheAdapterTheVersionAndTheGameTime)
{
    CheatGetItemOperation operation(5, 3);

    // The whole object is compared, so an extra key fails the test just as a missing one does. The
    // arguments 5 and 3 arrive as item and cnt.
    EXPECT_EQ(Written(operation), Value::parse(R"({"uid":"u42","auth_key":"secret-auth","action":"cheat_items",)"
                                               R"("sn":"gpg","tm":1700000000,"ver":"1.0.0","item":5,"cnt":3})"));
    EXPECT_TRUE(_log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(BaseApiRequestTest, ACommandWithoutKeysOfItsOwnWritesTheCommonOnes)
{
    CheatLevelUpOperation operation;

    Value json = Written(operation);
    EXPECT_EQ(json["action"], "cheat_levelup");
    // The six are uid, auth_key, action, sn, tm and ver: the eight keys of the item command above
    // without item and cnt.
    EXPECT_EQ(json.size(), 6U) << json.dump();
}

// One gap in the global data: Break makes it, Warnings lists the expected log texts in order, and
// LeftOut the keys that must then be absent.
struct MissingLink {
    const char* Name;
    std::function<void()> Break;
    std::vector<std::string> Warnings;
    std::vector<std::string> LeftOut;
};

// EnvelopeFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BaseApiRequestMissingLinkTest : public EnvelopeFixture, public ::testing::WithParamInterface<MissingLink> {};

TEST_P(BaseApiRequestMissingLinkTest, EachMissingLinkIsWarnedAboutAndItsKeysAreLeftOut)
{
    // Runs after the fixture has built the full chain and before the operation exists, so the gap
    // is there during construction as well as writing.
    GetParam().Break();

    Value json = Written(CheatLevelUpOperation());

    EXPECT_EQ(_log.Texts(engine::LogLevel::Warning), GetParam().Warnings);
    for (const auto& key : GetParam().LeftOut) {
        EXPECT_FALSE(json.contains(key)) << key;
    }
    EXPECT_EQ(json["action"], "cheat_levelup");
}

// A gap is reported once, at the highest missing link: without Game.User nothing is said about
// RegisterData or the credentials. Gaps side by side are each reported, so a missing Uid and
// AuthKey give two warnings. Player warnings come before adapter warnings.
INSTANTIATE_TEST_SUITE_P(Links, BaseApiRequestMissingLinkTest,
    ::testing::Values(
        MissingLink{"NoPlayer", [] { Game::User.reset(); }, {"Game.User == null"}, {"uid", "auth_key"}},
        MissingLink{"NoRegistration", [] { Game::User->RegisterData.reset(); }, {"Game.User.RegisterData == null"},
            {"uid", "auth_key"}},
        MissingLink{"NoCredentials",
            [] {
                Game::User->RegisterData->Uid.reset();
                Game::User->RegisterData->AuthKey.reset();
            },
            {"Game.User.RegisterData.Uid == null", "Game.User.RegisterData.AuthKey == null"}, {"uid", "auth_key"}},
        MissingLink{"NoAdapter", [] { Game::Social.reset(); }, {"Game.Social == null"}, {"sn"}},
        MissingLink{"NoAdapterCode", [] { Game::Social->Network.reset(); }, {"Game.Social.Network == null"}, {"sn"}},
        MissingLink{"NoPlayerAndNoAdapter",
            [] {
                Game::User.reset();
                Game::Social.reset();
            },
            {"Game.User == null", "Game.Social == null"}, {"uid", "auth_key", "sn"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BaseApiRequestTest, AdvertKeysAppearOnlyAfterAWatchedAdvert)
{
    AdOptions advert = WatchedAdvert();
    CheatGetItemOperation withAdvert(5, 3);
    withAdvert.RequestObject()->UpdateByAdOptions(&advert);
    CheatGetItemOperation withoutAdvert(5, 3);
    withoutAdvert.RequestObject()->UpdateByAdOptions(nullptr);

    Value json = Written(withAdvert);
    EXPECT_EQ(json["tp"], 1);
    EXPECT_EQ(json["adp_id"], 31);
    // Ten seconds before NOW, so this is not the game time that tm carries.
    EXPECT_EQ(json["stm"], 1'699'999'990);
    EXPECT_EQ(json["adp_params"], Value::parse(R"({"value":0.25,"currencyCode":"USD"})"));
    for (const char* key : {"tp", "adp_id", "stm", "adp_params", "grp", "seq", "win"}) {
        EXPECT_FALSE(Written(withoutAdvert).contains(key)) << key;
    }
}

TEST_F(BaseApiRequestTest, AnOwnKeyReplacesTheCommonKeyOfTheSameName)
{
    AdOptions advert = WatchedAdvert();

    Value ownLeftOut = Written(OwnAdvertOperation(&advert));
    Value ownSet = Written(OwnAdvertOperation(&advert, 12));

    EXPECT_FALSE(ownLeftOut.contains("adp_id")) << ownLeftOut.dump();
    EXPECT_EQ(ownLeftOut["tp"], 1);
    EXPECT_EQ(ownLeftOut["stm"], 1'699'999'990);
    EXPECT_TRUE(ownLeftOut.contains("adp_params"));
    EXPECT_EQ(ownSet["adp_id"], 12);
    // The first and last positions agree only if the key occurs once; the check above has already
    // ruled out that it is absent.
    EXPECT_EQ(ownSet.dump().find("\"adp_id\""), ownSet.dump().rfind("\"adp_id\"")) << "one adp_id only";
}

TEST_F(BaseApiRequestTest, UnsetNullableMembersAreWrittenAsNull)
{
    Value json = Written(OwnAdvertOperation(nullptr));

    // contains is what tells a written null from a key that was left out.
    EXPECT_TRUE(json.contains("name") && json["name"].is_null()) << json.dump();
    EXPECT_TRUE(json.contains("k") && json["k"].is_null());
}

TEST_F(BaseApiRequestTest, TheLastWindowIsTakenWhenTheRequestIsSent)
{
    std::optional<std::string> window;
    // The lambda holds a reference to window, so each assignment below changes what it returns.
    // The fixture's destructor drops it.
    BaseApiRequest::GetLastWindow = [&window] { return window; };
    CheatLevelUpOperation noWindow;
    CheatLevelUpOperation emptyWindow;
    CheatLevelUpOperation namedWindow;

    noWindow.RequestObject()->PrepareToSend();
    window = "";
    emptyWindow.RequestObject()->PrepareToSend();
    window = "BankWindow";
    namedWindow.RequestObject()->PrepareToSend();

    // All three records are written after window became "BankWindow". A window looked up in Write
    // would show in each of them; PrepareToSend must have fixed it earlier. An empty name counts
    // as no window.
    EXPECT_FALSE(Written(noWindow).contains("win"));
    EXPECT_FALSE(Written(emptyWindow).contains("win"));
    EXPECT_EQ(Written(namedWindow)["win"], "BankWindow");
}

TEST_F(BaseApiRequestTest, OnlyTheBatchCarriesThePlayersKeysTheVersionAndTheWindow)
{
    BaseApiRequest::GetLastWindow = [] { return std::optional<std::string>("ShopWindow"); };
    auto first = std::make_shared<CheatGetItemOperation>(1, 1);
    auto second = std::make_shared<CheatLevelUpOperation>();
    auto third = std::make_shared<CheatGetItemOperation>(3, 9);
    // These pointers share ownership of the operation but point at its record, so the record stays
    // valid as long as the batch holds the pointer and is not deleted on its own.
    MultiRequestOperation batch({std::shared_ptr<BaseRequest>(first, first->RequestObject()),
        std::shared_ptr<BaseRequest>(second, second->RequestObject()),
        std::shared_ptr<BaseRequest>(third, third->RequestObject())});

    batch.RequestObject()->PrepareToSend();
    batch.RequestObject()->Sequence = 7;
    Value json = Written(batch);

    EXPECT_EQ(json["action"], "requests");
    EXPECT_EQ(json["seq"], 7);
    EXPECT_EQ(json["uid"], "u42");
    EXPECT_EQ(json["win"], "ShopWindow");
    ASSERT_EQ(json["requests"].size(), 3U);
    for (const auto& inner : json["requests"]) {
        // The same commands write uid, auth_key, sn and ver when sent alone; inside a batch they
        // keep only tm of those common values beside their action.
        for (const char* key : {"uid", "auth_key", "sn", "ver", "seq", "win"}) {
            EXPECT_FALSE(inner.contains(key)) << key << " in " << inner.dump();
        }
        EXPECT_EQ(inner["tm"], NOW);
    }
    EXPECT_EQ(json["requests"][2], Value::parse(R"({"action":"cheat_items","tm":1700000000,"item":3,"cnt":9})"));
}

TEST_F(BaseApiRequestTest, AnEmptyBatchStillWritesItsList)
{
    MultiRequestOperation batch({});

    // The key must hold an empty array, which is not equal to null.
    EXPECT_EQ(Written(batch)["requests"], Value::array());
}

TEST_F(BaseApiRequestTest, CommandTextsNameTheClassTheSequenceNumberAndTheAction)
{
    CheatGetItemOperation command(1, 2);
    // The sequence number lives in the record, not in the operation, though the operation's
    // ToString shows it.
    command.RequestObject()->Sequence = 12;
    MultiRequestOperation batch({});
    batch.RequestObject()->Sequence = 7;

    EXPECT_EQ(command.ToString(), "[CheatGetItemOperation] [12] [cheat_items]");
    EXPECT_EQ(batch.ToString(), "[MultiRequestOperation] [7] [requests]");
    EXPECT_EQ(command.GetRequestFile(), "api.php");
}

} // namespace
