/*
 * Runs each HTTP or raw exchange on a fresh loopback connection and returns once it has ended, so
 * tests can call it like a plain function. Post and Get build a request and hand it to Send, which
 * reports a failed exchange in the HttpResult; Lines and First then split and parse the body.
 * Signed puts a digest of the JSON and the salt in front of the JSON, without sending the salt.
 */
#include "integration/DevServerWire.h"

#include "engine/io/Crypt.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>

namespace devserver_wire {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

// The result keeps its defaults unless the read ends without error, so a refused connection, a
// failed write and a time-out all give Answered false and Status 0. The handlers refer to locals
// of this function, which works because io.run() returns only after the last of them has run.
HttpResult Send(std::uint16_t port, http::request<http::string_body> request)
{
    asio::io_context io;
    beast::tcp_stream stream(io);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(64 * 1024 * 1024);
    HttpResult result;
    request.set(http::field::host, "127.0.0.1");
    // Sets the content length from the body, so the body must be filled in before this.
    request.prepare_payload();
    const auto started = std::chrono::steady_clock::now();
    // One limit for connecting, writing and reading together; it is not renewed between the steps.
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

} // namespace

std::string Signed(const std::string& json, const std::string& salt)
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

std::vector<Json> HttpResult::Lines() const
{
    std::vector<Json> lines;
    std::size_t start = 0;
    while (start < Body.size()) {
        // For "1\n\n2" start goes 0, 2, 3, 4: the empty line is skipped, and the last line needs
        // no newline.
        const auto end = Body.find('\n', start);
        const auto line = Body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty()) {
            lines.push_back(Json::parse(line, nullptr, false));
        }
        start = end == std::string::npos ? Body.size() : end + 1;
    }
    return lines;
}

Json HttpResult::First() const
{
    const auto lines = Lines();
    return lines.empty() ? Json() : lines.front();
}

HttpResult Post(std::uint16_t port, const std::string& target, const std::string& body)
{
    http::request<http::string_body> request{http::verb::post, target, 11};
    request.set(http::field::content_type, "application/json");
    request.body() = body;
    return Send(port, std::move(request));
}

HttpResult Get(std::uint16_t port, const std::string& target)
{
    return Send(port, http::request<http::string_body>{http::verb::get, target, 11});
}

std::string RawExchange(std::uint16_t port, const std::string& bytes)
{
    asio::io_context io;
    beast::tcp_stream stream(io);
    std::string answer;
    std::array<char, 4096> chunk{};
    // Each read starts the next until an error, which may be the server's close or the 20 second
    // limit; bytes received before it are still returned.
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
            // Reads even after a write error, so an answer from a server that stopped listening
            // early can still be collected.
            asio::async_write(stream, asio::buffer(bytes), [&](beast::error_code, std::size_t) { readMore(); });
        }
    });
    io.run();
    return answer;
}

} // namespace devserver_wire
