/*
 * Runs engine::WebSocketClient against servers in the same process over loopback TCP, in plain
 * text and under TLS, and compares the events it raises with what the server read. A test calls
 * Connect, Send or Close, which only start work, and then polls the fixture's poller until a
 * condition holds. SocketRecorder turns the client's callbacks into lists the test can compare.
 * Server sessions use blocking Beast calls, and what EchoSession sees reaches the test through the
 * mutex in ServerLog. Locals are declared so that the log and the TLS context outlive the server
 * that refers to them.
 */
#include "engine/io/WebSocketClient.h"

#include "engine/io/LoopbackServer.h"
#include "engine/io/NetworkPoller.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace ssl = boost::asio::ssl;
using test::LoopbackServer;
using test::tcp;
using namespace std::chrono_literals;

// Returns one whole message, however many frames it came in. The buffer is new on each call, so
// nothing from an earlier message is left in it. A close frame or a broken link comes out as
// boost::system::system_error, which the callers use to end their loops. The stream type is open
// so that plain and TLS streams share this code.
std::string ReadMessage(auto& stream)
{
    beast::flat_buffer buffer;
    stream.read(buffer);
    return beast::buffers_to_string(buffer.data());
}

// Reads until the client's close frame (or the end of the link) and returns its close code.
std::uint16_t ReadUntilClosed(auto& stream)
{
    try {
        for (;;) {
            ReadMessage(stream);
        }
    } catch (const boost::system::system_error&) {
        // Beast answers the peer's close frame inside read and then makes read fail, so the
        // exception is the normal way out of the loop and reason() holds the code that was
        // received.
        return stream.reason().code;
    }
}

// What the server side saw, read by the test after the client has seen the answers.
struct ServerLog {
    std::mutex Mutex;
    std::string Target;
    std::vector<std::string> Messages;
    // Stays 0 until a session records a code, so a test can poll for a non-zero value.
    std::uint16_t CloseCode = 0;

    template <typename F>
    void Update(F change)
    {
        // The lock is held while change runs. The mutex is not recursive, so change must not call
        // Update again, and a test that reads the fields has to take Mutex itself.
        std::lock_guard lock(Mutex);
        change(*this);
    }
};

// Greets, echoes each message, and on "bye" closes with 4001 "done".
LoopbackServer::Session EchoSession(ServerLog& log)
{
    // The session keeps a reference to log, so log must be declared before the server and thereby
    // be destroyed after it.
    return [&log](tcp::socket& socket) {
        beast::flat_buffer buffer;
        beast::http::request<beast::http::string_body> request;
        // The upgrade request is read by hand to get at its target, then passed to accept, which
        // would otherwise read a request from the socket itself.
        beast::http::read(socket, buffer, request);
        websocket::stream<tcp::socket&> stream(socket);
        stream.accept(request);
        // Recorded before the greeting is written, so a test that has received "welcome" can rely
        // on Target being set.
        log.Update([&](ServerLog& self) { self.Target = std::string(request.target()); });
        stream.write(boost::asio::buffer(std::string("welcome")));
        for (;;) {
            std::string message;
            try {
                message = ReadMessage(stream);
            } catch (const boost::system::system_error&) {
                // Reached when the client closes first. The "bye" branch returns without touching
                // CloseCode, which then stays 0.
                log.Update([&](ServerLog& self) { self.CloseCode = stream.reason().code; });
                return;
            }
            // Logged before the echo goes out, so a client that has seen the echo will find its
            // message in the log.
            log.Update([&](ServerLog& self) { self.Messages.push_back(message); });
            if (message == "bye") {
                // 4001 lies in the range 4000 to 4999 that the protocol leaves to applications, so
                // Beast has no enumerator for it and the number is cast. Reading on until an error
                // then finishes the closing handshake.
                stream.close(websocket::close_reason(static_cast<websocket::close_code>(4001), "done"));
                ReadUntilClosed(stream);
                return;
            }
            // The joined string is a temporary that the buffer only points to. That works because
            // write blocks until the bytes are handed over, before the full expression ends.
            stream.write(boost::asio::buffer("echo:" + message));
        }
    };
}

// Everything a client raises, in order.
struct SocketRecorder {
    std::vector<std::string> Events;
    std::vector<std::string> Messages;
    std::vector<std::string> Errors;
    // Empty until OnClose fires, which makes it the signal most tests wait for as the end of a
    // connection.
    std::optional<std::uint16_t> CloseCode;
    std::string CloseReason;

    // The handlers keep this, so the recorder must stay where it is for as long as the poller may
    // still raise events of the client.
    explicit SocketRecorder(engine::WebSocketClient& client)
    {
        client.OnOpen.Add([this] { Events.push_back("open"); });
        client.OnMessage.Add([this](const std::string& text) {
            Events.push_back("message");
            Messages.push_back(text);
        });
        client.OnError.Add([this](const std::string& error) {
            Events.push_back("error");
            Errors.push_back(error);
        });
        client.OnClose.Add([this](std::uint16_t code, const std::string& reason) {
            Events.push_back("close");
            CloseCode = code;
            CloseReason = reason;
        });
    }
};

class WebSocketTest : public ::testing::Test {
protected:
    engine::NetworkPoller _poller;

    // The recorder has no lock, so its handlers must run on the test's own thread. Passing Poll as
    // the step makes that happen between checks of done.
    bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s)
    {
        return test::PollUntil([&] { _poller.Poll(); }, done, limit);
    }

    static std::string Url(const LoopbackServer& server, const std::string& scheme = "ws")
    {
        return scheme + "://127.0.0.1:" + std::to_string(server.Port()) + "/vhost/msub?id=market,friends";
    }
};

TEST_F(WebSocketTest, OpensAndCarriesMessagesBothWays)
{
    ServerLog log;
    LoopbackServer server(EchoSession(log));
    engine::WebSocketClient client(_poller, Url(server));
    SocketRecorder events(client);

    client.Connect();
    // Connect must return before the link is up, so no event can arrive before the first poll.
    EXPECT_EQ(client.State(), engine::WebSocketState::Connecting);
    ASSERT_TRUE(PollUntil([&] { return events.Messages.size() == 1; }));
    EXPECT_EQ(client.State(), engine::WebSocketState::Open);
    // Both sends are made without a poll between them, so the second has to wait its turn behind
    // the first and the echoes must keep that order.
    auto sent = client.Send("hi");
    // Three Cyrillic letters as six UTF-8 bytes, to show that text beyond ASCII comes back byte
    // for byte.
    auto unicode = client.Send("\xd0\xbf\xd1\x80\xd0\xb8");
    // Three messages are the greeting and the two echoes.
    ASSERT_TRUE(PollUntil([&] { return events.Messages.size() == 3; }));

    EXPECT_EQ(events.Events, (std::vector<std::string>{"open", "message", "message", "message"}));
    EXPECT_EQ(events.Messages, (std::vector<std::string>{"welcome", "echo:hi", "echo:\xd0\xbf\xd1\x80\xd0\xb8"}));
    EXPECT_TRUE(sent.IsResolved());
    EXPECT_TRUE(unicode.IsResolved());
    // The server session is still waiting for messages at this point, so the log is read under its
    // lock.
    std::lock_guard lock(log.Mutex);
    EXPECT_EQ(log.Target, "/vhost/msub?id=market,friends");
}

TEST_F(WebSocketTest, ServerCloseCodeAndReasonReachTheClient)
{
    ServerLog log;
    LoopbackServer server(EchoSession(log));
    engine::WebSocketClient client(_poller, Url(server));
    SocketRecorder events(client);
    client.Connect();
    ASSERT_TRUE(PollUntil([&] { return client.State() == engine::WebSocketState::Open; }));

    client.Send("bye");
    ASSERT_TRUE(PollUntil([&] { return events.CloseCode.has_value(); }));

    EXPECT_EQ(*events.CloseCode, 4001);
    EXPECT_EQ(events.CloseReason, "done");
    // A close handshake that completes is no error, even with an application code such as 4001.
    EXPECT_TRUE(events.Errors.empty());
    EXPECT_EQ(client.State(), engine::WebSocketState::Closed);
    // Sending after the close gives back a rejected result rather than throwing or queuing the
    // text.
    EXPECT_TRUE(client.Send("late").IsRejected());
}

TEST_F(WebSocketTest, ClientCloseSendsItsCodeAfterQueuedMessages)
{
    ServerLog log;
    LoopbackServer server(EchoSession(log));
    engine::WebSocketClient client(_poller, Url(server));
    SocketRecorder events(client);
    client.Connect();
    ASSERT_TRUE(PollUntil([&] { return client.State() == engine::WebSocketState::Open; }));

    // Close follows Send with no poll between them, so the client must write the waiting message
    // before its close frame.
    auto last = client.Send("last words");
    // A close frame carries at most 125 bytes, 2 of them for the code, which leaves 123 for the
    // reason. These 300 bytes cannot go out whole, yet the code must still arrive.
    client.Close(engine::WebSocketClient::NormalClosure, std::string(300, 'r'));
    EXPECT_EQ(client.State(), engine::WebSocketState::Closing);
    ASSERT_TRUE(PollUntil([&] { return events.CloseCode.has_value(); }));

    EXPECT_EQ(*events.CloseCode, 1000);
    EXPECT_TRUE(last.IsResolved());
    EXPECT_TRUE(events.Errors.empty());
    // The client may finish before the session has recorded the code, so the test waits for that
    // too. The lambda releases the lock on each round, and the lock below is taken only after the
    // wait.
    ASSERT_TRUE(PollUntil([&] {
        std::lock_guard lock(log.Mutex);
        return log.CloseCode != 0;
    }));
    std::lock_guard lock(log.Mutex);
    EXPECT_EQ(log.Messages, std::vector<std::string>{"last words"});
    EXPECT_EQ(log.CloseCode, 1000);
}

TEST_F(WebSocketTest, RefusedConnectionRaisesErrorThenAbnormalClose)
{
    engine::WebSocketClient client(_poller, "ws://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/");
    SocketRecorder events(client);

    client.Connect();
    ASSERT_TRUE(PollUntil([&] { return events.CloseCode.has_value(); }));

    // This is an ASSERT because the next line indexes Errors, which would be out of range had no
    // error been raised.
    ASSERT_EQ(events.Events, (std::vector<std::string>{"error", "close"}));
    EXPECT_FALSE(events.Errors[0].empty());
    EXPECT_EQ(*events.CloseCode, engine::WebSocketClient::AbnormalClosure);
    EXPECT_EQ(client.State(), engine::WebSocketState::Closed);
}

TEST_F(WebSocketTest, ConnectGivesUpAfterItsTimeout)
{
    test::SilentListener silentListener;
    // Accepts the link and reads the upgrade request but never answers it, so the TCP connection
    // succeeds and the WebSocket handshake stays open.
    LoopbackServer muteServer([](tcp::socket& socket) { test::ReadToEnd(socket); });
    engine::WebSocketOptions options;
    options.ConnectTimeout = 200ms;
    // One hangs in the TCP handshake, the other in the opening handshake.
    engine::WebSocketClient unconnected(_poller, "ws://127.0.0.1:" + std::to_string(silentListener.Port()) + "/", options);
    engine::WebSocketClient unanswered(_poller, Url(muteServer), options);
    SocketRecorder unconnectedEvents(unconnected);
    SocketRecorder unansweredEvents(unanswered);

    // Taken before both Connect calls, so the time measured covers each client's full timeout.
    // Both wait side by side in the same poller.
    auto start = std::chrono::steady_clock::now();
    unconnected.Connect();
    unanswered.Connect();
    ASSERT_TRUE(PollUntil([&] { return unconnectedEvents.CloseCode && unansweredEvents.CloseCode; }));

    // The bound is 10 ms under the 200 ms timeout, which leaves room for timer rounding while
    // still catching a client that gives up at once.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 190ms);
    for (const auto* events : {&unconnectedEvents, &unansweredEvents}) {
        EXPECT_EQ(events->Events, (std::vector<std::string>{"error", "close"}));
        EXPECT_EQ(events->Errors, std::vector<std::string>{"connection timed out"});
        EXPECT_EQ(events->CloseCode, engine::WebSocketClient::AbnormalClosure);
    }
}

TEST_F(WebSocketTest, LinkDroppedWithoutCloseFrameIsAbnormal)
{
    LoopbackServer server([](tcp::socket& socket) {
        websocket::stream<tcp::socket&> stream(socket);
        stream.accept();
        // Shuts down the TCP socket beneath the WebSocket stream, so the handshake has succeeded
        // but no close frame is ever sent. The client must therefore report "open" before the
        // error.
        socket.shutdown(tcp::socket::shutdown_both);
    });
    engine::WebSocketClient client(_poller, Url(server));
    SocketRecorder events(client);

    client.Connect();
    ASSERT_TRUE(PollUntil([&] { return events.CloseCode.has_value(); }));

    EXPECT_EQ(events.Events, (std::vector<std::string>{"open", "error", "close"}));
    EXPECT_EQ(*events.CloseCode, engine::WebSocketClient::AbnormalClosure);
}

TEST_F(WebSocketTest, CloseBeforeOpenEndsWithOneAbnormalClose)
{
    ServerLog log;
    LoopbackServer server(EchoSession(log));
    engine::WebSocketClient idle(_poller, Url(server));
    engine::WebSocketClient connecting(_poller, Url(server));
    SocketRecorder idleEvents(idle);
    SocketRecorder connectingEvents(connecting);

    // Close on a client that was never connected has to stay silent.
    idle.Close();
    connecting.Connect();
    // No poll has run since Connect, so the opening handshake cannot have finished and there is no
    // one to send a close frame to.
    connecting.Close();
    ASSERT_TRUE(PollUntil([&] { return connecting.State() == engine::WebSocketState::Closed; }));
    // Further polls give a late "open", an error or a second "close" the chance to show up before
    // the events are compared.
    for (int frame = 0; frame < 20; ++frame) {
        _poller.Poll();
    }

    EXPECT_TRUE(idleEvents.Events.empty()) << "a client that never connected has nothing to end";
    EXPECT_EQ(connectingEvents.Events, std::vector<std::string>{"close"});
    EXPECT_EQ(connectingEvents.CloseCode, engine::WebSocketClient::AbnormalClosure);
    EXPECT_EQ(connecting.State(), engine::WebSocketState::Closed);
}

TEST_F(WebSocketTest, DestroyedClientRaisesNothing)
{
    ServerLog log;
    LoopbackServer server(EchoSession(log));
    // Lives outside the block below, so the handlers' reference would still be valid if one were
    // wrongly called after the client is gone.
    int events = 0;
    {
        engine::WebSocketClient client(_poller, Url(server));
        client.OnMessage.Add([&](const std::string&) { ++events; });
        client.OnClose.Add([&](std::uint16_t, const std::string&) { ++events; });
        client.Connect();
        ASSERT_TRUE(PollUntil([&] { return client.State() == engine::WebSocketState::Open; }));
        // Leaves an echo on its way while the client is destroyed at the end of the block, with
        // the poller still running.
        client.Send("in flight");
    }
    // The pauses add up to at least 50 ms, time for the server's answers to come in and find no
    // client.
    for (int frame = 0; frame < 50; ++frame) {
        _poller.Poll();
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_LE(events, 1) << "only the greeting may have arrived before the client went away";
}

TEST_F(WebSocketTest, AddressesAreCheckedWhenTheClientIsMade)
{
    // Among the refused forms are a foreign scheme, an empty host, ports outside 1 to 65535 or
    // with a letter in them, user information, spaces and an unclosed IPv6 bracket. The line break
    // matters because the target is written into the HTTP request, where it would start a new
    // header.
    for (const std::string url : {"http://127.0.0.1/", "ws://", "ws://:80/", "ws://host:0/", "ws://host:65536/",
             "ws://host:8o/", "ws://user@host/", "ws://ho st/", "ws://host/a b", "ws://host/\r\nX-Injected: 1",
             "wss://[::1/"}) {
        EXPECT_THROW(engine::WebSocketClient(_poller, url), std::invalid_argument) << url;
    }
    // The port, the path or both may be left out, the scheme may be in capitals, and a query may
    // follow the host directly.
    for (const std::string url : {"ws://127.0.0.1", "WS://Host.Example:8080/path?q=1", "wss://[::1]:9443/a",
             "ws://host?id=a,b"}) {
        EXPECT_NO_THROW(engine::WebSocketClient(_poller, url)) << url;
    }
    // A CA file that cannot be read is refused by the constructor as well, not first at Connect.
    EXPECT_THROW(engine::WebSocketClient(_poller, "wss://host/", {"/nonexistent/ca.pem"}), std::invalid_argument);
}

TEST_F(WebSocketTest, ClientsHaveDistinctIdsAndSendNeedsAnOpenConnection)
{
    engine::WebSocketClient first(_poller, "ws://127.0.0.1:1/");
    engine::WebSocketClient second(_poller, "ws://127.0.0.1:1/");

    EXPECT_NE(first.Id(), second.Id());
    EXPECT_EQ(first.Url(), "ws://127.0.0.1:1/");
    // Connect was never called, so the message is rejected at once and not kept for later.
    EXPECT_TRUE(first.Send("nobody listens").IsRejected());
}

// A self-signed certificate for one IP address, made fresh for the test.
struct TestCertificate {
    std::string CertificatePem;
    std::string KeyPem;
};

std::string PemOf(const std::function<int(BIO*)>& write)
{
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    // data points into memory owned by the BIO and has no terminating zero, so it is copied by
    // length before BIO_free.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

TestCertificate MakeCertificate(const std::string& ipAddress)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until a day from now, so a small difference in clocks does not
    // matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("farm test"), -1, -1, 0);
    // The issuer equals the subject, which makes the certificate self-signed and lets a client
    // name it as its own CA.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    std::string altName = "IP:" + ipAddress;
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altName.c_str());
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate, key, EVP_sha256());
    TestCertificate result{PemOf([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate); }),
        PemOf([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); })};
    X509_free(certificate);
    EVP_PKEY_free(key);
    return result;
}

struct TlsCase {
    const char* Name;
    std::string CertifiedAddress;
    // When false the client is given no CA file, so nothing vouches for the self-signed
    // certificate.
    bool TrustCertificate;
    bool Opens;
};

void PrintTo(const TlsCase& tlsCase, std::ostream* out)
{
    *out << tlsCase.Name;
}

class WebSocketTlsTest : public WebSocketTest, public ::testing::WithParamInterface<TlsCase> {};

TEST_P(WebSocketTlsTest, SecureConnectionsOpenOnlyToVerifiedServers)
{
    const auto& tlsCase = GetParam();
    auto certificate = MakeCertificate(tlsCase.CertifiedAddress);
    ssl::context serverTls(ssl::context::tls_server);
    serverTls.use_certificate_chain(boost::asio::buffer(certificate.CertificatePem));
    serverTls.use_private_key(boost::asio::buffer(certificate.KeyPem), ssl::context::pem);
    LoopbackServer server([&](tcp::socket& socket) {
        websocket::stream<ssl::stream<tcp::socket&>> stream(socket, serverTls);
        // TLS has to be up before accept can read the upgrade request through it.
        stream.next_layer().handshake(ssl::stream_base::server);
        stream.accept();
        stream.write(boost::asio::buffer(std::string("secure hello")));
        ReadUntilClosed(stream);
    });
    auto caFile = std::filesystem::temp_directory_path() / ("ws-test-ca-" + std::to_string(::getpid()) + ".pem");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // client opens it. The process id in its name keeps parallel runs apart.
    std::ofstream(caFile) << certificate.CertificatePem;
    engine::WebSocketOptions options;
    if (tlsCase.TrustCertificate) {
        options.TrustedCaFile = caFile;
    }
    engine::WebSocketClient client(_poller, Url(server, "wss"), options);
    SocketRecorder events(client);

    client.Connect();
    // Also stops on a close, so a refused connection ends the wait early instead of using up the
    // limit.
    ASSERT_TRUE(PollUntil([&] { return !events.Messages.empty() || events.CloseCode.has_value(); }));
    std::filesystem::remove(caFile);

    if (tlsCase.Opens) {
        EXPECT_EQ(events.Messages, std::vector<std::string>{"secure hello"});
        client.Close();
        ASSERT_TRUE(PollUntil([&] { return events.CloseCode.has_value(); }));
        EXPECT_EQ(*events.CloseCode, 1000);
    } else {
        ASSERT_EQ(events.Events, (std::vector<std::string>{"error", "close"}));
        EXPECT_NE(events.Errors[0].find("certificate verify failed"), std::string::npos) << events.Errors[0];
        EXPECT_EQ(*events.CloseCode, engine::WebSocketClient::AbnormalClosure);
    }
}

// Echoes one message, then waits for the client's close.
void EchoOnce(auto& stream)
{
    stream.accept();
    // The returned string is a temporary that lives until the blocking write is done.
    stream.write(boost::asio::buffer(ReadMessage(stream)));
    ReadUntilClosed(stream);
}

// A message far larger than one read or one TLS record goes out and comes
// back in many partial reads and writes.
TEST_F(WebSocketTest, LargeMessagesCrossEitherTransportWhole)
{
    auto certificate = MakeCertificate("127.0.0.1");
    ssl::context serverTls(ssl::context::tls_server);
    serverTls.use_certificate_chain(boost::asio::buffer(certificate.CertificatePem));
    serverTls.use_private_key(boost::asio::buffer(certificate.KeyPem), ssl::context::pem);
    auto caFile = std::filesystem::temp_directory_path() / ("ws-test-large-ca-" + std::to_string(::getpid()) + ".pem");
    std::ofstream(caFile) << certificate.CertificatePem;
    std::string large(1 << 20, ' ');
    for (std::size_t i = 0; i < large.size(); ++i) {
        // Letters at i and i + 4096 differ, since 4096 * 7 + 1 leaves 21 modulo 26: index 0 gives
        // 'a' and index 4096 gives 'v'. A block that is lost, repeated or swapped with its
        // neighbour therefore changes the text.
        large[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    }

    for (const bool secure : {false, true}) {
        SCOPED_TRACE(secure ? "wss" : "ws");
        LoopbackServer server([&](tcp::socket& socket) {
            if (secure) {
                websocket::stream<ssl::stream<tcp::socket&>> stream(socket, serverTls);
                stream.next_layer().handshake(ssl::stream_base::server);
                EchoOnce(stream);
            } else {
                websocket::stream<tcp::socket&> stream(socket);
                EchoOnce(stream);
            }
        });
        engine::WebSocketOptions options;
        options.TrustedCaFile = caFile;
        engine::WebSocketClient client(_poller, Url(server, secure ? "wss" : "ws"), options);
        SocketRecorder events(client);

        client.Connect();
        ASSERT_TRUE(PollUntil([&] { return client.State() == engine::WebSocketState::Open; }));
        auto sent = client.Send(large);
        ASSERT_TRUE(PollUntil([&] { return !events.Messages.empty() || events.CloseCode.has_value(); }));
        client.Close();
        ASSERT_TRUE(PollUntil([&] { return events.CloseCode.has_value(); }));

        EXPECT_TRUE(sent.IsResolved());
        ASSERT_EQ(events.Messages.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure prints the size and not two texts of a
        // megabyte each.
        EXPECT_TRUE(events.Messages[0] == large) << "came back with " << events.Messages[0].size() << " bytes";
        EXPECT_EQ(*events.CloseCode, 1000);
        EXPECT_TRUE(events.Errors.empty());
    }
    // Both passes name this file in their options, so it goes only after the loop.
    std::filesystem::remove(caFile);
}

// The two refused cases each break one condition: "NotTrusted" has the right address but no
// trusted signer, "OtherAddress" a trusted signer but an address the server does not have.
INSTANTIATE_TEST_SUITE_P(Certificates, WebSocketTlsTest,
    ::testing::Values(TlsCase{"Trusted", "127.0.0.1", true, true}, TlsCase{"NotTrusted", "127.0.0.1", false, false},
        TlsCase{"OtherAddress", "10.1.2.3", true, false}),
    [](const ::testing::TestParamInfo<TlsCase>& info) { return std::string(info.param.Name); });

} // namespace
