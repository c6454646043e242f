/*
 * Keeps a flat copy of the player's channel list and answers lookups by scanning it for an exact
 * name; the two named getters only build that name first.
 */
#include "User/Sockets/UserChannels.h"

#include "User/UserData.h"

#include <algorithm>

bool UserChannels::Update(const std::optional<ChannelMap>& channels)
{
    if (!channels) {
        return false;
    }
    All.clear();
    for (const auto& [key, channel] : *channels) {
        All.push_back(channel);
    }
    return true;
}

const ServerChannel* UserChannels::GetByName(const std::string& name) const
{
    const auto found
        = std::find_if(All.begin(), All.end(), [&](const ServerChannel& channel) { return channel.Name == name; });
    // Points into All, so the next Update that brings a section leaves it dangling.
    return found != All.end() ? &*found : nullptr;
}

const ServerChannel* UserChannels::MarketChannel() const { return GetByName(OwnChannelName(":rsshop")); }

const ServerChannel* UserChannels::FriendInfoChannel() const { return GetByName(OwnChannelName(":frndinfo")); }

std::string UserChannels::OwnChannelName(const std::string& suffix) const { return "ch:" + User.Uid() + suffix; }
