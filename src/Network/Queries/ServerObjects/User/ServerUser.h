#pragma once
// One player as the server sends it: the changed players of an answer ("users",
// uid -> record) and the other players named inside community, rating, market
// and wish records. The record is a delta: every section is absent unless the
// server sent it, and an absent section leaves that part of the model alone.
// Sections meant for the signed-in player only are the updater's to skip for
// others.

#include "Network/Queries/ServerObjects/Achievements/ServerUserAchievement.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerActionByRules.h"
#include "Network/Queries/ServerObjects/Adverts/ServerAd.h"
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOffer.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerBees.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerHedgehogs.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerSquirrels.h"
#include "Network/Queries/ServerObjects/Buffs/ServerUserBuffs.h"
#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNoticeServer.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "Network/Queries/ServerObjects/Estate/ServerEstate.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Data.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrders.h"
#include "Network/Queries/ServerObjects/Expedition/ServerExpedition.h"
#include "Network/Queries/ServerObjects/FriendRewards/ServerFriendRewards.h"
#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBar.h"
#include "Network/Queries/ServerObjects/Lottery/ServerLottery.h"
#include "Network/Queries/ServerObjects/Map/ServerAlarms.h"
#include "Network/Queries/ServerObjects/Map/ServerEntityStars.h"
#include "Network/Queries/ServerObjects/Map/ServerSpeedUpEntityData.h"
#include "Network/Queries/ServerObjects/Map/ServerStorageBookmark.h"
#include "Network/Queries/ServerObjects/Map/ServerStoryAreaData.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Network/Queries/ServerObjects/Map/ServerWishDecor.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2.h"
#include "Network/Queries/ServerObjects/Market/ServerTeletype.h"
#include "Network/Queries/ServerObjects/Market/ServerUserMarket.h"
#include "Network/Queries/ServerObjects/Notifications/ServerUserNotifications.h"
#include "Network/Queries/ServerObjects/Orders/ServerCarOrders.h"
#include "Network/Queries/ServerObjects/Orders/ServerDelivery.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Network/Queries/ServerObjects/Orders/ServerTrainOrders.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpLocalOffer.h"
#include "Network/Queries/ServerObjects/Quests/ServerQuest.h"
#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimal.h"
#include "Network/Queries/ServerObjects/Rating/ServerRatingData.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Network/Queries/ServerObjects/Stats/ServerUserStats.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryDecorArea.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryTime.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishes.h"
#include "Static/Bank/BankItem.h"
#include "User/Map/UserSkin.h"
#include "Utils/BoolConverter.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerUser {
    ENGINE_DECLARE_SPECIAL_MEMBERS(ServerUser);

    // The account-linking code and its expiry time.
    struct MobileCodeData {
        std::string Key;
        // Absent: the expiry stays as it was.
        std::optional<std::int64_t> Ttl;
    };

    // Carried, not read by the client.
    std::optional<bool> CrashLog;
    std::optional<ServerUserInfo> Info;
    // The bank positions, turned into bank items by the bank model.
    engine::json::Value Bank;
    // Mobile store positions by position key.
    std::optional<engine::json::OrderedMap<std::string, BankItem>> BankPos;
    // Real-money positions by position key.
    std::optional<engine::json::OrderedMap<std::string, engine::json::Value>> RealBankPos;
    // Item id -> count on the home farm.
    std::optional<engine::json::OrderedMap<int, int>> Items;
    // Area id -> (item id -> count) for the story areas.
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, int>>> AreaItems;
    // By area id.
    std::optional<engine::json::OrderedMap<int, ServerUserMap>> Maps;
    // Bought map expansions.
    std::optional<std::vector<int>> Expansions;
    // The whole shop, replacing the player's.
    std::optional<engine::json::OrderedMap<int, ServerShopItem>> Shop;
    // Changed shop entries, merged into the shop.
    std::optional<engine::json::OrderedMap<int, ServerShopItem>> UpgradeShop;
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
    // Racing animals by id.
    std::optional<engine::json::OrderedMap<int, ServerUserAnimal>> Animals;
    // Stored settings and progress flags, key -> any value.
    std::optional<engine::json::OrderedMap<std::string, engine::json::Value>> Settings;
    // Signed-in player only.
    std::optional<bool> Tester;
    // Signed-in player only.
    std::optional<int> SubmarineTestLevel;
    // Signed-in player only.
    std::optional<int> AdvertisingLevel;
    std::optional<ServerBees> Bees;
    std::optional<ServerHedgehogs> Hedgehogs;
    std::optional<ServerSquirrels> Squirrels;
    // The dog houses, in the squirrels' shape.
    std::optional<ServerSquirrels> Dogs;
    std::optional<ServerPvpLocalOffer> PvPOffer;
    // The player's airship fair.
    std::optional<ServerUserAirshipOffer> AirshipOffer;
    std::optional<std::vector<ServerSchedule>> PvPTimes;
    std::optional<std::vector<ServerSchedule>> AirshipTimes;
    std::optional<ServerLottery> Lottery;
    std::optional<engine::json::OrderedMap<int, ServerQuest>> Quests;
    // Drop box id -> available.
    std::optional<engine::json::OrderedMap<int, bool>> Dropbox;
    // The player's own place per rating page; read from the
    // rating command's answer.
    std::optional<engine::json::OrderedMap<int, ServerRatingData>> Rating;
    std::optional<engine::json::OrderedMap<int, ServerUserNotifications::ServerUserNotifGrp>> NotificationsGroup;
    std::optional<engine::json::OrderedMap<int, ServerUserNotifications::ServerUserNotif>> Notifications;
    std::optional<ServerUserNotifications::ServerUserNotifTm> NotificationsTime;
    // Chapter id -> (area id -> island).
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerStoryIsland>>> StoryAreas;
    std::optional<engine::json::OrderedMap<int, ServerStoryAreaData>> StoryAreaData;
    std::optional<std::vector<ServerStoryTime>> StoryTimes;
    // Story decor per area.
    std::optional<engine::json::OrderedMap<int, ServerStoryDecorArea>> StoryDecors;
    std::optional<ServerExpedition> Expedition;
    // Academy node id -> current upgrade level.
    std::optional<engine::json::OrderedMap<int, int>> Academy;
    // The offers, each parsed by its type string.
    engine::json::Value Offers;
    // The story event offers, in the same form.
    engine::json::Value StoryOffers;
    // Client actions the server asks for; an entry names one under "action".
    std::optional<std::vector<engine::json::OrderedMap<std::string, std::string>>> Actions;
    // Museum collections.
    engine::json::Value Colls;
    std::optional<std::vector<int>> AvailableCollections;
    // Settings per advert partner; signed-in player only.
    std::optional<engine::json::OrderedMap<std::string, engine::json::OrderedMap<std::string, std::string>>> AdvertisingPartners;
    // Kept as sent until its record is built.
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, std::vector<engine::json::Value>>>> BankPacks;
    std::optional<ServerUserWishes> Wishes;
    // Estate (helicopter) orders.
    std::optional<ServerEstateOrders> EstateOrders;
    std::optional<ServerEstate> Estate;
    engine::json::Value Gifts;
    // Skins by skin type.
    std::optional<engine::json::OrderedMap<std::string, UserSkin>> Skins;
    // Contracts defined for this player at run time.
    engine::json::Value DynamicContracts;
    // Items defined for this player at run time.
    engine::json::Value DynamicItems;
    // Storage tabs by id.
    std::optional<engine::json::OrderedMap<int, ServerStorageBookmark>> StorageBookmarks;
    // Area id -> (map object id -> tree).
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerWishDecor>>> WishTrees;
    // Signed-in player only.
    std::optional<ServerAlarms> Alarms;
    // Item id -> count in the sawmill store.
    std::optional<engine::json::OrderedMap<int, int>> SawmillItems;
    // The account-linking code: a credential, never logged.
    std::optional<MobileCodeData> MobileCode;
    std::optional<ServerEstate2Data> ServerEstate2;
    std::optional<ServerGrillBar> GrillBar;
    // Kept as sent until its record is built.
    engine::json::Value GroupsOffers;
    // A null set tells the client to forget that action.
    std::optional<engine::json::OrderedMap<int, std::optional<ServerActionByRules>>> ActionsByRules;
    // Item ids offered by the cheat windows.
    std::optional<std::vector<int>> CheatItems;
    // Signed-in player only.
    std::optional<std::vector<std::string>> SettingsSnGroupLinks;
    std::optional<ServerUserStats> Stats;
    // Signed-in player only. Kept as sent until its record is built.
    engine::json::Value TapjoySettings;
    // Signed-in player only. Kept as sent until its record is built.
    engine::json::Value IronSourceSegment;
};

ENGINE_JSON_RECORD(ServerUser::MobileCodeData);

ENGINE_JSON_RECORD(ServerUser);
