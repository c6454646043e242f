#pragma once
// The players the server knows, kept in memory and saved to "players.json" in
// the data folder after every change. Auth keys are kept only as SHA-256
// digests: the key itself leaves the server once, in the registration answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace devserver {

struct Player {
    std::string Uid;
    std::string AuthKeyDigest;
    std::int32_t SessionKey = 0; // 0 until the first session starts
    Json Record;                 // the player record answered by "info"
};

struct Registration {
    Player* NewPlayer = nullptr;
    std::string AuthKey;
};

class PlayerStore {
public:
    // New records are copies of recordTemplate with "{uid}" replaced by the
    // player's uid in every text and its relative moments ("now+3600")
    // counted from the registration, as a live server starts a new player's
    // offers and timers when it creates the player.
    PlayerStore(std::filesystem::path file, Json recordTemplate);

    // Reads the saved players; a missing file means none. False, with the
    // reason, when the file cannot be understood.
    bool Load(std::string& error);

    // `now` is the registration's Unix time.
    Registration Register(std::int64_t now);
    // A new player of another record template than the new players', whose
    // moments the caller has already placed.
    Registration Register(const Json& recordTemplate);
    Player* Authenticate(std::string_view uid, std::string_view authKey);
    std::int32_t StartSession(Player& player);
    // The player of that uid, or null.
    Player* Find(std::string_view uid);
    // True when some player's record names this push channel among its "channels".
    bool IsPlayerChannel(std::string_view channel) const;

    // Writes every player; a failure is logged and leaves the old file.
    void Save() const;

private:
    bool LoadPlayer(const Json& saved);
    std::string NextUid() const;

    std::filesystem::path _file;
    Json _recordTemplate;
    std::map<std::string, Player, std::less<>> _players;
};

} // namespace devserver
