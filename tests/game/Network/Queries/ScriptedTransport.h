#pragma once
// The request manager's transport, scripted in game time: every request is
// recorded and answered, on a later Poll(), with the next scripted reply. A
// reply that hangs ends as a time-out once the request's whole-attempt limit has
// passed, so that tests step frames instead of waiting for real time.

#include "game/Network/Queries/HttpScript.h"

#include "Network/Queries/QueryManager.h"

#include "engine/core/Promise.h"
#include "engine/io/Http.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class ScriptedTransport : public HttpScript {
public:
    static constexpr std::string_view BASE_URL = "http://scripted.test/";

    std::string BaseUrl() const { return std::string(BASE_URL); }
    // Sends through this script, which must outlive the manager.
    QueryManager::Transport Transport();
    // Settles the answers that are due by the game's unscaled clock.
    void Poll();
    // Every request as the manager built it, headers and limits included.
    std::vector<engine::HttpRequest> Sent() const { return _sent; }
    // How many requests carried a command of that action.
    int SentCount(const std::string& action) const;

private:
    struct PendingAnswer {
        engine::Promise<engine::HttpResponse> Response;
        engine::HttpResponse Outcome;
        double Due = 0.0;
        bool Never = false;
    };

    engine::Promise<engine::HttpResponse> Send(engine::HttpRequest request);
    static ReceivedHttpRequest Received(const engine::HttpRequest& request);

    std::vector<PendingAnswer> _pending;
    std::vector<engine::HttpRequest> _sent;
};

} // namespace test
