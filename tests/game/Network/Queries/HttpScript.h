#pragma once
// The answers a scripted server gives, in order, and the requests it received.
// Thread-safe, so that a loopback server may answer from its own threads.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace test {

struct HttpReply {
    int Status = 200;
    std::string Body = "{}";
    // Never answers, so that the client times out.
    bool Hang = false;
    // Time before the answer leaves: real time for a loopback server, game time for a scripted transport.
    int DelayMs = 0;
};

struct ReceivedHttpRequest {
    std::string Target;
    std::string ContentType;
    std::string Body;
};

class HttpScript {
public:
    virtual ~HttpScript() = default;

    void Push(HttpReply reply);
    // Used once the script has run out.
    void SetDefault(HttpReply reply);
    std::vector<ReceivedHttpRequest> Requests() const;
    std::size_t Count() const;

protected:
    // Records the request and takes the reply for it.
    virtual HttpReply NextReply(ReceivedHttpRequest request);

private:
    mutable std::mutex _scriptMutex;
    std::deque<HttpReply> _script;
    HttpReply _default;
    std::vector<ReceivedHttpRequest> _requests;
};

} // namespace test
