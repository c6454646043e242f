#pragma once
// Data shared by many players that an answer carries beside them ("global").

#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOffer.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Network/Queries/ServerObjects/Global/ServerJackpot.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerSubmarine.h"
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaper.h"
#include "Network/Queries/ServerObjects/Party/ServerParty.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpOffer.h"
#include "Network/Queries/ServerObjects/Racing/ServerRaces.h"
#include "Network/Queries/ServerObjects/Rating/ServerRating.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerGlobalData {
    ENGINE_DECLARE_SPECIAL_MEMBERS(ServerGlobalData);

    // Communities found by a search or listed, by id. Kept as sent until its record is built.
    std::optional<engine::json::OrderedMap<std::string, engine::json::Value>> CommunitiesBySearch;
    // A community in full; its "tasks" also feed the race.
    std::optional<ServerCommunity> Community;
    std::optional<ServerRaces> Races;
    // The PvP contest room.
    std::optional<ServerPvpOffer> PvPLocalOffer;
    // The airship fair room.
    std::optional<ServerUserAirshipOffer> AirshipOfferGlobal;
    // Carried, not read by the client.
    std::optional<engine::json::OrderedMap<std::string, ServerUser>> Users;
    std::optional<ServerJackpot> Jeckpot;
    std::optional<ServerNewspaper> Newspaper;
    // Read from the answer of the rating command.
    std::optional<ServerRating> Ratings;
    std::optional<ServerSubmarine> Submarine;
    std::optional<ServerForest> Forest;
    // The party event; carried.
    std::optional<::ServerParty> ServerParty;
    // Room data raised unchanged to the listeners of the room update.
    std::optional<engine::json::OrderedMap<int, engine::json::Value>> SaRoom;
};

ENGINE_JSON_RECORD(ServerGlobalData);
