// The development server over the wire, as a client and a test would use it:
// plain Beast clients for HTTP and WebSocket, a raw socket for the TCP push
// channel.

#include "integration/DevServerProcess.h"

#include "engine/io/Compression.h"
#include "engine/io/Crypt.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr const char* DefaultSalt = "farmdevsalt20261226";

std::string Signed(const std::string& json, const std::string& salt = DefaultSalt)
{
    return engine::Md5Hex(json + salt) + json;
}

std::string SignedJson(const Json& request)
{
    return Signed(request.dump());
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct HttpResult {
    bool Answered = false; // false when the connection ended without a response
    unsigned Status = 0;
    std::string Body;
    std::chrono::milliseconds Elapsed{0};

    // Each non-empty line parsed; a line that is not JSON becomes a discarded value.
    std::vector<Json> Lines() const
    {
        std::vector<Json> lines;
        std::size_t start = 0;
        while (start < Body.size()) {
            const auto end = Body.find('\n', start);
            const auto line = Body.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!line.empty()) {
                lines.push_back(Json::parse(line, nullptr, false));
            }
            start = end == std::string::npos ? Body.size() : end + 1;
        }
        return lines;
    }

    Json First() const
    {
        const auto lines = Lines();
        return lines.empty() ? Json() : lines.front();
    }
};

HttpResult Send(std::uint16_t port, http::request<http::string_body> request)
{
    asio::io_context io;
    beast::tcp_stream stream(io);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(64 * 1024 * 1024);
    HttpResult result;
    request.set(http::field::host, "127.0.0.1");
    request.prepare_payload();
    const auto started = std::chrono::steady_clock::now();
    stream.expires_after(20s);
    stream.async_connect(tcp::endpoint(asio::ip::address_v4::loopback(), port), [&](beast::error_code error) {
        if (error) {
            return;
        }
        http::async_write(stream, request, [&](beast::error_code writeError, std::size_t) {
            if (writeError) {
                return;
            }
            http::async_read(stream, buffer, parser, [&](beast::error_code readError, std::size_t) {
                if (!readError) {
                    result.Answered = true;
                    result.Status = parser.get().result_int();
                    result.Body = parser.get().body();
                }
            });
        });
    });
    io.run();
    result.Elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    return result;
}

HttpResult Post(std::uint16_t port, const std::string& target, const std::string& body)
{
    http::request<http::string_body> request{http::verb::post, target, 11};
    request.set(http::field::content_type, "application/json");
    request.body() = body;
    return Send(port, std::move(request));
}

// Writes raw bytes and reads whatever comes back until the server closes.
std::string RawExchange(std::uint16_t port, const std::string& bytes)
{
    asio::io_context io;
    beast::tcp_stream stream(io);
    std::string answer;
    std::array<char, 4096> chunk{};
    std::function<void()> readMore = [&] {
        stream.async_read_some(asio::buffer(chunk), [&](beast::error_code error, std::size_t length) {
            answer.append(chunk.data(), length);
            if (!error) {
                readMore();
            }
        });
    };
    stream.expires_after(20s);
    stream.async_connect(tcp::endpoint(asio::ip::address_v4::loopback(), port), [&](beast::error_code error) {
        if (!error) {
            asio::async_write(stream, asio::buffer(bytes), [&](beast::error_code, std::size_t) { readMore(); });
        }
    });
    io.run();
    return answer;
}

// The client side of the TCP push channel.
class PushClient {
public:
    explicit PushClient(std::uint16_t port)
        : _socket(_io)
    {
        _socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
    }

    void Send(const std::string& bytes) { asio::write(_socket, asio::buffer(bytes)); }

    // The body of the next frame, or nothing on time-out or close.
    std::optional<std::string> ReadFrame(std::chrono::milliseconds timeout = 5s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            if (auto frame = TakeFrame()) {
                return frame;
            }
            if (!ReadMore(deadline)) {
                return std::nullopt;
            }
        }
    }

    // True once the server has closed the connection.
    bool WaitForClose(std::chrono::milliseconds timeout = 5s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (ReadMore(deadline)) {
        }
        return _closed;
    }

private:
    std::optional<std::string> TakeFrame()
    {
        const auto start = _pending.find('$');
        const auto lineEnd = _pending.find("\r\n", start);
        if (start == std::string::npos || lineEnd == std::string::npos) {
            return std::nullopt;
        }
        const std::size_t length = std::stoul(_pending.substr(start + 1, lineEnd - start - 1));
        if (_pending.size() < lineEnd + 2 + length) {
            return std::nullopt;
        }
        std::string body = _pending.substr(lineEnd + 2, length);
        _pending.erase(0, lineEnd + 2 + length);
        return body;
    }

    bool ReadMore(std::chrono::steady_clock::time_point deadline)
    {
        std::array<char, 4096> chunk{};
        bool got = false;
        _socket.async_read_some(asio::buffer(chunk), [&](boost::system::error_code error, std::size_t length) {
            _pending.append(chunk.data(), length);
            got = !error;
            _closed = error == asio::error::eof;
        });
        _io.restart();
        _io.run_until(deadline);
        if (!_io.stopped()) {
            _socket.cancel();
            _io.restart();
            _io.run();
        }
        return got;
    }

    asio::io_context _io;
    tcp::socket _socket;
    std::string _pending;
    bool _closed = false;
};

// The client side of a WebSocket push pool.
class WebSocketClient {
public:
    WebSocketClient(std::uint16_t port, const std::string& target)
        : _ws(_io)
    {
        _ws.next_layer().connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
        _ws.next_layer().expires_after(5s);
        _ws.async_handshake("127.0.0.1", target, [this](beast::error_code error) { _handshake = error; });
        _io.run();
        _io.restart();
        _ws.next_layer().expires_never();
    }

    bool IsOpen() const { return !_handshake; }

    std::optional<std::string> ReadMessage(std::chrono::milliseconds timeout = 5s)
    {
        beast::flat_buffer buffer;
        std::optional<std::string> message;
        _ws.async_read(buffer, [&](beast::error_code error, std::size_t) {
            if (!error) {
                message = beast::buffers_to_string(buffer.data());
            }
        });
        _io.restart();
        _io.run_for(timeout);
        if (!_io.stopped()) {
            beast::get_lowest_layer(_ws).cancel();
            _io.restart();
            _io.run();
        }
        return message;
    }

private:
    asio::io_context _io;
    websocket::stream<beast::tcp_stream> _ws;
    beast::error_code _handshake;
};

struct Credentials {
    std::string Uid;
    std::string AuthKey;
};

// An empty FARM_SIGNING_SALT counts as unset: a salt in the caller's own
// environment must not reach these runs.
const DevServerProcess::Options WithDefaultSalt = {{}, {{"FARM_SIGNING_SALT", ""}}};

class DevServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        Server.Start(WithDefaultSalt);
        Player = Register();
    }

    Credentials Register()
    {
        const Json answer = Post(Server.HttpPort(), "/reg_guest.php?rnd=1", Signed(R"({"sn":"dev","ver":"1.0.0"})"))
                                .First();
        return {answer.value("uid", ""), answer.value("auth_key", "")};
    }

    HttpResult Api(Json request, const Credentials& who)
    {
        request["uid"] = who.Uid;
        request["auth_key"] = who.AuthKey;
        return Post(Server.HttpPort(), "/api.php?rnd=7", SignedJson(request));
    }

    HttpResult Api(const Json& request) { return Api(request, Player); }

    HttpResult Control(const std::string& endpoint, const Json& body)
    {
        return Post(Server.HttpPort(), "/devserver/" + endpoint, body.dump());
    }

    std::size_t Push(const std::string& channel, const Json& payload)
    {
        return Control("push", {{"channel", channel}, {"payload", payload}}).First().value("delivered", 0u);
    }

    DevServerProcess Server;
    Credentials Player;
};

TEST_F(DevServerTest, StartUpAnswerPointsAtTheServerItself)
{
    const Json answer = Api({{"action", "server"}}).First();

    EXPECT_EQ(answer["server"], Server.BaseUrl());
    EXPECT_EQ(answer["crash_url"], Server.BaseUrl());
    EXPECT_EQ(answer["msrv"]["servers"]["dev"], Json({{"host", "127.0.0.1"}, {"port", Server.TcpPort()}}));
    EXPECT_EQ(answer["msrv"]["cmd"], Json({{"subscribe", "subscribe"}, {"unsubscribe", "unsubscribe"}}));
    EXPECT_EQ(answer["wss"], Json({{"host", "127.0.0.1"}, {"port", Server.WsPort()}, {"vhost", "push"}}));
    EXPECT_EQ(answer["socket_type"], 1);
    EXPECT_GT(answer["ping_int"].get<int>(), 0);
    EXPECT_TRUE(answer["tm"].is_number_integer());
}

TEST_F(DevServerTest, RegistrationHandsOutDistinctCredentials)
{
    const Credentials other = Register();

    EXPECT_FALSE(Player.Uid.empty());
    EXPECT_NE(other.Uid, Player.Uid);
    EXPECT_EQ(other.AuthKey.size(), 32u);
    EXPECT_NE(other.AuthKey, Player.AuthKey);
}

TEST_F(DevServerTest, InfoAnswersThePlayerRecordAndStartsASession)
{
    const Json first = Api({{"action", "info"}, {"os", "test"}}).First();
    const Json& record = first["users"][Player.Uid];
    EXPECT_EQ(record["info"]["uid"], Player.Uid);
    EXPECT_EQ(record["info"]["level"], 3);
    EXPECT_EQ(record["items"]["1"], 1500);
    EXPECT_EQ(record["channels"]["frndinfo"]["name"], "ch:" + Player.Uid + ":frndinfo");
    ASSERT_TRUE(first.contains("fstssk"));
    EXPECT_EQ(first["ssk"], first["fstssk"]);

    const Json relogin = Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First();
    EXPECT_EQ(relogin["ssk"], first["fstssk"]);
    EXPECT_FALSE(relogin.contains("fstssk"));

    const Json fresh = Api({{"action", "info"}, {"os", "test"}}).First();
    ASSERT_TRUE(fresh.contains("fstssk"));
    EXPECT_NE(fresh["fstssk"], first["fstssk"]);
}

TEST_F(DevServerTest, GetFilesSendsDataOnlyWhenTheClientCrcIsStale)
{
    const std::uint32_t itemsCrc = engine::Crc32(ReadFile(Server.DataFolder() / "static" / "items.json"));
    const Json files = Json::array({{{"name", "items.json"}, {"crc32", 0}}, {{"name", "sett.json"}, {"crc32", 0}},
        {{"name", "no_such_file.json"}, {"crc32", 0}}});

    const Json fresh = Api({{"action", "getfiles"}, {"files", files}}).First()["files"];
    EXPECT_EQ(fresh["items.json"]["crc32"], itemsCrc);
    EXPECT_EQ(fresh["items.json"]["data"]["items"]["1"]["#id"], "Money1");
    EXPECT_TRUE(fresh["sett.json"].contains("data"));
    EXPECT_FALSE(fresh.contains("no_such_file.json"));

    const Json current = Api({{"action", "getfiles"}, {"files", {{{"name", "items.json"}, {"crc32", itemsCrc}}}}})
                             .First()["files"]["items.json"];
    EXPECT_FALSE(current.contains("data"));
    EXPECT_EQ(current["crc32"], itemsCrc);

    const auto split = Api({{"action", "getfiles"}, {"files", files}, {"split", true}}).Lines();
    ASSERT_EQ(split.size(), 2u);
    EXPECT_TRUE(split[0]["files"].contains("items.json"));
    EXPECT_TRUE(split[1]["files"].contains("sett.json"));
}

TEST_F(DevServerTest, AccountDeletionNeedsItsWordAndEndsTheSession)
{
    const Json first = Api({{"action", "info"}, {"os", "test"}}).First();
    EXPECT_EQ(Api({{"action", "unlink"}, {"confirm", ""}}).First()["success"], false);
    const Json kept = Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First();
    EXPECT_EQ(kept["ssk"], first["fstssk"]) << "a refused deletion changes nothing";

    EXPECT_EQ(Api({{"action", "unlink"}, {"confirm", "delete"}, {"lang", "en"}}).First()["success"], true);
    const Json after = Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First();
    EXPECT_TRUE(after.contains("fstssk")) << "the old session is gone";
}

TEST_F(DevServerTest, BatchAnswersEveryCommandInOrder)
{
    Api({{"action", "info"}, {"os", "test"}});
    const Json requests = Json::array({{{"action", "online"}}, {{"action", "flash"}, {"sett", {{"tutor_seen", 1}}}},
        {{"action", "no_such_command"}}, {{"action", "info"}, {"os", "test"}, {"relogin", 1}}});

    const Json batch = Api({{"action", "requests"}, {"seq", 4}, {"requests", requests}}).First();

    const Json& responses = batch["responses"];
    ASSERT_EQ(responses.size(), 4u);
    EXPECT_FALSE(responses[0].contains("error"));
    EXPECT_FALSE(responses[1].contains("error"));
    EXPECT_NE(responses[2].value("warn", "").find("no_such_command"), std::string::npos);
    EXPECT_EQ(responses[3]["users"][Player.Uid]["flash"]["tutor_seen"], 1);
    for (const auto& response : responses) {
        EXPECT_EQ(response["ssk"], batch["ssk"]);
    }
}

// "info" without "relogin" starts a new session: run twice, the player's
// session key would change under the client that resent it.
TEST_F(DevServerTest, AResendWithTheSameSeqIsAnsweredFromTheFirstAnswer)
{
    const Json info = {{"action", "info"}, {"os", "test"}, {"seq", 7}};
    Json first = Api(info).First();
    ASSERT_TRUE(first.contains("fstssk"));

    // The server's clock is read at each answer.
    Json again = Api(info).First();
    first.erase("tm");
    again.erase("tm");
    EXPECT_EQ(again, first);
    const Json relogin = Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}, {"seq", 8}}).First();
    EXPECT_EQ(relogin["ssk"], first["fstssk"]) << "the resend started no session";

    // After a restart the client numbers from 1 again: the same number with
    // other content is a new request.
    const Json renumbered = Api({{"action", "info"}, {"os", "restarted"}, {"seq", 7}}).First();
    ASSERT_TRUE(renumbered.contains("fstssk"));
    EXPECT_NE(renumbered["fstssk"], first["fstssk"]);
}

struct BadBody {
    const char* Name;
    std::string Body;
};

void PrintTo(const BadBody& body, std::ostream* out)
{
    *out << body.Name;
}

class DevServerSignature : public DevServerTest, public testing::WithParamInterface<BadBody> {};

TEST_P(DevServerSignature, RefusesTheRequest)
{
    const HttpResult result = Post(Server.HttpPort(), "/api.php?rnd=3", GetParam().Body);

    ASSERT_EQ(result.Status, 200u);
    EXPECT_EQ(result.First().value("error", ""), "bad signature");
}

const std::string ServerRequest = R"({"action":"server"})";

INSTANTIATE_TEST_SUITE_P(Bodies, DevServerSignature,
    testing::Values(BadBody{"Empty", ""}, BadBody{"NoSignature", ServerRequest},
        BadBody{"SignatureOnly", engine::Md5Hex(DefaultSalt)},
        BadBody{"UppercaseHex", [] {
                    std::string body = Signed(ServerRequest);
                    for (std::size_t i = 0; i < 32; ++i) {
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
    for (const std::string& text : std::vector<std::string>{"[1,2]", "{\"action\":", std::string(100, '[') + std::string(100, ']')}) {
        const HttpResult result = Post(Server.HttpPort(), "/api.php", Signed(text));
        EXPECT_EQ(result.First().value("error", ""), "the request is not a JSON object") << text;
    }
}

TEST_F(DevServerTest, RefusesUnknownCallers)
{
    const Credentials wrongKey{Player.Uid, std::string(32, '0')};
    const Credentials unknown{"999999999", Player.AuthKey};

    for (const auto& who : {wrongKey, unknown}) {
        EXPECT_FALSE(Api({{"action", "info"}}, who).First().value("error", "").empty());
        EXPECT_FALSE(Api({{"action", "requests"}, {"requests", Json::array()}}, who).First().value("error", "").empty());
    }
}

TEST_F(DevServerTest, AnswersTheLoginFamily)
{
    const auto login = [&](const std::string& file, const Json& request) {
        return Post(Server.HttpPort(), "/" + file, SignedJson(request)).First();
    };

    const Json user = login("auth.php", {{"sn", "dev"}, {"muid", Player.Uid}, {"mauth_key", Player.AuthKey}})["user"];
    EXPECT_EQ(user["uid"], Player.Uid);
    EXPECT_EQ(user["auth_key"], Player.AuthKey);
    EXPECT_EQ(user["level"], 3);
    EXPECT_FALSE(login("auth.php", {{"muid", Player.Uid}, {"mauth_key", "wrong"}}).value("error", "").empty());

    const Json linked = login("auth.php", {{"info", 1}, {"nuid", "token"}, {"uid", Player.Uid}, {"auth_key", Player.AuthKey}});
    EXPECT_EQ(linked["uid"], Player.Uid);
    EXPECT_EQ(linked["akey"], Player.AuthKey);

    EXPECT_EQ(login("get_profile.php", {{"muid", Player.Uid}, {"mauth_key", Player.AuthKey}})["uid"], Player.Uid);

    const Json model = login("get_model.php", {{"file", "levels.json"}, {"model_grp", 1}});
    EXPECT_EQ(model["1"]["exp"], 0);
    EXPECT_FALSE(model.contains("tm")) << "the answer line is the model file itself";

    const Json code = login("authpkey.php", {{"uid", Player.Uid}, {"auth_key", Player.AuthKey}, {"pkey", "ABCD"}});
    EXPECT_FALSE(code.contains("uid"));
    EXPECT_FALSE(code.contains("akey"));
}

TEST_F(DevServerTest, StoresUploadedLogsUnderNamesOfItsOwn)
{
    const std::string text = "[QueryManager] a log line\nanother line\n";
    const auto logs = Server.DataFolder() / "logs";

    const HttpResult upload =
        Post(Server.HttpPort(), "/gamelog.php?uid=1&sn=dev&ver=1&name=..%2F..%2Fescaped&rnd=2", engine::GzipCompress(text));
    EXPECT_FALSE(upload.First().contains("error"));
    EXPECT_EQ(ReadFile(logs / "gamelog-1.log"), text);
    Post(Server.HttpPort(), "/crash_log.php?rnd=2", engine::GzipCompress("crash"));
    EXPECT_EQ(ReadFile(logs / "crash_log-1.log"), "crash");
    EXPECT_FALSE(std::filesystem::exists(Server.DataFolder().parent_path() / "escaped"));

    EXPECT_FALSE(Post(Server.HttpPort(), "/gamelog.php", "plain text").First().value("error", "").empty());
}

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
    const Json info = {{"action", "info"}, {"os", "test"}, {"relogin", 1}};
    const Json normal = Api(info).First();
    ASSERT_EQ(Control("fault", GetParam().Switches).Status, 200u);

    GetParam().Check(Api(info), normal);

    const HttpResult after = Api(info);
    EXPECT_EQ(after.Status, 200u);
    EXPECT_EQ(after.First()["ssk"], normal["ssk"]);
    EXPECT_FALSE(after.First().contains("fv"));
}

INSTANTIATE_TEST_SUITE_P(Switches, DevServerFault,
    testing::Values(
        FaultCase{"Status500", {{"status", 500}},
            [](const HttpResult& result, const Json&) {
                EXPECT_EQ(result.Status, 500u);
                EXPECT_TRUE(result.First().is_discarded());
            }},
        FaultCase{"Drop", {{"drop", true}}, [](const HttpResult& result, const Json&) { EXPECT_FALSE(result.Answered); }},
        FaultCase{"Malformed", {{"malformed", true}},
            [](const HttpResult& result, const Json&) {
                EXPECT_EQ(result.Status, 200u);
                ASSERT_EQ(result.Lines().size(), 1u);
                EXPECT_TRUE(result.First().is_discarded());
            }},
        FaultCase{"WrongSessionKey", {{"wrongSessionKey", true}},
            [](const HttpResult& result, const Json& normal) {
                EXPECT_NE(result.First()["ssk"], normal["ssk"]);
                EXPECT_FALSE(result.First().contains("fstssk"));
            }},
        FaultCase{"RequiredVersion", {{"requiredVersion", "9.9.9"}},
            [](const HttpResult& result, const Json&) { EXPECT_EQ(result.First()["fv"], "9.9.9"); }},
        FaultCase{"Delay", {{"delayMs", 300}},
            [](const HttpResult& result, const Json& normal) {
                EXPECT_GE(result.Elapsed, 300ms);
                EXPECT_EQ(result.First()["ssk"], normal["ssk"]);
            }}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.Name); });

TEST_F(DevServerTest, StickyFaultsLastUntilCleared)
{
    ASSERT_EQ(Control("fault", {{"status", 503}, {"sticky", true}}).Status, 200u);
    EXPECT_EQ(Api({{"action", "server"}}).Status, 503u);
    EXPECT_EQ(Api({{"action", "server"}}).Status, 503u);

    ASSERT_EQ(Control("fault", Json::object()).Status, 200u);
    EXPECT_EQ(Api({{"action", "server"}}).Status, 200u);
}

TEST_F(DevServerTest, FaultVersionReachesEveryBatchedAnswer)
{
    Control("fault", {{"requiredVersion", "9.9.9"}});
    const Json batch =
        Api({{"action", "requests"}, {"requests", Json::array({{{"action", "online"}}, {{"action", "nope"}}})}}).First();

    EXPECT_EQ(batch["fv"], "9.9.9");
    for (const auto& response : batch["responses"]) {
        EXPECT_EQ(response["fv"], "9.9.9");
    }
}

TEST_F(DevServerTest, RefusesFaultSwitchesItDoesNotKnow)
{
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
    client.Send("subscribe " + channel + "\r\n");
    client.Send("subscribe " + channel + "\r\n");
    client.Send("ping\n"); // answered after both lines, so both have been read
    ASSERT_EQ(client.ReadFrame(), "pong");

    const Json payload = {{"users", {{Player.Uid, {{"items", {{"1", 1600}}}}}}}, {"note", "\xc3\xa9t\xc3\xa9"}};
    EXPECT_EQ(Push(channel, payload), 1u) << "a repeated subscribe keeps one subscription";
    EXPECT_EQ(client.ReadFrame(), payload.dump());

    client.Send("unsubscribe " + channel + "\r\n");
    client.Send("ping\n");
    ASSERT_EQ(client.ReadFrame(), "pong");
    EXPECT_EQ(Push(channel, payload), 0u);
}

TEST_F(DevServerTest, WebSocketPoolReceivesPushesToItsChannels)
{
    WebSocketClient pool(Server.WsPort(), "/push/msub?id=ch:a,ch:b");
    ASSERT_TRUE(pool.IsOpen());

    EXPECT_EQ(Push("ch:b", "{\"tm\":1}"), 1u);
    EXPECT_EQ(pool.ReadMessage(), "{\"tm\":1}");
    EXPECT_EQ(Push("ch:a", {{"tm", 2}}), 1u);
    EXPECT_EQ(pool.ReadMessage(), "{\"tm\":2}");
    EXPECT_EQ(Push("ch:c", {{"tm", 3}}), 0u);

    EXPECT_FALSE(WebSocketClient(Server.WsPort(), "/other/msub?id=ch:a").IsOpen());
    EXPECT_FALSE(WebSocketClient(Server.WsPort(), "/push/msub").IsOpen());
}

TEST_F(DevServerTest, ControlEndpointsTakeOnlyWhatTheyKnow)
{
    EXPECT_EQ(Control("push", {{"payload", 1}}).Status, 400u);
    EXPECT_EQ(Control("push", {{"channel", "ch:x"}}).Status, 400u);
    EXPECT_EQ(Control("no_such_endpoint", Json::object()).Status, 404u);
    EXPECT_EQ(Post(Server.HttpPort(), "/no_such_file.php", Signed(ServerRequest)).Status, 404u);

    http::request<http::string_body> get{http::verb::get, "/api.php", 11};
    EXPECT_EQ(Send(Server.HttpPort(), std::move(get)).Status, 405u);
}

// Whatever arrives, the server answers what it can and goes on serving.
TEST_F(DevServerTest, SurvivesHostileInput)
{
    EXPECT_NE(RawExchange(Server.HttpPort(), "NOT HTTP AT ALL\r\n\r\n").find(" 400 "), std::string::npos);
    EXPECT_NE(RawExchange(Server.HttpPort(),
                  "POST /api.php HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999999\r\n\r\n{}")
                  .find(" 413 "),
        std::string::npos);
    PushClient(Server.HttpPort()).Send("POST /api.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"trunc");
    EXPECT_EQ(Post(Server.HttpPort(), "/api.php", Signed(std::string(100000, '[') + std::string(100000, ']')))
                  .First()
                  .value("error", ""),
        "the request is not a JSON object");
    const Json wrongTypes = {{"action", "getfiles"}, {"files", {{{"name", 5}, {"crc32", "x"}}, 7}}};
    EXPECT_TRUE(Api(wrongTypes).First().contains("files"));
    EXPECT_FALSE(Api({{"action", "getfiles"}, {"files", "items.json"}}).First().value("error", "").empty());
    EXPECT_FALSE(Api({{"action", "requests"}, {"requests", {1, "x", {{"action", 3}}}}}).First().contains("error"));
    EXPECT_TRUE(Api({{"action", 5}}).First().contains("warn"));

    PushClient longLine(Server.TcpPort());
    longLine.Send(std::string(10000, 'a'));
    EXPECT_TRUE(longLine.WaitForClose());
    PushClient truncated(Server.TcpPort());
    truncated.Send("subscr");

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
    EXPECT_NE(saved.find(Player.Uid), std::string::npos);
    EXPECT_EQ(saved.find(Player.AuthKey), std::string::npos);

    Server.Start(WithDefaultSalt);
    const Json info = Api({{"action", "info"}, {"os", "test"}}).First();
    EXPECT_EQ(info["users"][Player.Uid]["flash"]["music"], 0);
    EXPECT_NE(Register().Uid, Player.Uid);
}

// The map editor's commands on the sample catalogue: a decor bench (entity 400,
// 50 coins, storable), a pump house (360, 800 coins) and a free silo (320, not
// storable); the sample player starts with 1500 coins and a small farm whose
// objects stand away from the cells used here.
class DevServerMapTest : public DevServerTest {
protected:
    static constexpr int BENCH = 400;
    static constexpr int PUMP = 360;
    static constexpr int SILO = 320;

    static Json Placement(int id, int entityId, int x, int y, bool rotated = false)
    {
        Json object = {{"id", id}, {"x", x}, {"y", y}, {"eid", entityId}};
        if (rotated) {
            object["r"] = 1;
        }
        return object;
    }

    Json Command(const std::string& action, Json request)
    {
        request["action"] = action;
        request["areaid"] = 1;
        return Api(request).First();
    }

    // What the player record holds now, as the next login reads it.
    Json Record() { return Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First()["users"][Player.Uid]; }

    Json Changed(const Json& answer) const { return answer["users"][Player.Uid]; }

    // The farm's row of the object in a player record; null when there is none.
    static Json FarmRow(const Json& record, int id)
    {
        for (const Json& row : record["maps"]["1"]["map"]) {
            if (row.at(0) == id) {
                return row;
            }
        }
        return nullptr;
    }
};

TEST_F(DevServerMapTest, PlacingFromTheShopChargesThePriceAndKeepsTheRow)
{
    const Json answer = Command("objadd", {{"shopid", 1}, {"obj", Placement(10000, BENCH, 3, 4, true)}});

    EXPECT_EQ(Changed(answer)["items"]["1"], 1450);
    EXPECT_EQ(Changed(answer)["maps"]["1"]["map"], Json::parse("[[10000, 400, 3, 4, 1]]"));
    const Json record = Record();
    EXPECT_EQ(record["items"]["1"], 1450);
    EXPECT_EQ(FarmRow(record, 10000), Json::parse("[10000, 400, 3, 4, 1]"));
}

TEST_F(DevServerMapTest, RefusedCommandsChangeNothing)
{
    ASSERT_FALSE(Command("objadd", {{"obj", Placement(10000, PUMP, 0, 0)}}).contains("error"));
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
    };
    const std::vector<Case> cases = {
        {"not affordable: 700 coins left", "objadd", {{"obj", Placement(10001, PUMP, 5, 5)}}},
        {"the id is taken", "objadd", {{"obj", Placement(10000, BENCH, 5, 5)}}},
        {"an unknown entity", "objadd", {{"obj", Placement(10001, 9999, 5, 5)}}},
        {"the cell lies off the map", "objadd", {{"obj", Placement(10001, BENCH, -1, 5)}}},
        {"the cell lies past the map's edge", "objadd", {{"obj", Placement(10001, BENCH, 5, 100)}}},
        {"no placement", "objadd", Json::object()},
        {"not in the store", "objgetstore", {{"obj", Placement(10001, BENCH, 5, 5)}}},
        {"moving an object the map lacks", "objmove", {{"obj", Placement(10001, 0, 5, 5)}}},
        {"storing an object the map lacks", "objputstore", {{"id", 10001}}},
        {"storing an object that cannot be stored", "objputstore", {{"id", 10000}}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
    }
    const Json record = Record();
    EXPECT_EQ(record["items"]["1"], 700);
    EXPECT_EQ(FarmRow(record, 10000), Json::parse("[10000, 360, 0, 0, 0]"));
    EXPECT_EQ(record["store"], Json::object());
}

TEST_F(DevServerMapTest, MovingAndStoringFollowTheObject)
{
    ASSERT_FALSE(Command("objadd", {{"obj", Placement(10000, BENCH, 1, 1)}}).contains("error"));

    const Json moved = Command("objmove", {{"obj", Placement(10000, 0, 7, 8, true)}});
    EXPECT_EQ(Changed(moved)["maps"]["1"]["map"], Json::parse("[[10000, 400, 7, 8, 1]]")) << "the entity stays";
    const Json unflipped = Command("objmove", {{"obj", Placement(10000, 0, 7, 8)}});
    EXPECT_EQ(Changed(unflipped)["maps"]["1"]["map"], Json::parse("[[10000, 400, 7, 8, 0]]"));

    const Json stored = Command("objputstore", {{"id", 10000}});
    EXPECT_EQ(Changed(stored)["store"], Json({{"400", 1}}));
    EXPECT_EQ(Changed(stored)["maps"]["1"]["map"], Json::parse("[[-10000, 400]]"));
    EXPECT_TRUE(FarmRow(Record(), 10000).is_null());

    const Json placed = Command("objgetstore", {{"obj", Placement(10001, BENCH, 2, 2)}});
    EXPECT_EQ(Changed(placed)["store"], Json({{"400", 0}}));
    EXPECT_EQ(Changed(placed)["maps"]["1"]["map"], Json::parse("[[10001, 400, 2, 2, 0]]"));
    EXPECT_TRUE(Command("objgetstore", {{"obj", Placement(10002, BENCH, 3, 3)}}).contains("error")) << "store empty";
    EXPECT_EQ(Record()["items"]["1"], 1450) << "taking from the store is free";
}

// The sample farm's rock (object 5, entity 100) is cleared for 20 coins, for
// energy or after an advert; each removal takes its row off the farm.
TEST_F(DevServerMapTest, RemovingAnObstacleChargesItsRemoveItemsAndTakesItsRowOff)
{
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
        int CoinsAfter;
    };
    const std::vector<Case> cases = {
        {"with its remove items", "objdel", {{"id", 5}}, 1480},
        {"for energy", "objdel", {{"id", 5}, {"energy", 2}}, 1500},
        {"for an advert", "objdel", {{"id", 5}, {"adp_id", 9}}, 1500},
        {"the free advert removal of a tree", "advrmobj", {{"id", 5}}, 1500},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        Player = Register();
        const Json answer = Command(item.Action, item.Request);
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        EXPECT_EQ(Changed(answer)["maps"]["1"]["map"], Json::parse("[[-5, 100]]"));
        const Json record = Record();
        EXPECT_TRUE(FarmRow(record, 5).is_null());
        EXPECT_EQ(record["items"]["1"], item.CoinsAfter);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error")) << "the rock is gone";
    }
}

// The production commands on the sample catalogue: a field (200, 10 coins, one
// slot) grows wheat (contract 1: one wheat, 120 s, finished early for one
// crystal, yields two wheat and one experience); a mill (300, 200 coins, two
// slots) sells its third slot for 10 crystals.
class DevServerProductionTest : public DevServerMapTest {
protected:
    static constexpr int FIELD = 200;
    static constexpr int MILL = 300;

    void Place(int id, int entityId)
    {
        ASSERT_FALSE(Command("objadd", {{"obj", Placement(id, entityId, id % 90, 1)}}).contains("error"));
    }

    static Json Slot(int objectId, int slotId, int contractId = 0)
    {
        Json object = {{"id", objectId}, {"sid", slotId}};
        if (contractId != 0) {
            object["cid"] = contractId;
        }
        return object;
    }

    Json ObjectOf(const Json& answer, int id) const { return Changed(answer)["maps"]["1"]["objects"][std::to_string(id)]; }
};

TEST_F(DevServerProductionTest, AContractTakesItsItemsAndPaysOnlyOnceItIsDone)
{
    Place(10, FIELD);
    const Json started = Command("contrstrt", {{"obj", Slot(10, 1, 1)}});
    ASSERT_FALSE(started.contains("error")) << started.dump();
    EXPECT_EQ(Changed(started)["items"]["10"], 11);
    const Json slot = ObjectOf(started, 10)["slot"][0];
    EXPECT_EQ(slot["cid"], 1);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(slot["tm"].get<std::int64_t>()), static_cast<double>(now + 120), 5.0);

    EXPECT_TRUE(Command("contrend", {{"obj", Slot(10, 1)}}).contains("error")) << "still growing";
    EXPECT_TRUE(Command("contrendforce", {{"id", 10}, {"sid", 1}, {"c", 0}}).contains("error")) << "underpaid";
    const Json finished = Command("contrendforce", {{"id", 10}, {"sid", 1}, {"c", 1}});
    ASSERT_FALSE(finished.contains("error")) << finished.dump();
    EXPECT_EQ(Changed(finished)["items"]["2"], 24);

    const Json collected = Command("contrend", {{"obj", Slot(10, 1)}});
    ASSERT_FALSE(collected.contains("error")) << collected.dump();
    EXPECT_EQ(Changed(collected)["items"]["10"], 13);
    EXPECT_EQ(Changed(collected)["items"]["3"], 141);
    EXPECT_EQ(ObjectOf(collected, 10)["slot"][0]["cid"], 0);
    EXPECT_TRUE(Command("contrend", {{"obj", Slot(10, 1)}}).contains("error")) << "paid once";
    EXPECT_EQ(Record()["items"]["10"], 13);
}

TEST_F(DevServerProductionTest, RefusedProductionCommandsChangeNothing)
{
    Place(10, FIELD);
    Place(11, FIELD);
    ASSERT_FALSE(Command("contrstrt", {{"obj", Slot(11, 1, 1)}}).contains("error"));
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
    };
    const std::vector<Case> cases = {
        {"a contract of another building", "contrstrt", {{"obj", Slot(10, 1, 3)}}},
        {"an unknown contract", "contrstrt", {{"obj", Slot(10, 1, 999)}}},
        {"a slot past the count", "contrstrt", {{"obj", Slot(10, 2, 1)}}},
        {"a busy slot", "contrstrt", {{"obj", Slot(11, 1, 1)}}},
        {"no building there", "contrstrt", {{"obj", Slot(12, 1, 1)}}},
        {"a huge id", "contrstrt", {{"obj", {{"id", 1LL << 40}, {"sid", 1}, {"cid", 1}}}}},
        {"collecting a free slot", "contrend", {{"obj", Slot(10, 1)}}},
        {"cancelling a free slot", "contrdel", {{"id", 10}, {"sid", 1}}},
        {"a speed-up paid with a ticket", "contrendforce", {{"id", 11}, {"sid", 1}, {"c", 1}, {"ticket", 1}}},
        {"a slot the field does not sell", "objaddslot", {{"id", 10}, {"k", 1}}},
    };
    const Json before = Record();
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
    }
    EXPECT_EQ(Record(), before);

    const Json cancelled = Command("contrdel", {{"id", 11}, {"sid", 1}});
    ASSERT_FALSE(cancelled.contains("error")) << cancelled.dump();
    EXPECT_EQ(ObjectOf(cancelled, 11)["slot"][0]["cid"], 0);
    EXPECT_EQ(Changed(cancelled)["items"]["10"], before["items"]["10"]) << "nothing is given back";
}

// The mill's stars cost 5 and 15 crystals; the player holds 25 and no drop box.
TEST_F(DevServerProductionTest, AStarIsBoughtForAtMostItsPriceUntilAllAreReached)
{
    EXPECT_TRUE(Command("objgetstar", {{"eid", MILL}, {"c", 6}}).contains("error")) << "more than the star's price";
    EXPECT_TRUE(Command("objgetstar", {{"eid", FIELD}, {"c", 0}}).contains("error")) << "a field has no stars";
    const Json first = Command("objgetstar", {{"eid", MILL}, {"c", 3}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["items"]["2"], 22);
    EXPECT_EQ(Changed(first)["objst"]["300"]["s"], 1);
    ASSERT_FALSE(Command("objgetstar", {{"eid", MILL}, {"c", 15}}).contains("error"));
    EXPECT_TRUE(Command("objgetstar", {{"eid", MILL}, {"c", 0}}).contains("error")) << "both stars are reached";
    EXPECT_EQ(Record()["items"]["2"], 7);
    EXPECT_EQ(Record()["objst"]["300"]["s"], 2);
    EXPECT_TRUE(Command("dropbox", {{"id", 1}}).contains("error")) << "no drop box is available";
}

TEST_F(DevServerProductionTest, AThirdMillSlotCostsItsCrystalsOnce)
{
    Place(20, MILL);
    const Json bought = Command("objaddslot", {{"id", 20}, {"k", 0}});
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    EXPECT_EQ(ObjectOf(bought, 20)["c"], 3);
    EXPECT_EQ(Changed(bought)["items"]["2"], 15);
    EXPECT_EQ(Changed(bought)["items"]["10"], 12) << "the currency price, not the wheat";
    EXPECT_TRUE(Command("objaddslot", {{"id", 20}, {"k", 0}}).contains("error")) << "no fourth slot";
    EXPECT_EQ(Record()["maps"]["1"]["objects"]["20"]["c"], 3);
}

// The buff commands on the sample catalogue (buff 100 "bufffield", 7200 s;
// buff 101 "buffproduction", 3600 s) for a player who holds two of buff 100
// and one of 101, with one store place and one active slot; the second store
// place costs 10 crystals and the second slot 20 (the player has 25).
class DevServerBuffsTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["items"]["100"] = 2;
            player["items"]["101"] = 1;
        });
        Edit(Server.DataFolder() / "static" / "sett.json", [](Json& settings) {
            settings["buff_store_slots"] = 1;
            settings["buff_active_slots"] = 1;
            settings["buff_store_price"] = {{"2", 10}};
            settings["buff_active_price"] = {{"2", 20}};
        });
        DevServerMapTest::SetUp();
    }

    static void Edit(const std::filesystem::path& path, const std::function<void(Json&)>& change)
    {
        Json document = Json::parse(ReadFile(path));
        change(document);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << document.dump();
    }

    Json Buffs(const Json& answer) const { return Changed(answer)["buff"]; }
};

TEST_F(DevServerBuffsTest, StoringAndActivatingPayForExtraPlacesOnlyWhenThePlayerCan)
{
    const Json first = Command("buffputstore", {{"id", 100}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Buffs(first)["store"], Json({100}));
    EXPECT_EQ(Changed(first)["items"]["100"], 1);
    EXPECT_EQ(Changed(first)["items"]["2"], 25) << "the first place is free";

    const Json second = Command("buffputstore", {{"id", 101}});
    ASSERT_FALSE(second.contains("error")) << second.dump();
    EXPECT_EQ(Buffs(second)["store"], Json({100, 101}));
    EXPECT_EQ(Changed(second)["items"]["2"], 15);

    const Json active = Command("buffactivation", {{"id", 100}});
    ASSERT_FALSE(active.contains("error")) << active.dump();
    EXPECT_EQ(Buffs(active)["store"], Json({101}));
    ASSERT_EQ(Buffs(active)["active"].size(), 1U);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(Buffs(active)["active"][0]["tm"].get<std::int64_t>()), static_cast<double>(now + 7200), 5.0);

    EXPECT_TRUE(Command("buffactivation", {{"id", 101}}).contains("error")) << "15 crystals do not buy the 20-crystal slot";
    const Json record = Record();
    EXPECT_EQ(record["buff"]["store"], Json({101}));
    EXPECT_EQ(record["items"]["2"], 15);
}

TEST_F(DevServerBuffsTest, RefusedBuffCommandsChangeNothing)
{
    ASSERT_FALSE(Command("buffputstore", {{"id", 100}}).contains("error"));
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
    };
    const std::vector<Case> cases = {
        {"a buff not held", "buffputstore", {{"id", 102}}},
        {"not a buff", "buffputstore", {{"id", 10}}},
        {"a place past the store", "buffputstore", {{"id", 100}, {"n", 2}}},
        {"activating what is not stored", "buffactivation", {{"id", 101}}},
        {"throwing away what is not stored", "buffstoretrash", {{"id", 101}}},
        {"stopping what does not run", "buffactivetrash", {{"id", 100}}},
        {"throwing away what is not held", "bufftrash", {{"id", 102}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Command(c.Action, c.Request).contains("error")) << c.Name;
    }
    const Json record = Record();
    EXPECT_EQ(record["buff"]["store"], Json({100}));
    EXPECT_EQ(record["items"]["100"], 1);
    EXPECT_EQ(record["items"]["2"], 25);

    const Json replaced = Command("buffputstore", {{"id", 101}, {"n", 1}});
    ASSERT_FALSE(replaced.contains("error")) << replaced.dump();
    EXPECT_EQ(Buffs(replaced)["store"], Json({101}));
    EXPECT_FALSE(Command("bufftrash", {{"id", 100}}).contains("error"));
    EXPECT_FALSE(Command("buffstoretrash", {{"id", 101}}).contains("error"));
    EXPECT_EQ(Record()["items"]["100"], 0);
}

TEST(DevServerSalt, ComesFromTheFlagThenTheEnvironmentThenTheDefault)
{
    struct Case {
        DevServerProcess::Options Options;
        std::string AcceptedSalt;
    };
    const std::vector<Case> cases = {
        {WithDefaultSalt, DefaultSalt},
        {{{}, {{"FARM_SIGNING_SALT", "envsalt000000000001"}}}, "envsalt000000000001"},
        {{{"--salt", "flagsalt00000000001"}, {{"FARM_SIGNING_SALT", "envsalt000000000001"}}}, "flagsalt00000000001"},
    };
    for (const auto& [options, accepted] : cases) {
        DevServerProcess server;
        server.Start(options);
        const std::string body = R"({"action":"server"})";
        EXPECT_FALSE(Post(server.HttpPort(), "/api.php", Signed(body, accepted)).First().contains("error")) << accepted;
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
    std::filesystem::remove(server.DataFolder() / "player.json");
    EXPECT_THROW(server.Start(), std::runtime_error);
}

// The car-order board of the sample player (level 3: a 3600 s wait, two
// crystals for a whole hour): the first login brings three orders made from the
// catalogue's sources; a sent order pays its items, leaves its reward for the
// car and is replaced by the next source's order after the wait.
class DevServerCarOrderTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        DevServerMapTest::SetUp();
        Board = Record()["cordr2"];
    }

    Json Board;
};

TEST_F(DevServerCarOrderTest, ASentOrderIsPaidRewardedOnceAndReplacedAfterTheWait)
{
    ASSERT_EQ(Board["orders"].size(), 3u) << Board.dump();
    EXPECT_EQ(Board["orders"]["1"]["src"], 1);
    EXPECT_EQ(Board["orders"]["1"]["it"], Json::parse(R"([{"id": 10, "cnt": 2}])"));
    EXPECT_EQ(Board["orders"]["3"]["it"], Json::parse(R"([{"id": 20, "cnt": 4}])")) << "one egg more than held";

    const Json sent = Command("carorderend2", {{"id", 1}});
    ASSERT_FALSE(sent.contains("error")) << sent.dump();
    EXPECT_EQ(Changed(sent)["items"]["10"], 10);
    const Json section = Changed(sent)["cordr2"];
    EXPECT_EQ(section["reward"], Json::parse(R"([{"id": 1, "cnt": 30}, {"id": 3, "cnt": 4}])"));
    EXPECT_EQ(section["orders"]["1"]["src"], 2) << "the next source's order";
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(section["orders"]["1"]["tm"].get<std::int64_t>()), static_cast<double>(now + 3600), 5.0);
    EXPECT_TRUE(Command("carorderend2", {{"id", 1}}).contains("error")) << "the slot waits";

    EXPECT_TRUE(Command("carorderup2", {{"id", 1}, {"c", 1}}).contains("error")) << "underpaid";
    const Json spedUp = Command("carorderup2", {{"id", 1}, {"c", 2}});
    ASSERT_FALSE(spedUp.contains("error")) << spedUp.dump();
    EXPECT_EQ(Changed(spedUp)["items"]["2"], 23);
    EXPECT_LE(Changed(spedUp)["cordr2"]["orders"]["1"]["tm"].get<std::int64_t>(), now + 5);
    EXPECT_TRUE(Command("carorderup2", {{"id", 1}, {"c", 2}}).contains("error")) << "nothing left to buy off";

    const Json taken = Command("carorderrwrd2", {{"x", 24}, {"y", 67}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    EXPECT_EQ(Changed(taken)["items"]["1"], 1530);
    EXPECT_EQ(Changed(taken)["items"]["3"], 144);
    EXPECT_TRUE(Command("carorderrwrd2", {{"x", 24}, {"y", 67}}).contains("error")) << "paid once";
    EXPECT_FALSE(Record()["cordr2"].contains("reward"));
}

TEST_F(DevServerCarOrderTest, RefusedCarOrderCommandsChangeNothing)
{
    ASSERT_FALSE(Command("carorderdel2", {{"id", 2}}).contains("error"));
    const Json before = Record();
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
    };
    const std::vector<Case> cases = {
        {"a deleted slot still waiting", "carorderdel2", {{"id", 2}}},
        {"sending a waiting slot", "carorderend2", {{"id", 2}}},
        {"an unknown slot", "carorderend2", {{"id", 9}}},
        {"no slot id", "carorderdel2", Json::object()},
        {"lacking the items", "carorderend2", {{"id", 3}}},
        {"a speed-up without payment", "carorderup2", {{"id", 2}}},
        {"a speed-up of a ready slot", "carorderup2", {{"id", 3}, {"c", 5}}},
        {"no reward waits", "carorderrwrd2", {{"x", 24}, {"y", 67}}},
    };
    ASSERT_FALSE(Command("carorderend2", {{"id", 1}}).contains("error")) << "wheat is held";
    ASSERT_FALSE(Command("carorderrwrd2", Json::object()).contains("error"));
    const Json held = Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(Command(c.Action, c.Request).contains("error"));
    }
    EXPECT_EQ(Record()["items"], held["items"]);
    EXPECT_EQ(Record()["cordr2"], held["cordr2"]);
    EXPECT_NE(before["cordr2"], held["cordr2"]);
}

} // namespace
