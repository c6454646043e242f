// The development server over the wire, as a client and a test would use it:
// signatures, sessions, files, faults and the push channels.

#include "integration/DevServerFixture.h"

#include "engine/io/Compression.h"
#include "engine/io/Crypt.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace devserver_wire;
using namespace std::chrono_literals;

TEST_F(DevServerTest, StartUpAnswerPointsAtTheServerItself)
{
    const Json answer = Api({{"action", "server"}}).First();

    // Addresses and ports are compared with what the running process reports, not with fixed
    // numbers, so the test holds whichever ports the server was given.
    EXPECT_EQ(answer["server"], Server.BaseUrl());
    EXPECT_EQ(answer["crash_url"], Server.BaseUrl());
    // Comparing whole objects makes the check strict both ways: an extra key under "dev" fails
    // just as a missing host or a wrong port does.
    EXPECT_EQ(answer["msrv"]["servers"]["dev"], Json({{"host", "127.0.0.1"}, {"port", Server.TcpPort()}}));
    EXPECT_EQ(answer["msrv"]["cmd"], Json({{"subscribe", "subscribe"}, {"unsubscribe", "unsubscribe"}}));
    EXPECT_EQ(answer["wss"], Json({{"host", "127.0.0.1"}, {"port", Server.WsPort()}, {"vhost", "push"}}));
    EXPECT_EQ(answer["socket_type"], 1);
    EXPECT_GT(answer["ping_int"].get<int>(), 0);
    EXPECT_TRUE(answer["tm"].is_number_integer());
}

TEST_F(DevServerTest, RegistrationHandsOutDistinctCredentials)
{
    // Player already holds one registered account, so a single further registration gives the pair
    // to compare. Both halves must differ: a shared uid would mix up two farms, and a shared key
    // would let one player act for the other.
    const Credentials other = Register();

    EXPECT_FALSE(Player.Uid.empty());
    EXPECT_NE(other.Uid, Player.Uid);
    EXPECT_EQ(other.AuthKey.size(), 32u);
    EXPECT_NE(other.AuthKey, Player.AuthKey);
}

TEST_F(DevServerTest, InfoAnswersThePlayerRecordAndStartsASession)
{
    // Without "relogin" the request opens a session, and the answer then carries the new key
    // twice, as "fstssk" and as "ssk". The presence of "fstssk" is what the tests here use to
    // recognise a session start.
    const Json first = Api({{"action", "info"}, {"os", "test"}}).First();
    const Json& record = first["users"][Player.Uid];
    EXPECT_EQ(record["info"]["uid"], Player.Uid);
    EXPECT_EQ(record["info"]["level"], 3);
    EXPECT_EQ(record["items"]["1"], 1500);
    EXPECT_EQ(record["channels"]["frndinfo"]["name"], "ch:" + Player.Uid + ":frndinfo");
    // The ASSERT has to come before the reads below: operator[] on a const Json requires the key
    // to exist, so a missing one must end the test here.
    ASSERT_TRUE(first.contains("fstssk"));
    EXPECT_EQ(first["ssk"], first["fstssk"]);

    // With "relogin" set the running session goes on: "ssk" repeats the first key and "fstssk" is
    // absent. The third call leaves the flag out again and must get a different key.
    const Json relogin = Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First();
    EXPECT_EQ(relogin["ssk"], first["fstssk"]);
    EXPECT_FALSE(relogin.contains("fstssk"));

    const Json fresh = Api({{"action", "info"}, {"os", "test"}}).First();
    ASSERT_TRUE(fresh.contains("fstssk"));
    EXPECT_NE(fresh["fstssk"], first["fstssk"]);
}

TEST_F(DevServerTest, GetFilesSendsDataOnlyWhenTheClientCrcIsStale)
{
    // The expected checksum is worked out from the bytes on disk, so editing items.json does not
    // break the test. It also pins down that the CRC covers the file as stored, not a
    // re-serialised form of its JSON.
    const std::uint32_t itemsCrc = engine::Crc32(ReadFile(Server.DataFolder() / "static" / "items.json"));
    // A crc32 of 0 stands for a client whose copy does not match, so both existing files must come
    // with their data. The third name has no file behind it and is left out of the answer instead
    // of failing the whole request.
    const Json files = Json::array({{{"name", "items.json"}, {"crc32", 0}}, {{"name", "sett.json"}, {"crc32", 0}},
        {{"name", "no_such_file.json"}, {"crc32", 0}}});

    const Json fresh = Api({{"action", "getfiles"}, {"files", files}}).First()["files"];
    EXPECT_EQ(fresh["items.json"]["crc32"], itemsCrc);
    EXPECT_EQ(fresh["items.json"]["data"]["items"]["1"]["#id"], "Money1");
    EXPECT_TRUE(fresh["sett.json"].contains("data"));
    EXPECT_FALSE(fresh.contains("no_such_file.json"));

    // Now the client sends the checksum the server just reported. The entry still comes back with
    // its crc32, but without "data", which is how a client learns that its copy is current.
    const Json current = Api({{"action", "getfiles"}, {"files", {{{"name", "items.json"}, {"crc32", itemsCrc}}}}})
                             .First()["files"]["items.json"];
    EXPECT_FALSE(current.contains("data"));
    EXPECT_EQ(current["crc32"], itemsCrc);

    // With "split" each file found travels on an answer line of its own, in the order asked. Three
    // names give two lines here, because the unknown file produces none.
    const auto split = Api({{"action", "getfiles"}, {"files", files}, {"split", true}}).Lines();
    ASSERT_EQ(split.size(), 2u);
    EXPECT_TRUE(split[0]["files"].contains("items.json"));
    EXPECT_TRUE(split[1]["files"].contains("sett.json"));
}

TEST_F(DevServerTest, AccountDeletionNeedsItsWordAndEndsTheSession)
{
    // The key of this first session is the witness for the rest of the test: a relogin returns the
    // same key as long as the session lives.
    const Json first = Api({{"action", "info"}, {"os", "test"}}).First();
    EXPECT_EQ(Api({{"action", "unlink"}, {"confirm", ""}}).First()["success"], false);
    const Json kept = Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First();
    EXPECT_EQ(kept["ssk"], first["fstssk"]) << "a refused deletion changes nothing";

    EXPECT_EQ(Api({{"action", "unlink"}, {"confirm", "delete"}, {"lang", "en"}}).First()["success"], true);
    // A relogin normally has no "fstssk". Getting one although "relogin" was sent shows that there
    // was no session left to continue and a new one was opened.
    const Json after = Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First();
    EXPECT_TRUE(after.contains("fstssk")) << "the old session is gone";
}

TEST_F(DevServerTest, BatchAnswersEveryCommandInOrder)
{
    // The session is opened before the batch, so the "info" with "relogin" inside it continues
    // that session, and one key can be expected on the batch and on its four responses.
    Api({{"action", "info"}, {"os", "test"}});
    // The order carries the proof: "flash" stores tutor_seen and the last "info" reads it back, so
    // responses[3] shows 1 only if the commands ran one after another. The unknown command between
    // them must not stop the ones that follow.
    const Json requests = Json::array({{{"action", "online"}}, {{"action", "flash"}, {"sett", {{"tutor_seen", 1}}}},
        {{"action", "no_such_command"}}, {{"action", "info"}, {"os", "test"}, {"relogin", 1}}});

    const Json batch = Api({{"action", "requests"}, {"seq", 4}, {"requests", requests}}).First();

    const Json& responses = batch["responses"];
    ASSERT_EQ(responses.size(), 4u);
    EXPECT_FALSE(responses[0].contains("error"));
    EXPECT_FALSE(responses[1].contains("error"));
    // An unknown command earns a warning that names it, not an error. If "warn" were missing,
    // value() would give an empty string, the search would find nothing, and the check would fail
    // without throwing.
    EXPECT_NE(responses[2].value("warn", "").find("no_such_command"), std::string::npos);
    EXPECT_EQ(responses[3]["users"][Player.Uid]["flash"]["tutor_seen"], 1);
    // Each response repeats the session key of the surrounding answer, so a client may check the
    // key on either level and see the same value.
    for (const auto& response : responses) {
        EXPECT_EQ(response["ssk"], batch["ssk"]);
    }
}

// "info" without "relogin" starts a new session: run twice, the player's
// session key would change under the client that resent it.
TEST_F(DevServerTest, AResendWithTheSameSeqIsAnsweredFromTheFirstAnswer)
{
    // Both calls below send this one object, so number and content are identical. The server has
    // to recognise a resend by the two together, as the last part of the test shows.
    const Json info = {{"action", "info"}, {"os", "test"}, {"seq", 7}};
    Json first = Api(info).First();
    ASSERT_TRUE(first.contains("fstssk"));

    // The server's clock is read at each answer.
    Json again = Api(info).First();
    // "tm" is taken out of both answers because it may differ by a second. All else is compared as
    // a whole, "fstssk" included, so an "info" that had run twice would show up as a different
    // session key.
    first.erase("tm");
    again.erase("tm");
    EXPECT_EQ(again, first);
    // The number 8 has not been used yet, so this is a request of its own and not another replay.
    // It asks for the current session, which must still be the one from the first answer.
    const Json relogin = Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}, {"seq", 8}}).First();
    EXPECT_EQ(relogin["ssk"], first["fstssk"]) << "the resend started no session";

    // After a restart the client numbers from 1 again: the same number with
    // other content is a new request.
    const Json renumbered = Api({{"action", "info"}, {"os", "restarted"}, {"seq", 7}}).First();
    // Only "os" differs from the first request with number 7. A server that matched on the number
    // alone would replay the old answer, and the old session key with it.
    ASSERT_TRUE(renumbered.contains("fstssk"));
    EXPECT_NE(renumbered["fstssk"], first["fstssk"]);
}

// One request body the server has to turn down. Name becomes the last part of the test's name, so
// it must be unique in the suite and hold only letters, digits or underscores.
struct BadBody {
    const char* Name;
    std::string Body;
};

// GoogleTest finds this overload through the parameter's namespace. Without it a failing case
// would be printed as the raw bytes of the struct instead of its name.
void PrintTo(const BadBody& body, std::ostream* out)
{
    *out << body.Name;
}

// Joining the fixture with WithParamInterface gives the TEST_P both a running server and
// GetParam(), so each body is tried as a test of its own.
class DevServerSignature : public DevServerTest, public testing::WithParamInterface<BadBody> {};

TEST_P(DevServerSignature, RefusesTheRequest)
{
    // The body is posted exactly as given, since any signing step here would repair what the case
    // has spoiled. The refusal comes as a JSON "error" under HTTP status 200, so a client must
    // read the body to notice it.
    const HttpResult result = Post(Server.HttpPort(), "/api.php?rnd=3", GetParam().Body);

    ASSERT_EQ(result.Status, 200u);
    EXPECT_EQ(result.First().value("error", ""), "bad signature");
}

// One valid request text shared by the signature cases below. Because the text itself is
// acceptable, a refusal can only come from the way it is signed.
const std::string ServerRequest = R"({"action":"server"})";

INSTANTIATE_TEST_SUITE_P(Bodies, DevServerSignature,
    testing::Values(BadBody{"Empty", ""}, BadBody{"NoSignature", ServerRequest},
        BadBody{"SignatureOnly", engine::Md5Hex(DefaultSalt)},
        BadBody{"UppercaseHex", [] {
                    // A signed body is the 32 hex digits of the digest followed directly by the
                    // text. Starting from a correct one and changing only letter case shows that
                    // the digest is compared exactly, in lower case.
                    std::string body = Signed(ServerRequest);
                    // The loop stops after the 32 digest characters: going further would change
                    // the JSON as well, and the case would no longer be about the signature alone.
                    for (std::size_t i = 0; i < 32; ++i) {
                        // The cast to unsigned char is needed because toupper is undefined for
                        // negative char values. Digits pass through unchanged; 'a' to 'f' become
                        // 'A' to 'F'.
                        body[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(body[i])));
                    }
                    return body;
                }()},
        BadBody{"AnotherSalt", Signed(ServerRequest, "othersalt0000000000")},
        BadBody{"TextChangedAfterSigning", engine::Md5Hex(ServerRequest + DefaultSalt) + R"({"action":"info"})"},
        BadBody{"SeparatorAfterSignature", engine::Md5Hex(ServerRequest + DefaultSalt) + " " + ServerRequest}),
    [](const testing::TestParamInfo<BadBody>& info) { return std::string(info.param.Name); });

TEST_F(DevServerTest, RefusesSignedTextThatIsNoObject)
{
    // These texts are signed correctly, so they pass the signature check and reach the parser.
    // They are a valid array, an object cut off after its key, and an array nested 100 deep; all
    // three get the same message, because only an object counts as a request.
    for (const std::string& text : std::vector<std::string>{"[1,2]", "{\"action\":", std::string(100, '[') + std::string(100, ']')}) {
        const HttpResult result = Post(Server.HttpPort(), "/api.php", Signed(text));
        EXPECT_EQ(result.First().value("error", ""), "the request is not a JSON object") << text;
    }
}

TEST_F(DevServerTest, RefusesUnknownCallers)
{
    // Each pair has one good half: a real uid with a key that is not its own, then a uid nobody
    // registered with a key that does exist. Neither half may be enough alone.
    const Credentials wrongKey{Player.Uid, std::string(32, '0')};
    const Credentials unknown{"999999999", Player.AuthKey};

    for (const auto& who : {wrongKey, unknown}) {
        EXPECT_FALSE(Api({{"action", "info"}}, who).First().value("error", "").empty());
        // The batch is empty on purpose. With no command inside that could fail, the error must
        // come from checking the caller of the batch itself.
        EXPECT_FALSE(Api({{"action", "requests"}, {"requests", Json::array()}}, who).First().value("error", "").empty());
    }
}

TEST_F(DevServerTest, AnswersTheLoginFamily)
{
    // These endpoints take the caller's credentials inside the request, as muid and mauth_key or
    // as uid and auth_key, so the helper adds none and only signs and posts what it is given.
    const auto login = [&](const std::string& file, const Json& request) {
        return Post(Server.HttpPort(), "/" + file, SignedJson(request)).First();
    };

    const Json user = login("auth.php", {{"sn", "dev"}, {"muid", Player.Uid}, {"mauth_key", Player.AuthKey}})["user"];
    EXPECT_EQ(user["uid"], Player.Uid);
    EXPECT_EQ(user["auth_key"], Player.AuthKey);
    EXPECT_EQ(user["level"], 3);
    EXPECT_FALSE(login("auth.php", {{"muid", Player.Uid}, {"mauth_key", "wrong"}}).value("error", "").empty());

    // Asking about an outside account that no farm is linked to gives back the caller's own uid
    // and key, so the client stays on its present farm. The next test follows the same lookup once
    // a link exists.
    const Json linked = login(
        "auth.php", {{"info", 1}, {"nsn", "gsi"}, {"nuid", "token"}, {"uid", Player.Uid}, {"auth_key", Player.AuthKey}});
    EXPECT_EQ(linked["uid"], Player.Uid) << "an account not linked yet answers the asking farm";
    EXPECT_EQ(linked["akey"], Player.AuthKey);

    EXPECT_EQ(login("get_profile.php", {{"muid", Player.Uid}, {"mauth_key", Player.AuthKey}})["uid"], Player.Uid);

    // Other answers carry the server's clock in "tm". This one must not, because the client takes
    // the line as the model table itself and an added key would look like one more entry.
    const Json model = login("get_model.php", {{"file", "levels.json"}, {"model_grp", 1}});
    EXPECT_EQ(model["1"]["exp"], 40);
    EXPECT_FALSE(model.contains("tm")) << "the answer line is the model file itself";

    // The code was never issued by this server. The answer must then hold neither uid nor key, or
    // any made-up code would open somebody's farm.
    const Json code = login("authpkey.php", {{"uid", Player.Uid}, {"auth_key", Player.AuthKey}, {"pkey", "ABCD"}});
    EXPECT_FALSE(code.contains("uid"));
    EXPECT_FALSE(code.contains("akey"));
}

TEST_F(DevServerTest, LinksAnAccountToAFarmAndCarriesAFarmByCode)
{
    const auto login = [&](const std::string& file, const Json& request) {
        return Post(Server.HttpPort(), "/" + file, SignedJson(request)).First();
    };
    // The token is the same "acc-1" in each lookup; only the network and the name of the member
    // that carries it change. Differences between the answers therefore come from the network or
    // from the caller.
    const auto lookup = [&](const Credentials& who, const std::string& nsn, const std::string& member) {
        return login("auth.php", {{"info", 1}, {"nsn", nsn}, {member, "acc-1"}, {"uid", who.Uid}, {"auth_key", who.AuthKey}});
    };
    const Credentials other = Register();

    EXPECT_FALSE(login("auth.php", {{"nsn", "gsi"}, {"uid", Player.Uid}, {"auth_key", Player.AuthKey}}).contains("uid"))
        << "no token";
    EXPECT_FALSE(lookup({Player.Uid, std::string(32, '0')}, "gsi", "nuid").contains("uid")) << "bad credentials";
    // "changeuid" links the account named by an earlier lookup. The two lookups above were
    // refused, so they must have left nothing behind that could be linked now.
    EXPECT_FALSE(Api({{"action", "changeuid"}, {"old_uid", Player.Uid}, {"nsn", "gsi"}}).First().value("error", "").empty())
        << "nothing was looked up";

    // The accepted lookup is what the following "changeuid" calls refer to. It belongs to the farm
    // that made it: the other farm is refused first, and that refusal must not use the lookup up,
    // since Player's own call still has to succeed.
    EXPECT_EQ(lookup(Player, "gsi", "nuid")["uid"], Player.Uid);
    EXPECT_FALSE(Api({{"action", "changeuid"}, {"old_uid", Player.Uid}, {"nsn", "gsi"}}, other).First().value("error", "").empty())
        << "another farm may not link the lookup";
    EXPECT_TRUE(Api({{"action", "changeuid"}, {"old_uid", Player.Uid}, {"nsn", "gsi"}}).First().value("success", false));

    // The other farm asks about the account now linked to Player and receives Player's uid and key
    // instead of its own. That is how a second device switches over to the linked farm.
    const Json linked = lookup(other, "gsi", "nuid");
    EXPECT_EQ(linked["uid"], Player.Uid) << "the linked account answers its farm";
    EXPECT_EQ(linked["akey"], Player.AuthKey);
    EXPECT_EQ(linked["level"], 3);
    EXPECT_EQ(lookup(other, "gpg", "gpg_id")["uid"], other.Uid) << "the same token of another network is another account";

    // A transfer code goes the opposite way to a link: the owner has it issued, another farm
    // presents it with its own credentials, and the answer names the owner. The "sn" given when
    // the code was issued comes back with it.
    const Json issued = Api({{"action", "infokeyprofile"}, {"sn", "ok"}}).First();
    const Json& code = issued["users"][Player.Uid]["pkey"];
    // The code must be a string before it is put into the next request; otherwise the exchange
    // below would fail for a reason that has nothing to do with codes.
    ASSERT_TRUE(code["key"].is_string());
    EXPECT_GT(code["ttl"].get<std::int64_t>(), 0);
    const Json owner = login("authpkey.php", {{"uid", other.Uid}, {"auth_key", other.AuthKey}, {"pkey", code["key"]}});
    EXPECT_EQ(owner["uid"], Player.Uid);
    EXPECT_EQ(owner["akey"], Player.AuthKey);
    EXPECT_EQ(owner["sn"], "ok");
}

TEST_F(DevServerTest, StoresUploadedLogsUnderNamesOfItsOwn)
{
    const std::string text = "[QueryManager] a log line\nanother line\n";
    const auto logs = Server.DataFolder() / "logs";

    // "%2F" is an encoded slash, so the name reads "../../escaped". Taken from the logs folder,
    // that path would end beside the data folder, which is where the test looks for it below. The
    // stored name must come from the script's name and a number instead.
    const HttpResult upload =
        Post(Server.HttpPort(), "/gamelog.php?uid=1&sn=dev&ver=1&name=..%2F..%2Fescaped&rnd=2", engine::GzipCompress(text));
    EXPECT_FALSE(upload.First().contains("error"));
    EXPECT_EQ(ReadFile(logs / "gamelog-1.log"), text);
    // The number is counted for each kind of log: the crash log is also number 1 although a game
    // log was stored before it.
    Post(Server.HttpPort(), "/crash_log.php?rnd=2", engine::GzipCompress("crash"));
    EXPECT_EQ(ReadFile(logs / "crash_log-1.log"), "crash");
    EXPECT_FALSE(std::filesystem::exists(Server.DataFolder().parent_path() / "escaped"));

    // An upload that is not gzip data is answered with an error, not stored as it came.
    EXPECT_FALSE(Post(Server.HttpPort(), "/gamelog.php", "plain text").First().value("error", "").empty());
}

// One fault with the switches that turn it on and the check of the answer it spoils. Check also
// receives the answer from before the fault, so it can tell which parts were changed and which
// were left alone.
struct FaultCase {
    const char* Name;
    Json Switches;
    std::function<void(const HttpResult& result, const Json& normal)> Check;
};

void PrintTo(const FaultCase& fault, std::ostream* out)
{
    *out << fault.Name;
}

class DevServerFault : public DevServerTest, public testing::WithParamInterface<FaultCase> {};

// Each fault spoils exactly the next answer; the one after it is normal again.
TEST_P(DevServerFault, SpoilsTheNextAnswerOnly)
{
    // "relogin" keeps all calls of the test in one session. Without it each "info" would bring a
    // new key, and the comparisons of "ssk" could not tell a fault from a normal session start.
    const Json info = {{"action", "info"}, {"os", "test"}, {"relogin", 1}};
    const Json normal = Api(info).First();
    // If the switches were refused, the next answer would be a normal one and its failed checks
    // would mislead, so the test stops here instead.
    ASSERT_EQ(Control("fault", GetParam().Switches).Status, 200u);

    GetParam().Check(Api(info), normal);

    const HttpResult after = Api(info);
    EXPECT_EQ(after.Status, 200u);
    EXPECT_EQ(after.First()["ssk"], normal["ssk"]);
    // "fv" appears when a required version is set. Its absence here shows that this fault, too,
    // was dropped after one answer.
    EXPECT_FALSE(after.First().contains("fv"));
}

INSTANTIATE_TEST_SUITE_P(Switches, DevServerFault,
    testing::Values(
        FaultCase{"Status500", {{"status", 500}},
            [](const HttpResult& result, const Json&) {
                EXPECT_EQ(result.Status, 500u);
                // A discarded value is what the JSON library yields for text it could not parse
                // without throwing, so this says that the error page carries no JSON answer.
                EXPECT_TRUE(result.First().is_discarded());
            }},
        FaultCase{"Drop", {{"drop", true}}, [](const HttpResult& result, const Json&) { EXPECT_FALSE(result.Answered); }},
        FaultCase{"Malformed", {{"malformed", true}},
            [](const HttpResult& result, const Json&) {
                EXPECT_EQ(result.Status, 200u);
                // An ASSERT inside the lambda leaves only the lambda. The test body goes on and
                // still checks that the answer after the fault is normal.
                ASSERT_EQ(result.Lines().size(), 1u);
                EXPECT_TRUE(result.First().is_discarded());
            }},
        FaultCase{"WrongSessionKey", {{"wrongSessionKey", true}},
            [](const HttpResult& result, const Json& normal) {
                // The key changes without "fstssk", so to a client this looks like a session taken
                // over elsewhere, not like a new session of its own.
                EXPECT_NE(result.First()["ssk"], normal["ssk"]);
                EXPECT_FALSE(result.First().contains("fstssk"));
            }},
        FaultCase{"RequiredVersion", {{"requiredVersion", "9.9.9"}},
            [](const HttpResult& result, const Json&) { EXPECT_EQ(result.First()["fv"], "9.9.9"); }},
        FaultCase{"Delay", {{"delayMs", 300}},
            [](const HttpResult& result, const Json& normal) {
                // Only the lower bound is checked: a busy machine may take longer than 300 ms, but
                // never less if the delay was applied. The answer itself must be unspoiled.
                EXPECT_GE(result.Elapsed, 300ms);
                EXPECT_EQ(result.First()["ssk"], normal["ssk"]);
            }}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.Name); });

TEST_F(DevServerTest, StickyFaultsLastUntilCleared)
{
    // Two failing answers in a row are needed to tell "sticky" from an ordinary fault, which would
    // have been spent on the first. Sending an empty set of switches is the way to clear it.
    ASSERT_EQ(Control("fault", {{"status", 503}, {"sticky", true}}).Status, 200u);
    EXPECT_EQ(Api({{"action", "server"}}).Status, 503u);
    EXPECT_EQ(Api({{"action", "server"}}).Status, 503u);

    ASSERT_EQ(Control("fault", Json::object()).Status, 200u);
    EXPECT_EQ(Api({{"action", "server"}}).Status, 200u);
}

// The announcement of a switch between maps is taken as it stands: it asks for
// nothing, and an unknown command's warning would hide a real one in the log.
TEST_F(DevServerTest, AMapSwitchIsTakenWithoutAWarning)
{
    const Json answer = Api({{"action", "change_area"}, {"from_area", "1"}, {"to_area", "1"}, {"to_uid", "9001"}}).First();
    EXPECT_FALSE(answer.contains("warn")) << answer.dump();
    EXPECT_FALSE(answer.contains("error")) << answer.dump();
}

TEST_F(DevServerTest, FaultVersionReachesEveryBatchedAnswer)
{
    // The version must stand on the batch and on each response in it, even on that of an unknown
    // command, so a client that reads only one level still sees it.
    Control("fault", {{"requiredVersion", "9.9.9"}});
    const Json batch =
        Api({{"action", "requests"}, {"requests", Json::array({{{"action", "online"}}, {{"action", "nope"}}})}}).First();

    EXPECT_EQ(batch["fv"], "9.9.9");
    for (const auto& response : batch["responses"]) {
        EXPECT_EQ(response["fv"], "9.9.9");
    }
}

// The keys go out once, on the next player's answer, not on "server".
TEST_F(DevServerTest, NextAnswerKeysReachOnlyTheNextPlayersAnswer)
{
    // The keys must be wrapped in "keys"; given at the top level they are refused with 400.
    // Nothing may be left waiting from this attempt.
    EXPECT_EQ(Control("next_answer", {{"show_adv", 1}}).Status, 400u);
    ASSERT_EQ(Control("next_answer", {{"keys", {{"show_adv", {{"tp", "int"}}}, {"events", {{"a", 1}}}}}}).Status, 200u);

    // The "server" answer passes without taking the keys. The batch that follows gets them on its
    // outer object, and the single "online" after it finds them gone.
    EXPECT_FALSE(Api({{"action", "server"}}).First().contains("show_adv"));
    const Json batch = Api({{"action", "requests"}, {"requests", Json::array({{{"action", "online"}}})}}).First();
    EXPECT_EQ(batch["show_adv"]["tp"], "int");
    EXPECT_EQ(batch["events"]["a"], 1);
    EXPECT_FALSE(Api({{"action", "online"}}).First().contains("events"));
}

// Asked for, the keys go on the batch's first answer, which the client applies.
TEST_F(DevServerTest, NextAnswerKeysCanRideOnTheFirstAnswerOfABatch)
{
    // "in_response" takes a boolean or, as the next test shows, the name of a command. The number
    // 1 is neither and is refused, not read as true.
    EXPECT_EQ(Control("next_answer", {{"keys", {{"show_adv", 1}}}, {"in_response", 1}}).Status, 400u);
    ASSERT_EQ(Control("next_answer", {{"keys", {{"show_adv", {{"id", 3}}}}}, {"in_response", true}}).Status, 200u);
    const Json batch = Api({{"action", "requests"}, {"requests", Json::array({{{"action", "online"}}})}}).First();
    EXPECT_FALSE(batch.contains("show_adv"));
    EXPECT_EQ(batch["responses"][0]["show_adv"]["id"], 3);
}

TEST_F(DevServerTest, NextAnswerKeysNamingACommandWaitForItsOwnAnswer)
{
    ASSERT_EQ(Control("next_answer", {{"keys", {{"dogs", {{"dogs", 5}}}}}, {"in_response", "online"}}).Status, 200u);
    EXPECT_FALSE(Api({{"action", "server"}}).First().contains("dogs")) << "not the command waited for";

    // "online" is put second on purpose: keys that simply went to the first response would land on
    // "server" and fail both checks below.
    const Json batch = Api({{"action", "requests"},
        {"requests", Json::array({{{"action", "server"}}, {{"action", "online"}}})}}).First();
    EXPECT_FALSE(batch["responses"][0].contains("dogs"));
    EXPECT_EQ(batch["responses"][1]["dogs"]["dogs"], 5);
    EXPECT_FALSE(Api({{"action", "online"}}).First().contains("dogs")) << "handed out once";
}

TEST_F(DevServerTest, NextAnswerKeysAreMergedOverTheAnswersOwn)
{
    // The object is built with operator[] because the uid is known only at run time. It reaches
    // into "users", where the answer has sections of its own, so a merge that replaced whole
    // top-level keys would lose the player's "info".
    Json keys = Json::object();
    keys["users"][Player.Uid]["dogs"]["dogs"] = 5;
    ASSERT_EQ(Control("next_answer", {{"keys", keys}, {"in_response", "info"}}).Status, 200u);
    const Json answer = Api({{"action", "info"}, {"os", "test"}}).First();
    // Reading with defaults turns a missing level into a plain mismatch, 0 against 5, instead of
    // an access to a key that does not exist.
    const Json user = answer.value("users", Json::object()).value(Player.Uid, Json::object());
    EXPECT_EQ(user.value("dogs", Json::object()).value("dogs", 0), 5);
    EXPECT_TRUE(user.contains("info")) << "the answer's own sections stay beside the added one";
}

TEST_F(DevServerTest, RefusesFaultSwitchesItDoesNotKnow)
{
    // Each set has a single mistake: a misspelt name, a status that is no usable HTTP code, a
    // negative delay, a number where a boolean belongs and a number where a string belongs. A typo
    // in a test's switches is thus reported instead of leaving the fault silently off.
    for (const Json& switches : {Json{{"dorp", true}}, Json{{"status", 42}}, Json{{"delayMs", -1}},
             Json{{"drop", 1}}, Json{{"requiredVersion", 9}}}) {
        EXPECT_EQ(Control("fault", switches).Status, 400u) << switches.dump();
    }
    EXPECT_EQ(Post(Server.HttpPort(), "/devserver/fault", "not json").Status, 400u);
    EXPECT_EQ(Api({{"action", "server"}}).Status, 200u) << "a refused set leaves no fault behind";
}

TEST_F(DevServerTest, TcpPushChannelFramesPushesToSubscribers)
{
    PushClient client(Server.TcpPort());
    client.Send("ping\n");
    EXPECT_EQ(client.ReadFrame(), "pong");

    const std::string channel = "ch:" + Player.Uid + ":frndinfo";
    // Lines on one connection are handled in order, so the pong tells that the subscriptions
    // before it are in place. Pushing without waiting for it would race with the server's reading.
    client.Send("subscribe " + channel + "\r\n");
    client.Send("subscribe " + channel + "\r\n");
    client.Send("ping\n"); // answered after both lines, so both have been read
    ASSERT_EQ(client.ReadFrame(), "pong");

    // The note is three characters long but five bytes in UTF-8. A frame length counted in
    // characters would come out short and the text read back would not match.
    const Json payload = {{"users", {{Player.Uid, {{"items", {{"1", 1600}}}}}}}, {"note", "\xc3\xa9t\xc3\xa9"}};
    EXPECT_EQ(Push(channel, payload), 1u) << "a repeated subscribe keeps one subscription";
    EXPECT_EQ(client.ReadFrame(), payload.dump());

    // The ping serves again as a barrier: once it is answered the unsubscribe has been read, and a
    // push must reach nobody.
    client.Send("unsubscribe " + channel + "\r\n");
    client.Send("ping\n");
    ASSERT_EQ(client.ReadFrame(), "pong");
    EXPECT_EQ(Push(channel, payload), 0u);
}

TEST_F(DevServerTest, WebSocketPoolReceivesPushesToItsChannels)
{
    // One socket listens on both channels listed in "id". Push returns how many listeners it
    // reached, so a and b each give 1 while the unlisted c gives 0.
    WebSocketClient pool(Server.WsPort(), "/push/msub?id=ch:a,ch:b");
    ASSERT_TRUE(pool.IsOpen());

    // A payload handed over as text arrives as that text, without being quoted again as a JSON
    // string; the one given as an object arrives serialised.
    EXPECT_EQ(Push("ch:b", "{\"tm\":1}"), 1u);
    EXPECT_EQ(pool.ReadMessage(), "{\"tm\":1}");
    EXPECT_EQ(Push("ch:a", {{"tm", 2}}), 1u);
    EXPECT_EQ(pool.ReadMessage(), "{\"tm\":2}");
    EXPECT_EQ(Push("ch:c", {{"tm", 3}}), 0u);

    // The handshake is refused for a path outside "/push/", and also when no channel list is
    // given, because such a socket could never receive anything.
    EXPECT_FALSE(WebSocketClient(Server.WsPort(), "/other/msub?id=ch:a").IsOpen());
    EXPECT_FALSE(WebSocketClient(Server.WsPort(), "/push/msub").IsOpen());
}

TEST_F(DevServerTest, ControlEndpointsTakeOnlyWhatTheyKnow)
{
    // Each call is wrong in one way: a push without its channel, one without its payload, then an
    // unknown control name and an unknown script. The script's body is signed correctly, so its
    // 404 is about the path alone.
    EXPECT_EQ(Control("push", {{"payload", 1}}).Status, 400u);
    EXPECT_EQ(Control("push", {{"channel", "ch:x"}}).Status, 400u);
    EXPECT_EQ(Control("no_such_endpoint", Json::object()).Status, 404u);
    EXPECT_EQ(Post(Server.HttpPort(), "/no_such_file.php", Signed(ServerRequest)).Status, 404u);

    EXPECT_EQ(Get(Server.HttpPort(), "/api.php").Status, 405u);
}

// Whatever arrives, the server answers what it can and goes on serving.
TEST_F(DevServerTest, SurvivesHostileInput)
{
    EXPECT_NE(RawExchange(Server.HttpPort(), "NOT HTTP AT ALL\r\n\r\n").find(" 400 "), std::string::npos);
    // The header announces about a terabyte while two bytes follow. The refusal has to come from
    // the header alone, since waiting for the rest would never end.
    EXPECT_NE(RawExchange(Server.HttpPort(),
                  "POST /api.php HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999999\r\n\r\n{}")
                  .find(" 413 "),
        std::string::npos);
    // The client is a temporary that ends with this statement, so the promised 100 bytes never
    // arrive. There is no answer to read; the requests further down show that the server got over
    // it.
    PushClient(Server.HttpPort()).Send("POST /api.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"trunc");
    // Nesting this deep could exhaust the stack of a parser that calls itself for each level. It
    // must get the same plain refusal as a short array.
    EXPECT_EQ(Post(Server.HttpPort(), "/api.php", Signed(std::string(100000, '[') + std::string(100000, ']')))
                  .First()
                  .value("error", ""),
        "the request is not a JSON object");
    // Bad entries inside a list are passed over and the answer keeps its shape, while a "files"
    // that is no list at all is an error. A batch is equally patient with odd entries.
    const Json wrongTypes = {{"action", "getfiles"}, {"files", {{{"name", 5}, {"crc32", "x"}}, 7}}};
    EXPECT_TRUE(Api(wrongTypes).First().contains("files"));
    EXPECT_FALSE(Api({{"action", "getfiles"}, {"files", "items.json"}}).First().value("error", "").empty());
    EXPECT_FALSE(Api({{"action", "requests"}, {"requests", {1, "x", {{"action", 3}}}}}).First().contains("error"));
    EXPECT_TRUE(Api({{"action", 5}}).First().contains("warn"));

    PushClient longLine(Server.TcpPort());
    // Ten thousand characters without a line end: the server must give up and close the connection
    // instead of collecting a command that never finishes.
    longLine.Send(std::string(10000, 'a'));
    EXPECT_TRUE(longLine.WaitForClose());
    PushClient truncated(Server.TcpPort());
    truncated.Send("subscr");

    // The closing check covers both sides of the server, since a push channel could hang while
    // HTTP still answers.
    EXPECT_EQ(Api({{"action", "server"}}).Status, 200u);
    PushClient after(Server.TcpPort());
    after.Send("ping\n");
    EXPECT_EQ(after.ReadFrame(), "pong");
}

TEST_F(DevServerTest, KeepsPlayersAcrossRestartsWithoutTheirKeys)
{
    Api({{"action", "flash"}, {"sett", {{"music", 0}}}});
    ASSERT_EQ(Server.Stop(), 0) << "SIGTERM ends the server cleanly";

    const std::string saved = ReadFile(Server.DataFolder() / "players.json");
    // The saved file must name the player, or nothing would survive the restart, but it must not
    // contain the key as readable text.
    EXPECT_NE(saved.find(Player.Uid), std::string::npos);
    EXPECT_EQ(saved.find(Player.AuthKey), std::string::npos);

    Server.Start(WithDefaultSalt);
    // The call uses the credentials from before the restart. The stored setting coming back shows
    // that the key is still accepted, although the file does not hold it in plain form.
    const Json info = Api({{"action", "info"}, {"os", "test"}}).First();
    EXPECT_EQ(info["users"][Player.Uid]["flash"]["music"], 0);
    // Uids handed out after the restart must not begin again at one already taken, or a new player
    // would land on an old farm.
    EXPECT_NE(Register().Uid, Player.Uid);
}

TEST(DevServerSalt, ComesFromTheFlagThenTheEnvironmentThenTheDefault)
{
    // The flags and environment one server is started with, and the only salt it should then
    // accept.
    struct Case {
        DevServerProcess::Options Options;
        std::string AcceptedSalt;
    };
    // The last case sets both sources at once: the flag's salt must be accepted, and the
    // environment's must be refused although it is present.
    const std::vector<Case> cases = {
        {WithDefaultSalt, DefaultSalt},
        {{{}, {{"FARM_SIGNING_SALT", "envsalt000000000001"}}}, "envsalt000000000001"},
        {{{"--salt", "flagsalt00000000001"}, {{"FARM_SIGNING_SALT", "envsalt000000000001"}}}, "flagsalt00000000001"},
    };
    for (const auto& [options, accepted] : cases) {
        // The salt is given at start, so each case needs a process of its own.
        DevServerProcess server;
        server.Start(options);
        const std::string body = R"({"action":"server"})";
        EXPECT_FALSE(Post(server.HttpPort(), "/api.php", Signed(body, accepted)).First().contains("error")) << accepted;
        // The accepted salt is skipped, so the first case tries only the environment's, the second
        // only the default, and the third both. This shows that a lower-ranked salt is replaced,
        // not accepted alongside.
        for (const std::string& other : {std::string(DefaultSalt), std::string("envsalt000000000001")}) {
            if (other != accepted) {
                EXPECT_EQ(Post(server.HttpPort(), "/api.php", Signed(body, other)).First().value("error", ""),
                    "bad signature")
                    << accepted;
            }
        }
    }
}

TEST(DevServerStart, FailsClearlyWithoutItsData)
{
    DevServerProcess server;
    // The data folder is there before Start(), so the file can be taken away in time. A start
    // without it has to surface as an exception rather than as a server that answers with no
    // player.
    std::filesystem::remove(server.DataFolder() / "player.json");
    EXPECT_THROW(server.Start(), std::runtime_error);
}

} // namespace
