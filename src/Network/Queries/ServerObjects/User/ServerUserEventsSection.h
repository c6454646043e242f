#pragma once
// The player record's third section: the racing animals, the settings, the
// animal collectors, the contests and the lottery, the quests, the ratings,
// the notifications, the story, the expedition, the academy and the offers.
// Each section's copy, move and destruction compile in its own source, in
// parallel with the others' (see ServerUser.h).

#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOffer.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerBees.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerHedgehogs.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerSquirrels.h"
#include "Network/Queries/ServerObjects/Expedition/ServerExpedition.h"
#include "Network/Queries/ServerObjects/Lottery/ServerLottery.h"
#include "Network/Queries/ServerObjects/Map/ServerStoryAreaData.h"
#include "Network/Queries/ServerObjects/Notifications/ServerUserNotifications.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpLocalOffer.h"
#include "Network/Queries/ServerObjects/Quests/ServerQuest.h"
#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimal.h"
#include "Network/Queries/ServerObjects/Rating/ServerRatingData.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryAreaDecor.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryTime.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <vector>

struct ServerUserEventsSection {
    ENGINE_DECLARE_SPECIAL_MEMBERS(ServerUserEventsSection);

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
    std::optional<engine::json::OrderedMap<int, ServerStoryAreaDecor>> StoryDecors;
    std::optional<ServerExpedition> Expedition;
    // Academy node id -> current upgrade level.
    std::optional<engine::json::OrderedMap<int, int>> Academy;
    // The offers, each parsed by its type string.
    engine::json::Value Offers;
    // The story event offers, in the same form.
    engine::json::Value StoryOffers;
};
