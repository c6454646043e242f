#pragma once
// The OK network's REST interface on 127.0.0.1 for adapter tests: it checks
// each call's "sig" against the session secret, keeps the "call_id"s, and
// answers "friends/get", "friends/getAppUsers" and "users/getInfo" from a
// small table. A scripted reply (Push) goes first, so that a call fails on demand.

#include "game/Network/Queries/ScriptedHttpServer.h"

#include "engine/json/Value.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace test {

class FakeOkRestServer : public ScriptedHttpServer {
public:
    struct Table {
        std::vector<std::string> Friends;
        // The whole answer of "friends/getAppUsers".
        engine::json::Value AppUsers = engine::json::Value::object();
        // Users without an entry here have no "pic_1".
        std::map<std::string, std::string> Pictures;
    };

    explicit FakeOkRestServer(std::string secret);
    ~FakeOkRestServer() override;

    void SetTable(Table table);
    std::vector<std::string> CallIds() const;
    // Calls whose "sig" did not match.
    int BadSignatures() const;
    // The query parameters of every call to `method`, as sent.
    std::vector<std::map<std::string, std::string>> CallsOf(const std::string& method) const;

protected:
    HttpReply NextReply(ReceivedHttpRequest request) override;

private:
    std::string Answer(const std::string& method, const std::map<std::string, std::string>& params) const;

    std::string _secret;
    mutable std::mutex _tableMutex;
    Table _table;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> _calls;
    int _badSignatures = 0;
};

} // namespace test
