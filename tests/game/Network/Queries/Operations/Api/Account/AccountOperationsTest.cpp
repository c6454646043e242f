/*
 * Checks account requests at three depths: the exact JSON text a command writes, the record read
 * from an answer, and a full exchange with the scripted server. The table rows go through the
 * shared command envelope. GetOKUserInfoOperation has tests of its own because it writes no
 * action, time or version and posts to a separate file. Its last test also watches the log, since
 * the request and the answer both carry credentials.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"
#include "game/Network/Queries/QueryManagerFixture.h"

#include "Network/Queries/Operations/Api/Account/DeleteProfileOperation.h"
#include "Network/Queries/Operations/Api/Account/GetMobileCodeOperation.h"
#include "Network/Queries/Operations/Api/Account/GetOKUserInfoOperation.h"
#include "Network/Queries/Operations/Api/Account/SettingsSendNotifyOperation.h"

#include "engine/io/DeviceInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Json = engine::json::Value;

// Gives the key with its leading comma, so a row can append it straight to its other keys. The
// value depends on the device running the test, so it is read here instead of being written out;
// dump() adds the quotes and any escapes.
std::string ModelKey() { return R"(,"model":)" + Json(engine::DeviceInfo::DeviceModel()).dump(); }

using AccountCommandsTest = CommandTableTest;

TEST_P(AccountCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// An empty key text means the object closes right after "ver". The two hours are joined as given,
// without padding: "22" and "8" become "22:8". Without an advertising id the key is left out, not
// written as null, while the model is still sent.
INSTANTIATE_TEST_SUITE_P(Account, AccountCommandsTest,
    ::testing::Values(
        CommandCase{"MobileCode", "infokeyprofile", [] { return std::make_shared<GetMobileCodeOperation>(); }, ""},
        CommandCase{"QuietTimeIsBeginColonEnd", "setnotif",
            [] { return std::make_shared<SettingsSendNotifyOperation>("1,0,1", "22", "8"); },
            R"("notif":"1,0,1","notif_tm":"22:8")"},
        CommandCase{"DeleteProfileAddsTheDeviceModel", "unlink",
            [] { return std::make_shared<DeleteProfileOperation>("DELETE", "ru", "ad-1"); },
            R"("confirm":"DELETE","lang":"ru","advertising_id":"ad-1")" + ModelKey()},
        CommandCase{"DeleteProfileWithoutAdvertisingId", "unlink",
            [] { return std::make_shared<DeleteProfileOperation>("DELETE", "ru", std::nullopt); },
            R"("confirm":"DELETE","lang":"ru")" + ModelKey()}),
    CaseName);

// One answer has only "success" and the other only "error", so the second also shows that a
// missing "success" reads as false. The casts are unchecked and rely on this operation producing a
// DeleteProfileResponse.
TEST(DeleteProfileOperationTest, TheAnswerSaysWhetherTheProfileWasDeleted)
{
    DeleteProfileOperation operation("DELETE", "ru", std::nullopt);
    auto deleted = std::static_pointer_cast<DeleteProfileResponse>(operation.ReadResponse(R"({"success":true})"));
    EXPECT_TRUE(deleted->success);
    auto refused = std::static_pointer_cast<DeleteProfileResponse>(operation.ReadResponse(R"({"error":"no"})"));
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->Error, "no");
}

using GetOKUserInfoOperationTest = EnvelopeFixture;

TEST_F(GetOKUserInfoOperationTest, SendsOnlyThePlayersCredentialsAndTheCode)
{
    GetOKUserInfoOperation operation("CODE-77");
    EXPECT_EQ(operation.GetRequestFile(), "authpkey.php");
    EXPECT_EQ(engine::json::ToText(operation.RequestObject()->Write()),
        R"({"uid":"u42","auth_key":"secret-auth","pkey":"CODE-77"})");

    // Once the register data is gone, both credential keys disappear from the text instead of
    // being written empty or null, and only the code remains.
    Game::User->RegisterData.reset();
    EXPECT_EQ(engine::json::ToText(GetOKUserInfoOperation("CODE-77").RequestObject()->Write()), R"({"pkey":"CODE-77"})");
}

TEST_F(GetOKUserInfoOperationTest, AWrongCodeIsAnAnswerWithoutTheAccount)
{
    GetOKUserInfoOperation operation("CODE-77");
    auto found = std::static_pointer_cast<GetOKUserInfoResponse>(
        operation.ReadResponse(R"({"uid":"u900","akey":"other-key","sn":"ok"})"));
    EXPECT_EQ(found->uid, "u900");
    EXPECT_EQ(found->akey, "other-key");
    EXPECT_EQ(found->sn, "ok");
    auto wrong = std::static_pointer_cast<GetOKUserInfoResponse>(operation.ReadResponse("{}"));
    // The fields are optional, so a caller tells a wrong code by the absent uid and key; no error
    // is raised for it.
    EXPECT_FALSE(wrong->uid.has_value());
    EXPECT_FALSE(wrong->akey.has_value());
}

class GetOKUserInfoSendingTest : public QueryManagerFixture {};

TEST_F(GetOKUserInfoSendingTest, PostsToItsOwnFileWithoutCommonKeysAndLogsNoCredential)
{
    // Opened before the request is made, so the lines logged while sending and while reading the
    // answer are both searched.
    LogRecord log;
    _server.Push({200, R"({"uid":"u900","akey":"other-key","sn":"ok"})"});
    std::shared_ptr<GetOKUserInfoResponse> answer;
    Manager()
        .RequestPromise(std::make_shared<GetOKUserInfoOperation>("CODE-77"), false)
        .Then([&](const std::shared_ptr<GetOKUserInfoResponse>& record) { answer = record; });
    // Stops the test if no answer comes, because the record is dereferenced further down.
    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));

    auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // Compares only the path. If the target has no '?', find() returns npos and substr() keeps the
    // whole target.
    EXPECT_EQ(requests[0].Target.substr(0, requests[0].Target.find('?')), "/authpkey.php");
    EXPECT_EQ(SentJson(requests[0]), Json::parse(R"({"uid":"u42","auth_key":"secret-auth","pkey":"CODE-77"})"));
    EXPECT_EQ(answer->akey, "other-key");
    // Searches the lines of every level for the code sent, the key received and the player's own
    // key. A failure prints the line that held one of them.
    for (const auto& [level, text] : log.Lines()) {
        for (const char* secret : {"CODE-77", "other-key", "secret-auth"}) {
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
        }
    }
}

} // namespace
