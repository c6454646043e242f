/*
 * Answers login requests by checking a uid and key against the player store and building a short
 * JSON reply. The key sent back is the one from the request, used only once the store has accepted
 * it, or the one kept with an account link. The older login request has two paths, a plain login
 * and a social account lookup. The store, the sample data and the links are held by reference and
 * must outlive the handler.
 */
#include "tools/devserver/LoginHandler.h"

#include <chrono>

namespace devserver {

namespace {

Json WrongCredentials()
{
    // One text serves both cases, so the answer does not tell whether the uid exists.
    return ErrorAnswer("unknown uid or wrong auth key");
}

const Json& Info(const Player& player)
{
    // Static, so that the reference stays valid when a record has no usable "info".
    static const Json none = Json::object();
    const auto info = player.Record.find("info");
    return info != player.Record.end() && info->is_object() ? *info : none;
}

std::int64_t Level(const Player& player)
{
    return IntegerField(Info(player), "level").value_or(1);
}

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

LoginHandler::LoginHandler(PlayerStore& players, const SampleData& data, AccountLinks& links)
    : _players(players)
    , _data(data)
    , _links(links)
{
}

std::vector<Json> LoginHandler::RegisterGuest(const Json& request)
{
    // A player coming from the older edition keeps the account its login file names.
    const std::string oldUid = TextField(request, "fl_uid");
    const std::string oldAuthKey = TextField(request, "fl_auth_key");
    // Both values have to match a stored player; otherwise the request goes on to a fresh
    // registration instead of failing.
    if (!oldUid.empty() && _players.Authenticate(oldUid, oldAuthKey) != nullptr) {
        return {Json{{"uid", oldUid}, {"auth_key", oldAuthKey}}};
    }
    const Registration registration = _players.Register(Now());
    return {Json{{"uid", registration.NewPlayer->Uid}, {"auth_key", registration.AuthKey}}};
}

std::vector<Json> LoginHandler::Authorize(const Json& request)
{
    // The presence of the key alone picks the path: a "muid" of the wrong type still goes to the
    // login, not to the lookup.
    if (!request.contains("muid")) {
        return LinkSocialAccount(request);
    }
    const std::string authKey = TextField(request, "mauth_key");
    const Player* player = _players.Authenticate(TextField(request, "muid"), authKey);
    if (player == nullptr) {
        return {WrongCredentials()};
    }
    return {Json{{"user",
        {{"uid", player->Uid}, {"nick", TextField(Info(*player), "fn")}, {"auth_key", authKey},
            {"level", Level(*player)}}}}};
}

std::vector<Json> LoginHandler::GetProfile(const Json& request)
{
    const std::string authKey = TextField(request, "mauth_key");
    const Player* player = _players.Authenticate(TextField(request, "muid"), authKey);
    if (player == nullptr) {
        return {WrongCredentials()};
    }
    return {Json{{"uid", player->Uid}, {"auth_key", authKey}}};
}

std::vector<Json> LoginHandler::GetModel(const Json& request) const
{
    const StaticFile* file = _data.FindFile(TextField(request, "file"));
    if (file == nullptr) {
        return {ErrorAnswer("no model file of that name")};
    }
    return {file->Data};
}

// A wrong or expired code gets the answer without "uid" and "akey".
std::vector<Json> LoginHandler::ExchangeAccountCode(const Json& request) const
{
    // The current time goes along so that the links can judge whether the code has expired.
    const auto owner = _links.Redeem(TextField(request, "pkey"), Now());
    if (!owner) {
        return {Json::object()};
    }
    return {Json{{"uid", owner->first.Uid}, {"akey", owner->first.AuthKey}, {"sn", owner->second}}};
}

std::vector<Json> LoginHandler::LinkSocialAccount(const Json& request)
{
    const std::string network = TextField(request, "nsn");
    // The member that carries the token depends on the network, so the network is read first.
    const std::string token = TextField(request, std::string(AccountLinks::TokenMember(network)));
    // An absent token and one that is not a string both read as empty and end here, before any
    // account is touched.
    if (token.empty()) {
        return {ErrorAnswer("no account token")};
    }
    const std::string authKey = TextField(request, "auth_key");
    Player* asker = _players.Authenticate(TextField(request, "uid"), authKey);
    if (asker == nullptr) {
        return {WrongCredentials()};
    }
    // The lookup is passed on only after the asker's key has matched, so it is tied to a farm the
    // asker has proved to hold.
    _links.Looked({asker->Uid, authKey}, network, token);
    const AccountLinks::Farm* linked = _links.Linked(network, token);
    Player* farm = linked != nullptr ? _players.Find(linked->Uid) : asker;
    // A link can name a farm the store does not find. The asker's farm then answers, and the link
    // is dropped with it, because the reply takes its key from the link when there is one and
    // would otherwise pair the asker's uid with another farm's key.
    if (farm == nullptr) {
        farm = asker;
        linked = nullptr;
    }
    const Json& info = Info(*farm);
    return {Json{{"uid", farm->Uid}, {"akey", linked != nullptr ? linked->AuthKey : authKey},
        {"level", Level(*farm)}, {"rt", Now()}, {"exp", IntegerField(info, "exp").value_or(0)},
        {"fn", TextField(info, "fn")}, {"avatar", TextField(info, "avatar")}}};
}

} // namespace devserver
