/*
 * Keeps the players in a map by uid and writes the whole map to one JSON file after a registration
 * or a session start. Load belongs before the first Register, since new uids count on from those
 * loaded. Authenticate and Find return pointers into the map, which stay valid while other players
 * are added, because std::map does not move its elements. Code that changes a record through such
 * a pointer has to call Save itself for the change to reach the file.
 */
#include "tools/devserver/PlayerStore.h"

#include "engine/core/Log.h"
#include "engine/io/Crypt.h"
#include "tools/devserver/RelativeTime.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>

namespace devserver {

namespace {

constexpr std::uint64_t FirstUid = 100001;

std::string RandomHex(std::size_t digits)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device device;
    std::string text;
    // One draw gives up to eight digits, four bits at a time, so 32 digits take four draws.
    while (text.size() < digits) {
        auto bits = device();
        for (int i = 0; i < 8 && text.size() < digits; ++i, bits >>= 4) {
            text.push_back(hex[bits & 0x0F]);
        }
    }
    return text;
}

std::int32_t RandomSessionKey()
{
    std::random_device device;
    // Starts at 1, because 0 marks a player without a session.
    std::uniform_int_distribution<std::int32_t> keys(1, INT32_MAX);
    return keys(device);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement containing the searched text
    // is not replaced again. The searched text must not be empty, as it would match at every step
    // and the loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Rebuilds the value recursively. Object keys are replaced as well as texts, so a section keyed
// "{uid}" becomes one keyed "100001".
Json WithUid(const Json& value, const std::string& uid)
{
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        ReplaceAll(text, "{uid}", uid);
        return text;
    }
    if (value.is_array()) {
        Json copy = Json::array();
        for (const auto& element : value) {
            copy.push_back(WithUid(element, uid));
        }
        return copy;
    }
    if (value.is_object()) {
        Json copy = Json::object();
        for (const auto& [key, element] : value.items()) {
            std::string newKey = key;
            ReplaceAll(newKey, "{uid}", uid);
            copy[newKey] = WithUid(element, uid);
        }
        return copy;
    }
    return value;
}

std::uint64_t UidNumber(std::string_view uid)
{
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), number);
    // The whole text must be a number: "100005" counts, while "12a" or a value beyond 64 bits
    // gives 0 and so has no effect on the next uid.
    return error == std::errc() && end == uid.data() + uid.size() ? number : 0;
}

} // namespace

PlayerStore::PlayerStore(std::filesystem::path file, Json recordTemplate)
    : _file(std::move(file))
    , _recordTemplate(std::move(recordTemplate))
{
}

bool PlayerStore::Load(std::string& error)
{
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        return true;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto saved = ParseObject(text);
    if (!saved || !saved->contains("players") || !(*saved)["players"].is_array()) {
        error = "cannot read the players from " + _file.string();
        return false;
    }
    // Players read before a bad one stay in the map, so after false the store may be partly
    // filled.
    for (const auto& player : (*saved)["players"]) {
        if (!LoadPlayer(player)) {
            error = "a player in " + _file.string() + " lacks its uid, key or record";
            return false;
        }
    }
    return true;
}

Registration PlayerStore::Register(std::int64_t now)
{
    // Resolved in a copy, so that the template keeps its relative moments for the next player.
    Json record = _recordTemplate;
    RelativeTime::Resolve(record, now);
    return Register(record);
}

Registration PlayerStore::Register(const Json& recordTemplate)
{
    Player player;
    player.Uid = NextUid();
    const std::string authKey = RandomHex(32);
    player.AuthKeyDigest = engine::Sha256Hex(authKey);
    player.Record = WithUid(recordTemplate, player.Uid);
    player.Record["info"]["uid"] = player.Uid;
    // std::move is only a cast here: player.Uid is still intact when the map looks it up, and the
    // contents move in the assignment after that.
    Player& stored = _players[player.Uid] = std::move(player);
    Save();
    return {&stored, authKey};
}

Player* PlayerStore::Authenticate(std::string_view uid, std::string_view authKey)
{
    const auto found = _players.find(uid);
    // An unknown uid and a wrong key give the same null.
    if (found == _players.end() || found->second.AuthKeyDigest != engine::Sha256Hex(authKey)) {
        return nullptr;
    }
    return &found->second;
}

Player* PlayerStore::Find(std::string_view uid)
{
    const auto found = _players.find(uid);
    return found != _players.end() ? &found->second : nullptr;
}

std::int32_t PlayerStore::StartSession(Player& player)
{
    player.SessionKey = RandomSessionKey();
    Save();
    return player.SessionKey;
}

bool PlayerStore::IsPlayerChannel(std::string_view channel) const
{
    for (const auto& [uid, player] : _players) {
        const auto channels = player.Record.find("channels");
        if (channels == player.Record.end() || !channels->is_object()) {
            continue;
        }
        for (const auto& [key, named] : channels->items()) {
            if (TextField(named, "name") == channel) {
                return true;
            }
        }
    }
    return false;
}

void PlayerStore::Save() const
{
    Json players = Json::array();
    for (const auto& [uid, player] : _players) {
        players.push_back({{"uid", uid},
            {"auth_key_sha256", player.AuthKeyDigest},
            {"ssk", player.SessionKey},
            {"record", player.Record}});
    }
    // The new file is written beside the old one and renamed over it only after a good write, so a
    // failure midway does not touch the last saved players.
    const auto temporary = std::filesystem::path(_file).concat(".tmp");
    {
        // The enclosing block closes the stream before the rename, which Windows generally refuses
        // for an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Dump(Json{{"players", players}}) << '\n';
        if (!out) {
            engine::Log::Write(engine::LogLevel::Error, "[devserver] cannot write " + temporary.string());
            return;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, _file, code);
    if (code) {
        engine::Log::Write(engine::LogLevel::Error,
            "[devserver] cannot replace " + _file.string() + ": " + code.message());
    }
}

bool PlayerStore::LoadPlayer(const Json& saved)
{
    Player player;
    player.Uid = TextField(saved, "uid");
    player.AuthKeyDigest = TextField(saved, "auth_key_sha256");
    const auto sessionKey = IntegerField(saved, "ssk").value_or(0);
    // The session key is checked as a 64-bit number before the cast below, so a value that does
    // not fit rejects the player instead of being cut.
    if (player.Uid.empty() || player.AuthKeyDigest.empty() || !saved.contains("record")
        || !saved["record"].is_object() || sessionKey < 0 || sessionKey > INT32_MAX) {
        return false;
    }
    player.SessionKey = static_cast<std::int32_t>(sessionKey);
    player.Record = saved["record"];
    _players[player.Uid] = std::move(player);
    return true;
}

std::string PlayerStore::NextUid() const
{
    std::uint64_t next = FirstUid;
    for (const auto& [uid, player] : _players) {
        // One above the highest numeric uid: with 100001 and 100007 stored the next is 100008, and
        // the gap is not filled.
        next = std::max(next, UidNumber(uid) + 1);
    }
    return std::to_string(next);
}

} // namespace devserver
