#pragma once
// The push channels of one player, as the last "channels" section of the
// player's record listed them. Other features find their channel here by name.

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"

#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

class UserData;

class UserChannels {
public:
    using ChannelMap = engine::json::OrderedMap<std::string, ServerChannel>;

    explicit UserChannels(UserData& user) : User(user) {}

    UserData& User;
    // In the order of the section's map.
    std::vector<ServerChannel> All;

    // The section replaces the list; none changes nothing and gives false.
    bool Update(const std::optional<ChannelMap>& channels);
    // The first channel of exactly that name, or null.
    const ServerChannel* GetByName(const std::string& name) const;
    // "ch:<uid>:rsshop", the owner's market stall.
    const ServerChannel* MarketChannel() const;
    // "ch:<uid>:frndinfo", the owner's news for friends.
    const ServerChannel* FriendInfoChannel() const;

private:
    std::string OwnChannelName(const std::string& suffix) const;
};
