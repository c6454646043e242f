/*
 * Answers social network REST calls for tests, from scripted replies first and otherwise from a
 * table of friends, app users and pictures. A request without a scripted reply is split into
 * method and parameters, recorded, checked for its signature and only then answered. A wrong
 * signature is counted and gets an error body with status 200, so the client has to read the body
 * to notice it. The table, the recorded calls and the counter share one mutex, so a test can read
 * them while requests are being served.
 */
#include "game/Platform/Adapter/Network/FakeOkRestServer.h"

#include "Utils/Utils.h"

#include <utility>

namespace test {

namespace {

using Value = engine::json::Value;

// Status 0 marks "no scripted reply": the answer comes from the table.
constexpr int FROM_TABLE = 0;

// Values are taken as sent, without percent-decoding. For a repeated name the last value wins.
std::map<std::string, std::string> QueryOf(const std::string& query)
{
    std::map<std::string, std::string> params;
    for (std::string_view piece : Utils::Split(query, '&')) {
        const std::size_t equals = piece.find('=');
        // With no equals sign, substr runs to the end of the piece, so "flag" becomes the name
        // with an empty value. Only the first equals sign splits: "a=1=2" gives a the value "1=2".
        params[std::string(piece.substr(0, equals))] =
            equals == std::string_view::npos ? std::string() : std::string(piece.substr(equals + 1));
    }
    return params;
}

} // namespace

FakeOkRestServer::FakeOkRestServer(std::string secret) : _secret(std::move(secret))
{
    SetDefault({FROM_TABLE, "", false, 0});
}

// No request is in flight when a test ends, so none reaches the table while it goes.
FakeOkRestServer::~FakeOkRestServer() = default;

void FakeOkRestServer::SetTable(Table table)
{
    // NextReply holds the same lock while it answers, so one answer never mixes the old and the
    // new table.
    std::lock_guard lock(_tableMutex);
    _table = std::move(table);
}

std::vector<std::string> FakeOkRestServer::CallIds() const
{
    std::lock_guard lock(_tableMutex);
    std::vector<std::string> ids;
    for (const auto& [method, params] : _calls) {
        // A call without call_id is listed as "-", which keeps the positions in step with the
        // order of the calls.
        ids.push_back(params.contains("call_id") ? params.at("call_id") : "-");
    }
    return ids;
}

int FakeOkRestServer::BadSignatures() const
{
    std::lock_guard lock(_tableMutex);
    return _badSignatures;
}

std::vector<std::map<std::string, std::string>> FakeOkRestServer::CallsOf(const std::string& method) const
{
    std::lock_guard lock(_tableMutex);
    // Copies are returned, so the caller can read them after the lock is released.
    std::vector<std::map<std::string, std::string>> calls;
    for (const auto& [name, params] : _calls) {
        if (name == method) {
            calls.push_back(params);
        }
    }
    return calls;
}

HttpReply FakeOkRestServer::NextReply(ReceivedHttpRequest request)
{
    // The target is copied first because the request is moved into the base class on the next
    // line.
    const std::string target = request.Target;
    HttpReply scripted = ScriptedHttpServer::NextReply(std::move(request));
    // A scripted reply is returned as it is: the call is neither recorded nor checked for its
    // signature.
    if (scripted.Status != FROM_TABLE) {
        return scripted;
    }
    const std::size_t question = target.find('?');
    const std::string path = target.substr(0, question);
    // The method is what follows "/api/": "/api/friends/get" gives "friends/get". Without that
    // part only the leading slash is dropped.
    const std::string method = path.substr(path.find("/api/") == std::string::npos ? 1 : path.find("/api/") + 5);
    std::map<std::string, std::string> params =
        QueryOf(question == std::string::npos ? std::string() : target.substr(question + 1));
    std::string signedText;
    // The map iterates in name order, which is the order the signature needs. The sig entry is
    // left out: a=1, b=2 and sig give "a=1b=2", and the secret is appended for the hash.
    for (const auto& [key, value] : params) {
        signedText += key == "sig" ? std::string() : key + "=" + value;
    }
    std::lock_guard lock(_tableMutex);
    // Recorded before the signature check, so CallIds and CallsOf include badly signed calls too.
    _calls.emplace_back(method, params);
    if (!params.contains("sig") || params.at("sig") != Utils::Hash(signedText + _secret)) {
        ++_badSignatures;
        return {200, R"({"error_code":104,"error_msg":"PARAM_SIGNATURE : Invalid signature"})", false, 0};
    }
    // Answer reads the table without locking, so the lock taken above must still be held here.
    return {200, Answer(method, params), false, 0};
}

std::string FakeOkRestServer::Answer(const std::string& method, const std::map<std::string, std::string>& params) const
{
    if (method == "friends/get") {
        return Value(_table.Friends).dump();
    }
    if (method == "friends/getAppUsers") {
        return _table.AppUsers.dump();
    }
    // A users/getInfo call without uids gets the same error as an unknown method.
    if (method != "users/getInfo" || !params.contains("uids")) {
        return R"({"error_code":3,"error_msg":"METHOD : unknown"})";
    }
    Value users = Value::array();
    // Any id yields a user, listed among the friends or not: "5" becomes F5 L.
    for (std::string_view uid : Utils::Split(params.at("uids"), ',')) {
        Value user{{"uid", std::string(uid)}, {"first_name", "F" + std::string(uid)}, {"last_name", "L"}};
        // pic_1 is present only for users with an entry in Pictures, so a test can also serve
        // users who have no picture field.
        if (auto picture = _table.Pictures.find(std::string(uid)); picture != _table.Pictures.end()) {
            user["pic_1"] = picture->second;
        }
        users.push_back(std::move(user));
    }
    return users.dump();
}

} // namespace test
