/*
 * Gives each catalogue data file one constant that the rest of the code shares. StaticDataFiles
 * uses a constant in up to three places: as the name to request, as the JSON key of the entry in
 * the answer, and as the name paired with that entry in Data. Changing a string here therefore
 * changes all of them together.
 */
#pragma once
// The names of the catalogue's data files, as the server knows them.

#include <string_view>

// Used as a scope for constants only. The views point at string literals, which live as long as
// the program, so they can be stored or returned freely.
struct StaticDataFileName {
    static constexpr std::string_view ITEMS = "items.json";
    static constexpr std::string_view DROPS = "drops.json";
    static constexpr std::string_view CONTRACTS = "contr.json";
    static constexpr std::string_view AREAS = "areasdata.json";
    static constexpr std::string_view ENTITY = "entity.json";
    static constexpr std::string_view SHOP_BOOKMARKS = "bookmarks.json";
    static constexpr std::string_view LEVELS = "levels.json";
    static constexpr std::string_view EXPANSIONS = "expansions.json";
    static constexpr std::string_view COMMUNITIES = "cmmnt.json";
    static constexpr std::string_view SETTINGS = "sett.json";
    static constexpr std::string_view RACE_ANIMALS = "race_animals.json";
    static constexpr std::string_view RACING_LEAGUES = "races_leagues.json";
    static constexpr std::string_view SPORT_TYPES = "race_types.json";
    static constexpr std::string_view CAR_ORDER_SOURCES = "carorders.json";
    // The strings follow the server and not the constants: PERS_ORDERS is guestorders.json, MARKET
    // is rsshop.json and DELIVERY is searchcar.json.
    static constexpr std::string_view PERS_ORDERS = "guestorders.json";
    static constexpr std::string_view MARKET = "rsshop.json";
    static constexpr std::string_view DELIVERY = "searchcar.json";
    static constexpr std::string_view TELETYPE = "tt.json";
    static constexpr std::string_view ACHIEVEMENT_GROUPS = "achiev_groups.json";
    static constexpr std::string_view ACHIEVEMENTS = "achievements.json";
    static constexpr std::string_view BEE_HIVE = "bee_hive_tree.json";
    static constexpr std::string_view HEDGEHOGS = "hedgehogs.json";
    static constexpr std::string_view SQUIRRELS = "squirrels.json";
    static constexpr std::string_view DOGS = "dogs.json";
    static constexpr std::string_view EXPEDITION = "expedition.json";
    static constexpr std::string_view LOTTERY = "lottery.json";
    static constexpr std::string_view PVP_OFFER_FAIR = "fair.json";
    // Differs from the PVP fair's file by a single digit, fair2.json against fair.json.
    static constexpr std::string_view AIRSHIP_OFFER_FAIR = "fair2.json";
    static constexpr std::string_view ZOO_ANIMAL_TYPES = "zoo_atypes.json";
    static constexpr std::string_view ZOO_ANIMALS = "zoo_animals.json";
    static constexpr std::string_view ACADEMY_TREE = "tree_items.json";
    static constexpr std::string_view COLLECTION_BOOKMARKS = "coll_grps.json";
    static constexpr std::string_view COLLECTIONS = "colls.json";
    static constexpr std::string_view FARMER_PASS = "fp_seasons.json";
    // StaticDataFiles::Files lists this name for the "gmr" network only.
    static constexpr std::string_view BANK_GMR_CURRENCY = "bank_gmr_currency.json";
    static constexpr std::string_view CRASH_SETTINGS = "crash_settings.json";
    static constexpr std::string_view ADVERT_GUESTS = "advert_guests.json";
    static constexpr std::string_view ESTATE_FLIGHTS = "estate_flights.json";
    static constexpr std::string_view ESTATE_TASK_SLOTS = "estate_task_slots.json";
    // This name and the party names below have a field in the Mapping of StaticDataFiles, but
    // neither its Files nor its Data lists them.
    static constexpr std::string_view PARTY = "party.json";
    static constexpr std::string_view PARTY_SUBMARINE_SETTINGS = "party_submarine_settings.json";
    static constexpr std::string_view PARTY_SUBMARINE = "party_submarine.json";
    static constexpr std::string_view PARTY_SUBMARINE_MAPS = "party_submarine_maps.json";
    static constexpr std::string_view PARTY_SUBMARINE_PRESETS = "party_submarine_presets.json";
    static constexpr std::string_view PARTY_FOREST_TOOLS = "party_forest_tools.json";
    static constexpr std::string_view PARTY_FOREST_SETTINGS = "party_forest_settings.json";
    static constexpr std::string_view PARTY_BEAUTY_SALOON = "party_beauty_saloon.json";
    // The file name says "store" where the constant says STORAGE; the string is what has to match
    // the key in the answer.
    static constexpr std::string_view PARTY_STORAGE_LEVELS = "party_store_levels.json";
};
