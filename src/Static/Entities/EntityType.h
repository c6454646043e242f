/*
 * Gathers the strings that name entity kinds, so that entity classes can take their TYPE from one
 * place, as EntityWishDecor does with WISH_TREE. The values have to match the data letter for
 * letter, and several differ from the constant's name, so take the text from the value and not
 * from the name. The class holds compile-time constants alone and has no state.
 */
#pragma once
// The section keys of "entity.json", one per entity kind; each also stands in
// an entity's Type. The grill bar's section has no constant of its own.

#include <string_view>

class EntityType {
public:
    // Deleted because the class is just a scope for constants; no object of it can be constructed.
    EntityType() = delete;

    static constexpr std::string_view ACHIEVE = "achieve";
    static constexpr std::string_view PRESET = "preset";
    static constexpr std::string_view SILO = "silo";
    static constexpr std::string_view SHED = "shed";
    static constexpr std::string_view PRODUCTION = "production";
    // Written as one word in the data, without the underscores of the constant.
    static constexpr std::string_view SPEED_UP_HOUSE = "speeduphouse";
    static constexpr std::string_view ISLAND = "island";
    static constexpr std::string_view ZOO_PRODUCTION = "zooproduction";
    static constexpr std::string_view RACING = "racing";
    static constexpr std::string_view CONSUMER = "consumer";
    static constexpr std::string_view PRODUCER = "producer";
    static constexpr std::string_view RACING_PRODUCTION = "racingproduction";
    static constexpr std::string_view LOCATION = "location";
    static constexpr std::string_view BORDER = "border";
    static constexpr std::string_view FIELD = "field";
    static constexpr std::string_view COTE = "cote";
    static constexpr std::string_view FRUIT_TREE = "fruittrees";
    // Bushes are keyed as "berrytrees"; the peanut bush has its own kind further down.
    static constexpr std::string_view BUSH = "berrytrees";
    static constexpr std::string_view BEE_HIVE_TREE = "beehivetree";
    // Keyed "beetrees", which is easily mixed up with "beehivetree" just above.
    static constexpr std::string_view HONEY_FLOWER = "beetrees";
    static constexpr std::string_view MUSEUM = "museum";
    static constexpr std::string_view PET = "pet";
    static constexpr std::string_view ACADEMY = "academy";
    static constexpr std::string_view REWARD_BOX = "rewardbox";
    static constexpr std::string_view WORKERS_HOUSE = "workershouse";
    static constexpr std::string_view HEDGEHOGS_HOUSE = "hedgehogshouse";
    static constexpr std::string_view MUSHROOM_GLADE = "mushroomglade";
    // The data's key here shares no word with the constant.
    static constexpr std::string_view ORANGERY = "visibleslotsprod";
    static constexpr std::string_view BEAGLE = "beagle";
    static constexpr std::string_view BEAGLE_CHEST = "beaglechest";
    static constexpr std::string_view SQUIRRELS_HOUSE = "squirrelshouse";
    static constexpr std::string_view PEANUT_BUSH = "peanutbush";
    static constexpr std::string_view WISH_TREE = "wish_tree";
    static constexpr std::string_view RUNNING_WHEEL = "runningwheel";
    static constexpr std::string_view DECOR_PET = "decorpet";
    static constexpr std::string_view DECOR = "decor";
    static constexpr std::string_view ROAD = "road";
    // The same text is also the JSON field that EntityZooAviary reads its ZooType from, so a
    // search for it finds two different uses.
    static constexpr std::string_view ZOO_AVIARY = "zoo_type";
    static constexpr std::string_view PAY_DECOR = "paydecor";
    static constexpr std::string_view HELICOPTER = "helicopter";
    // This key keeps its underscore while "dogshouse" below has none.
    static constexpr std::string_view PET_HOUSE = "pet_house";
    static constexpr std::string_view DOGS_HOUSE = "dogshouse";
    static constexpr std::string_view TRUFFEL_GLADE = "truffelglade";
    static constexpr std::string_view PARTY = "party";
};
