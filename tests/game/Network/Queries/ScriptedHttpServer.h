#pragma once
// A plain HTTP server on 127.0.0.1 for request-manager tests: it records every
// request and answers each with the next scripted reply (or the default one).
// A reply can also hang, never answering, so that the client times out.

#include "game/Network/Queries/HttpScript.h"

#include <memory>
#include <string>

namespace test {

class ScriptedHttpServer : public HttpScript {
public:
    ScriptedHttpServer();
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;

private:
    // The sockets and their threads, kept in the source: the many tests that
    // include this header need not parse the networking library.
    class Listener;

    std::unique_ptr<Listener> _listener;
};

} // namespace test
