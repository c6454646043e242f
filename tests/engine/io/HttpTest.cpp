/*
 * Drives the HTTP client against real servers on the loopback address and checks its answers, time
 * and size limits, aborts, decoding and rejected calls. A request gives back a pending promise,
 * and the test thread has to call Poll until it settles, mostly through Await. Server handlers run
 * beside the test thread, so data they share with a test is guarded by a mutex. Transfer failures
 * resolve the promise with an error result, while malformed calls reject it at once. One test goes
 * through the network poller, which passes on to the reachability state what the client saw.
 */
#include "engine/io/Http.h"

#include "engine/io/LoopbackServer.h"
#include "engine/io/NetworkPoller.h"
#include "engine/io/Reachability.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>
#include <zlib.h>

#include <condition_variable>
#include <functional>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace http = boost::beast::http;
using test::LoopbackServer;
using test::tcp;
using namespace std::chrono_literals;

using ServerRequest = http::request<http::string_body>;

// Blocks until the complete request has arrived and throws if the connection breaks first. The
// buffer is dropped afterwards, which suits connections that carry a single request.
ServerRequest ReadRequest(tcp::socket& socket)
{
    boost::beast::flat_buffer buffer;
    ServerRequest request;
    http::read(socket, buffer, request);
    return request;
}

void Reply(tcp::socket& socket, unsigned status, const std::string& body,
    const std::vector<std::pair<std::string, std::string>>& headers = {})
{
    // Beast writes the HTTP version as one number, so 11 means HTTP/1.1.
    http::response<http::string_body> response(static_cast<http::status>(status), 11);
    // Tells the client that the connection closes after this answer, as the handlers read only one
    // request from each.
    response.keep_alive(false);
    for (const auto& [name, value] : headers) {
        response.set(name, value);
    }
    response.body() = body;
    // Sets Content-Length from the body, so it has to come after the body is assigned.
    response.prepare_payload();
    http::write(socket, response);
}

std::vector<std::uint8_t> BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

// Packs the text in a single step, so that a server handler can send it as a gzip answer.
std::string Gzip(const std::string& text)
{
    z_stream stream{};
    // The window size 15 is zlib's largest, and adding 16 selects the gzip wrapper instead of the
    // zlib one, to agree with the Content-Encoding header.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after the initialisation. A
    // buffer of at least that size lets one deflate call with Z_FINISH do all the work.
    std::string packed(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // Cuts off the unused zero bytes, which would otherwise be sent as part of the answer.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// A folder of its own under the system's temporary folder, removed afterwards.
struct TemporaryFolder {
    // The initialiser runs before the constructor body, so the name is ready when the folder is
    // created from it.
    std::filesystem::path Path = std::filesystem::temp_directory_path()
        / ("http-test-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TemporaryFolder() { std::filesystem::create_directories(Path); }
    ~TemporaryFolder() { std::filesystem::remove_all(Path); }
};

class HttpTest : public ::testing::Test {
protected:
    engine::Http _http;

    // Polls until the promise settles or the limit passes. EXPECT is used because ASSERT cannot
    // return from a function with a result; on a failure the test is marked as failed and gets a
    // default response, so Result is not read from an unsettled promise.
    engine::HttpResponse Await(const engine::Promise<engine::HttpResponse>& pending, std::chrono::milliseconds limit = 10s)
    {
        EXPECT_TRUE(test::PollUntil([&] { _http.Poll(); }, [&] { return !pending.IsPending(); }, limit));
        EXPECT_TRUE(pending.IsResolved());
        return pending.IsResolved() ? pending.Result() : engine::HttpResponse{};
    }

    // The port comes from the running server, so several servers can be used in one test.
    static std::string Url(const LoopbackServer& server, const std::string& path = "/")
    {
        return "http://127.0.0.1:" + std::to_string(server.Port()) + path;
    }
};

TEST_F(HttpTest, GetDeliversStatusAndBodyFromPoll)
{
    LoopbackServer server([](tcp::socket& socket) {
        ReadRequest(socket);
        Reply(socket, 200, "hello farm");
    });

    auto pending = _http.Get(Url(server, "/data.txt"), 5);
    // Holds however fast the server is, because the promise cannot settle until the first Poll
    // inside Await.
    EXPECT_TRUE(pending.IsPending()) << "completions come from Poll(), never from the call";
    auto response = Await(pending);

    EXPECT_EQ(response.Result, engine::HttpResult::Success);
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Text(), "hello farm");
    EXPECT_TRUE(response.IsOk());
    EXPECT_EQ(_http.PendingCount(), 0u);
}

TEST_F(HttpTest, PostSendsBodyContentTypeAndHeadersAsGiven)
{
    std::mutex mutex;
    ServerRequest seen;
    LoopbackServer server([&](tcp::socket& socket) {
        auto request = ReadRequest(socket);
        {
            // The copy is stored before the reply goes out, so the request is complete by the time
            // Await returns in the test thread.
            std::lock_guard lock(mutex);
            seen = request;
        }
        Reply(socket, 200, "ok");
    });
    // Binary, with a zero byte, and larger than the size at which curl would ask for "100 Continue".
    std::string body("sig\0{\"a\":1}", 11);
    // Brings the body to 11 + 4096 = 4107 bytes.
    body += std::string(4096, 'x');

    auto response = Await(_http.Post(Url(server, "/api.php?rnd=7"), BytesOf(body), "application/octet-stream", 5,
        {{"X-Farm-Test", "yes"}}));

    EXPECT_TRUE(response.IsOk());
    std::lock_guard lock(mutex);
    EXPECT_EQ(seen.count(http::field::expect), 0u) << "no wait for a 100 Continue";
    EXPECT_EQ(seen.method(), http::verb::post);
    EXPECT_EQ(seen.target(), "/api.php?rnd=7");
    EXPECT_EQ(seen[http::field::content_type], "application/octet-stream");
    EXPECT_EQ(seen["X-Farm-Test"], "yes");
    EXPECT_EQ(seen.body(), body);
}

struct StatusCase {
    unsigned Status;
    engine::HttpResult Result;
    bool Ok;
};

void PrintTo(const StatusCase& statusCase, std::ostream* out)
{
    *out << "status " << statusCase.Status;
}

// Takes the client and its helpers from HttpTest and adds only the parameter, so the plain tests
// are not repeated for each status.
class HttpStatusTest : public HttpTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpStatusTest, OnlyTransferSuccessWithStatus200IsOk)
{
    const auto& expected = GetParam();
    LoopbackServer server([&](tcp::socket& socket) {
        ReadRequest(socket);
        // A 204 answer must not carry a body, so it is sent empty and the body check below leaves
        // it out.
        Reply(socket, expected.Status, expected.Status == 204 ? "" : "answer body");
    });

    auto response = Await(_http.Get(Url(server), 5));

    // Result and IsOk are separate questions: 204 is a successful transfer that is still not ok,
    // while 404 and 500 are protocol errors that keep their status and body.
    EXPECT_EQ(response.Result, expected.Result);
    EXPECT_EQ(response.StatusCode, static_cast<long>(expected.Status));
    EXPECT_EQ(response.IsOk(), expected.Ok);
    if (expected.Status != 204) {
        EXPECT_EQ(response.Text(), "answer body") << "error answers keep their body";
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
    ::testing::Values(StatusCase{200, engine::HttpResult::Success, true},
        StatusCase{204, engine::HttpResult::Success, false}, StatusCase{404, engine::HttpResult::ProtocolError, false},
        StatusCase{500, engine::HttpResult::ProtocolError, false}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return "Status" + std::to_string(info.param.Status); });

// A server that never answers, reached by each limit alone.
struct SilenceCase {
    const char* Name;
    // Chooses between a server that accepts the connection and then stays quiet, and one with
    // which no connection comes about.
    bool ConnectsAtAll;
    int TimeoutSeconds;
    int ConnectTimeoutSeconds;
    int StallSeconds;
};

void PrintTo(const SilenceCase& silenceCase, std::ostream* out)
{
    *out << silenceCase.Name;
}

class HttpSilenceTest : public HttpTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(HttpSilenceTest, EveryLimitEndsATransferToAServerThatNeverAnswers)
{
    const auto& limits = GetParam();
    // Reads what the client sends but never replies, so the connection stands and only the
    // whole-attempt or stall limit can end the transfer.
    LoopbackServer answering([](tcp::socket& socket) { test::ReadToEnd(socket); });
    test::SilentListener silent;
    engine::HttpRequest request;
    request.Url = "http://127.0.0.1:" + std::to_string(limits.ConnectsAtAll ? answering.Port() : silent.Port()) + "/";
    request.TimeoutSeconds = limits.TimeoutSeconds;
    request.ConnectTimeoutSeconds = limits.ConnectTimeoutSeconds;
    request.StallSeconds = limits.StallSeconds;

    // Eight seconds leave ample room for a limit of one second, yet still fail the test if that
    // limit does not work.
    auto response = Await(_http.Send(request), 8s);

    EXPECT_EQ(response.Result, engine::HttpResult::ConnectionError);
    EXPECT_FALSE(response.Error.empty());
    EXPECT_EQ(_http.PendingCount(), 0u);
}

// Each row sets exactly one limit to 1 and the other two to 0, so that limit has to end the
// transfer by itself. The connect limit needs the listener that never completes a connection.
INSTANTIATE_TEST_SUITE_P(Limits, HttpSilenceTest,
    ::testing::Values(SilenceCase{"WholeAttempt", true, 1, 0, 0}, SilenceCase{"Stall", true, 0, 0, 1},
        SilenceCase{"Connect", false, 0, 1, 0}),
    [](const ::testing::TestParamInfo<SilenceCase>& info) { return std::string(info.param.Name); });

TEST_F(HttpTest, EveryTransferHasAConnectTimeOutAndStallDetectionByDefault)
{
    engine::HttpRequest request;
    // A whole-attempt limit of 0 means none, so a long download is cut off only if it cannot
    // connect or stops moving.
    EXPECT_EQ(request.TimeoutSeconds, 0) << "large downloads that keep moving must finish";
    EXPECT_GT(request.ConnectTimeoutSeconds, 0);
    EXPECT_GT(request.StallSeconds, 0);
    EXPECT_GT(request.StallBytesPerSecond, 0);
}

TEST_F(HttpTest, AnAnswerPastTheBodyLimitIsAConnectionError)
{
    // 65536 bytes: a limit of 65535 must refuse the answer and a limit of 65536 must accept it, so
    // the limit itself is still allowed.
    const std::string big(64 * 1024, 'b');
    LoopbackServer server([&](tcp::socket& socket) {
        auto request = ReadRequest(socket);
        if (request.target() == "/chunked") {
            http::response<http::string_body> response(http::status::ok, 11);
            response.keep_alive(false);
            // A chunked answer announces no total length, so the client has to count the bytes as
            // they arrive instead of refusing by the header.
            response.chunked(true);
            response.body() = big;
            http::write(socket, response);
            return;
        }
        Reply(socket, 200, big);
    });

    for (const char* path : {"/sized", "/chunked"}) {
        engine::HttpRequest request;
        request.Url = Url(server, path);
        request.TimeoutSeconds = 5;
        request.MaxBodyBytes = big.size() - 1;
        auto refused = Await(_http.Send(request));
        request.MaxBodyBytes = big.size();
        auto accepted = Await(_http.Send(request));

        EXPECT_EQ(refused.Result, engine::HttpResult::ConnectionError) << path;
        EXPECT_FALSE(refused.IsOk()) << path;
        // Nothing of the part already received is handed on, so a cut-off body cannot be taken for
        // a whole one.
        EXPECT_TRUE(refused.Body.empty()) << path;
        EXPECT_EQ(refused.Error, "Answer larger than 65535 bytes") << path;
        EXPECT_TRUE(accepted.IsOk()) << path;
        EXPECT_EQ(accepted.Body.size(), big.size()) << path;
    }
}

TEST_F(HttpTest, ServerThatNeverAnswersTimesOutAsConnectionError)
{
    LoopbackServer server([](tcp::socket& socket) { test::ReadToEnd(socket); });

    auto start = std::chrono::steady_clock::now();
    auto response = Await(_http.Get(Url(server), 1));
    auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(response.Result, engine::HttpResult::ConnectionError);
    EXPECT_FALSE(response.IsOk());
    EXPECT_FALSE(response.Error.empty());
    // The lower bound sits a little under the one second limit to allow for timer rounding; the
    // upper one leaves room for a busy machine but stays well under Await's ten seconds.
    EXPECT_GE(elapsed, 900ms);
    EXPECT_LT(elapsed, 4s);
}

TEST_F(HttpTest, AWaitBetweenPollsCarriesATransferThroughSoOnePollSettlesIt)
{
    LoopbackServer server([](tcp::socket& socket) {
        ReadRequest(socket);
        Reply(socket, 200, "between frames");
    });
    auto pending = _http.Get(Url(server), 5);

    const auto start = std::chrono::steady_clock::now();
    // Returns true because an answer is ready, not because the time ran out. It moves the transfer
    // without settling the promise, which keeps continuations inside Poll.
    EXPECT_TRUE(_http.MoveOnUntil(start + 5s)) << "an answer waits for the next Poll";

    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s) << "the wait ends once the answer is there";
    EXPECT_TRUE(pending.IsPending()) << "only Poll settles";
    // A single call has to be enough here, so there is no polling loop.
    _http.Poll();
    ASSERT_TRUE(pending.IsResolved()) << "connect, send and receive all happened during the wait";
    EXPECT_EQ(pending.Result().Text(), "between frames");
}

TEST_F(HttpTest, AWaitBetweenPollsEndsWithTheFirstAnswerWhileAnotherStillMoves)
{
    LoopbackServer answering([](tcp::socket& socket) {
        ReadRequest(socket);
        Reply(socket, 200, "first");
    });
    LoopbackServer silent([](tcp::socket& socket) { test::ReadToEnd(socket); });
    // The silent request is started first, so the wait cannot pass merely by looking at the oldest
    // transfer.
    auto slow = _http.Get(Url(silent), 5);
    auto quick = _http.Get(Url(answering), 5);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(_http.MoveOnUntil(start + 5s));

    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s) << "the frame need not wait for the silent server";
    _http.Poll();
    ASSERT_TRUE(quick.IsResolved());
    EXPECT_EQ(quick.Result().Text(), "first");
    EXPECT_TRUE(slow.IsPending());
    // True shows that the slow transfer was still under way; it also ends it here instead of after
    // its five second limit.
    EXPECT_TRUE(_http.Abort(slow));
}

TEST_F(HttpTest, AWaitBetweenPollsEndsByItsDeadline)
{
    const auto idle = std::chrono::steady_clock::now();
    // False means that no answer is waiting. With no transfer at all, the full second must not be
    // spent.
    EXPECT_FALSE(_http.MoveOnUntil(idle + 1s));
    EXPECT_LT(std::chrono::steady_clock::now() - idle, 100ms) << "with nothing under way it returns at once";

    LoopbackServer silent([](tcp::socket& socket) { test::ReadToEnd(socket); });

    auto pending = _http.Get(Url(silent), 5);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(_http.MoveOnUntil(start + 50ms)) << "no answer came";
    const auto waited = std::chrono::steady_clock::now() - start;

    // The range around the 50 ms deadline allows for an early timer on one side and a slow machine
    // on the other.
    EXPECT_GE(waited, 40ms);
    EXPECT_LT(waited, 500ms);
    EXPECT_TRUE(pending.IsPending());
    EXPECT_TRUE(_http.Abort(pending));
}

TEST_F(HttpTest, RefusedConnectionIsConnectionError)
{
    // Nothing listens on this port, so the connection is refused and no status line arrives; the
    // status code stays 0.
    auto response = Await(_http.Post("http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/api.php", BytesOf("x"),
        "text/plain", 5));

    EXPECT_EQ(response.Result, engine::HttpResult::ConnectionError);
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_FALSE(response.Error.empty());
}

TEST_F(HttpTest, TheTransportLeavesReachabilityAloneAndTellsPollWhatItSaw)
{
    LoopbackServer server([](tcp::socket& socket) {
        ReadRequest(socket);
        Reply(socket, 500, "");
    });
    // Reachability is shared by the whole process. Starting from "down" makes it visible if the
    // client itself were to report anything.
    engine::Reachability::ReportNetworkDown();
    auto answered = _http.Get(Url(server), 5);
    auto refused = _http.Get("http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/", 5);

    std::vector<engine::HttpReach> seen;
    ASSERT_TRUE(test::PollUntil(
        [&] {
            // Poll's return value covers that one call, so the reports are gathered over all
            // rounds.
            auto reaches = _http.Poll();
            seen.insert(seen.end(), reaches.begin(), reaches.end());
        },
        [&] { return !answered.IsPending() && !refused.IsPending(); }));

    // Exactly one report is expected from two transfers: the 500 proves that a server was reached,
    // and the refused connection adds nothing.
    EXPECT_EQ(seen, std::vector<engine::HttpReach>{engine::HttpReach::ServerReached})
        << "one refusing server says nothing about the network";
    EXPECT_FALSE(engine::Reachability::IsReachable());
    // Puts the shared state back for the tests that run after this one in the same process.
    engine::Reachability::ReportReached();
}

TEST_F(HttpTest, ThePollerReportsAServerThatAnsweredAsReachable)
{
    LoopbackServer server([](tcp::socket& socket) {
        ReadRequest(socket);
        Reply(socket, 500, "");
    });
    engine::NetworkPoller poller;
    // Beginning as unreachable means that the final true can only come from the poller. The server
    // answers 500, so an error status still counts as having reached it.
    engine::Reachability::ReportNetworkDown();
    ASSERT_FALSE(engine::Reachability::IsReachable());

    auto pending = poller.HttpClient().Get(Url(server), 5);
    ASSERT_TRUE(test::PollUntil([&] { poller.Poll(); }, [&] { return !pending.IsPending(); }));

    EXPECT_TRUE(engine::Reachability::IsReachable());
}

TEST_F(HttpTest, GzipAnswersAreDecodedAndBrokenOnesAreDataProcessingErrors)
{
    const std::string text = std::string(2000, 'a') + "farm";
    LoopbackServer server([&](tcp::socket& socket) {
        auto request = ReadRequest(socket);
        std::string packed = Gzip(text);
        if (request.target() == "/broken") {
            // The gzip header made here is 10 bytes long, so overwriting from offset 10 leaves the
            // answer recognisable as gzip but ruins the compressed data behind it.
            packed.replace(10, 20, std::string(20, '\x7f'));
        }
        Reply(socket, 200, packed, {{"Content-Encoding", "gzip"}});
    });

    auto good = Await(_http.Get(Url(server, "/good"), 5));
    auto broken = Await(_http.Get(Url(server, "/broken"), 5));

    EXPECT_TRUE(good.IsOk());
    EXPECT_EQ(good.Text(), text);
    EXPECT_EQ(broken.Result, engine::HttpResult::DataProcessingError);
    EXPECT_FALSE(broken.IsOk());
}

TEST_F(HttpTest, LocalFilesAreReadByPathOrFileUrl)
{
    TemporaryFolder folder;
    // The space in the name tells the two forms apart: a plain path is used as written, while a
    // file URL has to have its %20 decoded.
    auto file = folder.Path / "cat alog.hash";
    std::ofstream(file) << "abc123";
    std::string encoded = (folder.Path / "cat%20alog.hash").string();

    struct Case {
        std::string Location;
        bool Ok;
    };
    // A file URL may have an empty host or "localhost". A missing file and a folder both fail as
    // connection errors with an empty body.
    for (const auto& [location, ok] : std::vector<Case>{{file.string(), true}, {"file://" + encoded, true},
             {"file://localhost" + encoded, true}, {(folder.Path / "missing.hash").string(), false},
             {folder.Path.string(), false}}) {
        auto pending = _http.Get(location);
        EXPECT_TRUE(pending.IsPending()) << "the file is read on the poll, not in the frame that asked";
        auto response = Await(pending);
        EXPECT_EQ(response.IsOk(), ok) << location;
        EXPECT_EQ(response.Text(), ok ? "abc123" : "") << location;
        EXPECT_EQ(response.Result, ok ? engine::HttpResult::Success : engine::HttpResult::ConnectionError) << location;
    }
}

TEST_F(HttpTest, AbortResolvesAtOnceAndOnlyOnce)
{
    LoopbackServer server([](tcp::socket& socket) { test::ReadToEnd(socket); });
    auto pending = _http.Get(Url(server));
    // Waits until the server has taken the connection, so the abort meets a transfer in progress
    // and not one that has yet to start.
    ASSERT_TRUE(test::PollUntil([&] { _http.Poll(); }, [&] { return server.Connections() == 1; }));

    EXPECT_TRUE(_http.Abort(pending));

    // The promise is settled by Abort itself, without a Poll, and it is resolved with an error,
    // not rejected.
    ASSERT_TRUE(pending.IsResolved());
    EXPECT_EQ(pending.Result().Result, engine::HttpResult::ConnectionError);
    EXPECT_EQ(pending.Result().Error, "Request aborted");
    // The request is already gone, so a second abort reports false and leaves the settled result
    // alone.
    EXPECT_FALSE(_http.Abort(pending));
    EXPECT_EQ(_http.PendingCount(), 0u);
    // A later poll must cope with the removed transfer and not try to settle its promise again.
    _http.Poll();
}

TEST_F(HttpTest, ManyRequestsRunAtTheSameTime)
{
    constexpr int count = 8;
    std::mutex mutex;
    std::condition_variable allArrived;
    int arrived = 0;
    // No session answers before all requests have arrived, so serialised requests would time out.
    LoopbackServer server([&](tcp::socket& socket) {
        auto request = ReadRequest(socket);
        {
            std::unique_lock lock(mutex);
            ++arrived;
            allArrived.notify_all();
            // The wait releases the lock, so the other sessions can count themselves in. Its 5 s
            // are longer than the 3 s each request is given, so requests run one by one would time
            // out before this wait gives up.
            allArrived.wait_for(lock, 5s, [&] { return arrived == count; });
        }
        Reply(socket, 200, std::string(request.target()));
    });

    std::vector<engine::Promise<engine::HttpResponse>> pending;
    for (int i = 0; i < count; ++i) {
        pending.push_back(_http.Get(Url(server, "/file" + std::to_string(i)), 3));
    }
    // The combined results keep the order of the requests, whichever finishes first, so each index
    // can be compared with its own path.
    auto all = engine::Promise<engine::HttpResponse>::All(pending);
    ASSERT_TRUE(test::PollUntil([&] { _http.Poll(); }, [&] { return !all.IsPending(); }));

    ASSERT_TRUE(all.IsResolved());
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(all.Result()[i].IsOk()) << i;
        EXPECT_EQ(all.Result()[i].Text(), "/file" + std::to_string(i));
    }
}

TEST_F(HttpTest, ContinuationsMayStartAndAbortRequests)
{
    LoopbackServer server([](tcp::socket& socket) {
        auto request = ReadRequest(socket);
        if (request.target() == "/slow") {
            test::ReadToEnd(socket);
            return;
        }
        Reply(socket, 200, std::string(request.target()));
    });
    auto slow = _http.Get(Url(server, "/slow"));
    // Stays pending until the continuation assigns the real request, so it must not be awaited
    // before then.
    engine::Promise<engine::HttpResponse> second;

    // The continuation runs inside Poll, so the abort and the new request both change the client's
    // transfers while it is delivering an answer. The promise kept here is the one from Then,
    // which settles only after the continuation has run.
    auto first = _http.Get(Url(server, "/first")).Then([&](const engine::HttpResponse&) {
        _http.Abort(slow);
        second = _http.Get(Url(server, "/second"));
    });
    ASSERT_TRUE(test::PollUntil([&] { _http.Poll(); }, [&] { return !first.IsPending(); }));
    auto response = Await(second);

    EXPECT_EQ(slow.Result().Error, "Request aborted");
    EXPECT_EQ(response.Text(), "/second");
}

TEST_F(HttpTest, BadCallsRejectAtOnce)
{
    // Builds a request with default limits and no headers, then lets the caller spoil one thing,
    // so that each row is rejected for a single reason.
    const auto request = [](engine::HttpMethod method, std::string url, const std::function<void(engine::HttpRequest&)>& change = {}) {
        engine::HttpRequest made;
        made.Method = method;
        made.Url = std::move(url);
        if (change) {
            change(made);
        }
        return made;
    };
    // A well-formed address, so the rows that use it unchanged can be rejected only for their
    // other settings.
    const std::string nowhere = "http://127.0.0.1:1/";
    // Covers an empty address, an unsupported scheme, negative limits, a POST to a local file, a
    // malformed host, and line breaks in a header, the content type and the address, where a break
    // would begin a new header line.
    std::vector<engine::HttpRequest> badCalls = {
        request(engine::HttpMethod::Get, ""),
        request(engine::HttpMethod::Get, "ftp://127.0.0.1/file"),
        request(engine::HttpMethod::Get, nowhere, [](auto& r) { r.TimeoutSeconds = -1; }),
        request(engine::HttpMethod::Get, nowhere, [](auto& r) { r.ConnectTimeoutSeconds = -1; }),
        request(engine::HttpMethod::Get, nowhere, [](auto& r) { r.StallSeconds = -1; }),
        request(engine::HttpMethod::Get, nowhere, [](auto& r) { r.StallBytesPerSecond = -1; }),
        request(engine::HttpMethod::Post, "/tmp/file.json"),
        request(engine::HttpMethod::Get, nowhere, [](auto& r) { r.Headers = {{"X-Name", "a\r\nInjected: 1"}}; }),
        request(engine::HttpMethod::Post, nowhere, [](auto& r) { r.ContentType = "text/plain\r\nInjected: 1"; }),
        request(engine::HttpMethod::Get, "http://[::1/"),
        request(engine::HttpMethod::Get, "http://127.0.0.1:1/a\r\nInjected: 1"),
    };
    for (const auto& request : badCalls) {
        auto pending = _http.Send(request);
        // Checked without a Poll: a call that cannot be sent is rejected at once, whereas a failed
        // transfer resolves later with an error result. None of these calls may be left in the
        // pending count.
        EXPECT_TRUE(pending.IsRejected()) << request.Url;
    }
    EXPECT_EQ(_http.PendingCount(), 0u);
}

} // namespace
