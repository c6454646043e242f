#pragma once
// The player record's second section: the orders, the market and the farm's
// services, the achievements, the friends and the community.
// Each section's copy, move and destruction compile in its own source, in
// parallel with the others' (see ServerUser.h).

#include "Network/Queries/ServerObjects/Achievements/ServerUserAchievement.h"
#include "Network/Queries/ServerObjects/Adverts/ServerAd.h"
#include "Network/Queries/ServerObjects/Buffs/ServerUserBuffs.h"
#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNoticeServer.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "Network/Queries/ServerObjects/FriendRewards/ServerFriendRewards.h"
#include "Network/Queries/ServerObjects/Map/ServerEntityStars.h"
#include "Network/Queries/ServerObjects/Map/ServerSpeedUpEntityData.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2.h"
#include "Network/Queries/ServerObjects/Market/ServerTeletype.h"
#include "Network/Queries/ServerObjects/Market/ServerUserMarket.h"
#include "Network/Queries/ServerObjects/Orders/ServerCarOrders.h"
#include "Network/Queries/ServerObjects/Orders/ServerDelivery.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Network/Queries/ServerObjects/Orders/ServerTrainOrders.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

struct ServerUserServicesSection {
    ENGINE_DECLARE_SPECIAL_MEMBERS(ServerUserServicesSection);

    std::optional<ServerCarOrders> CarOrders;
    std::optional<ServerTrainOrders> TrainOrders;
    // The player's push channels by channel key.
    std::optional<engine::json::OrderedMap<std::string, ServerChannel>> Channels;
    std::optional<ServerUserMarket> Market;
    // Id -> count of objects put away in the map store.
    std::optional<engine::json::OrderedMap<int, int>> Store;
    std::optional<ServerTeletype> Teletype;
    std::optional<ServerDelivery> Delivery;
    // Advert points by id.
    std::optional<engine::json::OrderedMap<int, ServerAd>> Ads;
    std::optional<ServerMarathon> Marathon;
    std::optional<ServerMarathon2> Marathon2;
    // Stars earned per entity id.
    std::optional<engine::json::OrderedMap<int, ServerEntityStars>> EntityStars;
    // Speed-up houses by map object id on the home map.
    std::optional<engine::json::OrderedMap<int, ServerSpeedUpEntityData>> SpeedUpEntityData;
    // Character orders by id.
    std::optional<engine::json::OrderedMap<int, ServerPersOrder>> PersOrders;
    std::optional<ServerUserBuffs> Buffs;
    std::optional<engine::json::OrderedMap<int, ServerUserAchievement>> Achievements;
    // By uid: above 0 adds the neighbour, below 1 removes it.
    std::optional<engine::json::OrderedMap<std::string, int>> Neighbours;
    // By uid, as the neighbours.
    std::optional<engine::json::OrderedMap<std::string, int>> Subscribers;
    std::optional<ServerFriendRewards> FriendRewards;
    std::optional<ServerUserCommunity> Community;
    std::optional<std::vector<ChatMessageNoticeServer>> Notices;
};
