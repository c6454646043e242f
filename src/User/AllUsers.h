#pragma once
// The one cache of players by uid: the current player and every other player
// whose data the server sent, so that each uid has one model. It also holds the
// avatar pictures shared by every view that shows a player.

#include "Core/AssetsManager/AssetManagerCache.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UserData;
struct ServerUser;
struct ServerUserInfo;

class AllUsers {
public:
    // First and last names and the avatar base address of made-up players; the
    // pictures are named by a digit 0 to 9 followed by ".jpg".
    static constexpr std::array<std::string_view, 6> FAKE_FN = {"Anna", "Boris", "Vera", "Gleb", "Daria", "Egor"};
    static constexpr std::array<std::string_view, 6> FAKE_LN = {"Ivanova", "Petrov", "Smirnova", "Orlov", "Volkova", "Sokolov"};
    static constexpr std::string_view FAKE_AV = "https://127.0.0.1/avatars/fake_";

    std::map<std::string, std::shared_ptr<UserData>> All;
    AssetManagerCache Cache;

    // None when not cached.
    std::shared_ptr<UserData> GetByUid(const std::string& uid) const;
    bool Contains(const std::string& uid) const { return GetByUid(uid) != nullptr; }
    // Enters the current player under its uid, replacing any entry with that uid.
    void Init(const std::shared_ptr<UserData>& current);
    // The record applied to the player of its uid: the current player whatever the
    // cache holds, else the cached one, else a new player (kept when `needCache`).
    // None without a record.
    std::shared_ptr<UserData> CreateUser(const ServerUser* record, bool needCache);
    std::shared_ptr<UserData> CreateUser(const std::string& uid, bool needCache);
    std::shared_ptr<UserData> CreateUser(const ServerUserInfo& info, bool needCache);
    // A made-up player for a chat message whose author is unknown; never cached.
    std::shared_ptr<UserData> CreateFakeUser();
    // The current player, then the current player's friends in their order.
    std::vector<std::shared_ptr<UserData>> GetAllForMarket() const;
    // The current player, then two cached test players.
    std::vector<std::shared_ptr<UserData>> GetTestUsers();
    // A player that is not cached (or none) changes nothing.
    void Remove(const UserData* user);
    // Frees every cached player and forgets them.
    void Dispose();
};
