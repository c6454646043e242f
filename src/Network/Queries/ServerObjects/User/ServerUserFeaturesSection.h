#pragma once
// The player record's last section: the server's actions, the collections,
// the packs, the wishes, the estates, the skins, the storage, the alarms, the
// account-linking code, the grill bar, the stats and the advert settings.
// Each section's copy, move and destruction compile in its own source, in
// parallel with the others' (see ServerUser.h).

#include "Network/Queries/ServerObjects/ActionsByRules/ServerActionByRules.h"
#include "Network/Queries/ServerObjects/Estate/ServerEstate.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Data.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrders.h"
#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBar.h"
#include "Network/Queries/ServerObjects/Map/ServerAlarms.h"
#include "Network/Queries/ServerObjects/Map/ServerStorageBookmark.h"
#include "Network/Queries/ServerObjects/Map/ServerWishDecor.h"
#include "Network/Queries/ServerObjects/Offers/ServerGroupsOffers.h"
#include "Network/Queries/ServerObjects/Stats/ServerUserStats.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishes.h"
#include "User/Map/UserSkin.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerUserFeaturesSection {
    ENGINE_DECLARE_SPECIAL_MEMBERS(ServerUserFeaturesSection);

    // The account-linking code and its expiry time.
    struct MobileCodeData {
        std::string Key;
        // Absent: the expiry stays as it was.
        std::optional<std::int64_t> Ttl;
    };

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
    std::optional<ServerGroupsOffers> GroupsOffers;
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
