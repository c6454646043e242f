/*
 * Gives code fixed names for model ids, so that an entity can be recognised by its text instead of
 * its number. The single ids come first, the arrays are built from them, and GetCoteBasicEntityId
 * links the two forms of a corral. string_view compares letter by letter and case counts, so a
 * changed character is a different id. Model ids are not kind names: the bee-hive tree is
 * "BeeHiveTree" here, while EntityBeeHiveTree::TYPE is "beehivetree".
 */
#pragma once
// Model ids of the entities that code singles out, and the groups of them that
// features walk (animal houses, ores, career items, pet feeds).

#include <array>
#include <optional>
#include <string_view>

// Static constexpr members are implicitly inline, so they need no definition in a source file, and
// their views point at literals that live as long as the program.
class EntityConst {
public:
    EntityConst() = delete;

    // Buildings and features.
    static constexpr std::string_view MUSEUM = "Museum";
    static constexpr std::string_view ENTITY_ORDERS_BOARD = "CarOrders";
    static constexpr std::string_view ENTITY_DELIVERY_CAR = "DeliveryCar";
    static constexpr std::string_view ENTITY_MARKET = "RaodSideShop";
    static constexpr std::string_view ENTITY_TRAIN_BARRIER_1 = "barier_1";
    static constexpr std::string_view ENTITY_TRAIN_BARRIER_2 = "barier_2";
    static constexpr std::string_view ENTITY_RAILWAY_STATION = "RailwayStation";
    static constexpr std::string_view ENTITY_MINE = "Mine";
    static constexpr std::string_view ENTITY_CAREER = "career";
    static constexpr std::string_view ENTITY_TELETYPE = "Mailbox";
    static constexpr std::string_view ENTITY_PUMP_HOUSE = "PumpHouse";
    static constexpr std::string_view ENTITY_TRESHER = "Tresher";
    static constexpr std::string_view ENTITY_VAGON = "Vagon";
    static constexpr std::string_view ENTITY_HOME = "GeneralHouse";
    static constexpr std::string_view ENTITY_FURNACE = "Furnace";
    static constexpr std::string_view ENTITY_MILL = "Mill";
    static constexpr std::string_view ENTITY_SILO = "Silo";
    static constexpr std::string_view ENTITY_SHED = "Shed";
    static constexpr std::string_view ENTITY_FISH_STORAGE = "FishStorage";
    static constexpr std::string_view FISH_SLOTS = "FishSlots";
    static constexpr std::string_view ENTITY_COMMUNITY = "Community";
    static constexpr std::string_view ENTITY_AIRSHIP = "airship";
    static constexpr std::string_view ENTITY_AIRPLANE = "Airplane";
    static constexpr std::string_view ZOO_CAR = "zoo_car";
    static constexpr std::string_view ENTITY_ZOO_ENTERANCE = "zoo_enterance";
    static constexpr std::string_view ENTITY_ZOO_INCUBATOR = "zoo_incubator";
    // Has no underscore after "zoo", unlike the other zoo ids here, so a test for the prefix
    // "zoo_" passes it by.
    static constexpr std::string_view ENTITY_ZOO_AVIARY = "zooproduction";
    static constexpr std::string_view ENTITY_BORDER_HOME = "HomeBorder";
    static constexpr std::string_view ENTITY_ANIMAL_UPGRADER = "AnimalUpgrader";
    static constexpr std::string_view POMESTIE = "pomestie";
    static constexpr std::string_view AFISHA = "afisha";
    static constexpr std::string_view HELI_BAZE = "heli_baze";
    static constexpr std::string_view CINEMA = "Kino";
    static constexpr std::string_view STORY_OFFER_OBJECT = "story_offer_object";
    static constexpr std::string_view DYNAMITE = "Dynamite";
    static constexpr std::string_view DEMOLITION_CHARGE = "Demolition_Charge";
    static constexpr std::string_view ENTITY_ORANGERY_SPRING = "orangery_spring";
    static constexpr std::string_view ENTITY_DELIVERY_BORDER = "delivery_1";
    static constexpr std::string_view ENTITY_DELIVERY_GATE = "delivery_3";
    static constexpr std::string_view ENTITY_WISH_TREE = "wish_tree";
    static constexpr std::string_view ENTITY_RUNNING_WHEEL = "adecor_wheelrunning";
    static constexpr std::string_view ENTITY_GRILL_BAR = "grillbar";
    // Also the beginning of "pet_cat_estate_house" below, so compare the whole id; a prefix test
    // would take one for the other.
    static constexpr std::string_view ENTITY_PET_CAT_ESTATE = "pet_cat_estate";
    static constexpr std::string_view ENTITY_PET_DOG_ESTATE = "pet_dog_estate";
    static constexpr std::string_view ENTITY_CAT_ESTATE = "pet_cat_estate_house";
    static constexpr std::string_view PARTY_GUEST_HOUSE = "guest_house";
    static constexpr std::string_view ACADEMY = "academy";
    // Differs from ACADEMY only in its capital letter. This is the ending shared by the eight
    // academy corral ids, as in "CowCorralAcademy"; a case-sensitive search for "academy" does not
    // find it there.
    static constexpr std::string_view ENTITY_COTE_ACADEMY_PART = "Academy";

    // Animal houses and their academy forms.
    static constexpr std::string_view ENTITY_CHICKEN = "ChickenCorral";
    static constexpr std::string_view ENTITY_COW = "CowCorral";
    static constexpr std::string_view ENTITY_PIG = "PigCorral";
    static constexpr std::string_view ENTITY_SHEEP = "SheepCorral";
    static constexpr std::string_view ENTITY_GOAT = "GoatCorral";
    static constexpr std::string_view ENTITY_DUCK = "DuckCorral";
    static constexpr std::string_view ENTITY_PEACOCK = "PeacockCorral";
    static constexpr std::string_view ENTITY_MARAL = "MaralCorral";
    // Each academy id is the basic id with "Academy" added, but the way back goes through the
    // table in GetCoteBasicEntityId, not through cutting the ending off. A new pair therefore
    // needs both constants, two places in Cotes and a row in that table, with both array sizes
    // raised.
    static constexpr std::string_view ENTITY_CHICKEN_ACADEMY = "ChickenCorralAcademy";
    static constexpr std::string_view ENTITY_COW_ACADEMY = "CowCorralAcademy";
    static constexpr std::string_view ENTITY_PIG_ACADEMY = "PigCorralAcademy";
    static constexpr std::string_view ENTITY_SHEEP_ACADEMY = "SheepCorralAcademy";
    static constexpr std::string_view ENTITY_GOAT_ACADEMY = "GoatCorralAcademy";
    static constexpr std::string_view ENTITY_DUCK_ACADEMY = "DuckCorralAcademy";
    static constexpr std::string_view ENTITY_PEACOCK_ACADEMY = "PeacockCorralAcademy";
    static constexpr std::string_view ENTITY_MARAL_ACADEMY = "MaralCorralAcademy";

    // Collector and tree entities.
    static constexpr std::string_view ENTITY_HIVE_TREE = "BeeHiveTree";
    static constexpr std::string_view ENTITY_HONEY_FLOWER = "Dandelion";
    static constexpr std::string_view ENTITY_HEDGEHOGS_HOUSE = "HedgehogsHouse";
    static constexpr std::string_view ENTITY_MUSHROOM_GLADE = "MushroomGlade";
    static constexpr std::string_view ENTITY_SQUIRRELS_HOUSE = "SquirrelsHouse";
    static constexpr std::string_view ENTITY_TRUFFEL_GLADE = "TruffelGlade";
    static constexpr std::string_view ENTITY_DOGS_HOUSE = "DogsHouse";
    static constexpr std::string_view ENTITY_PEANUT_BUSH = "PeanutBush";

    // Obstacles and resources.
    static constexpr std::string_view ENTITY_ROCK_3 = "rock_3";
    static constexpr std::string_view ENTITY_WOOD = "Wood";
    static constexpr std::string_view ENTITY_FEED_1 = "feed_1";
    static constexpr std::string_view ENTITY_FEED_2 = "feed_2";
    static constexpr std::string_view ENTITY_FEED_3 = "feed_3";
    static constexpr std::string_view ENTITY_FEED_4 = "feed_4";
    static constexpr std::string_view SILVER_ORE = "SilverOre";
    static constexpr std::string_view PLATINUM_ORE = "PlatinumOre";
    static constexpr std::string_view COAL_ORE = "CoalOre";
    static constexpr std::string_view IRON_ORE = "IronOre";
    static constexpr std::string_view GOLD_ORE = "GoldOre";
    static constexpr std::string_view CLAY = "clay";

    // Each basic corral followed by its academy form.
    static constexpr std::array<std::string_view, 16> Cotes{ENTITY_CHICKEN, ENTITY_CHICKEN_ACADEMY, ENTITY_COW,
        ENTITY_COW_ACADEMY, ENTITY_PIG, ENTITY_PIG_ACADEMY, ENTITY_SHEEP, ENTITY_SHEEP_ACADEMY, ENTITY_GOAT,
        ENTITY_GOAT_ACADEMY, ENTITY_DUCK, ENTITY_DUCK_ACADEMY, ENTITY_MARAL, ENTITY_MARAL_ACADEMY, ENTITY_PEACOCK,
        ENTITY_PEACOCK_ACADEMY};
    // The arrays have to stay below the constants, because a static member's initializer can use
    // only names already declared in the class. The size is written out: a sixth id without
    // raising the 5 does not compile, while a size raised without an id leaves an empty view at
    // the end.
    static constexpr std::array<std::string_view, 5> Ores{SILVER_ORE, PLATINUM_ORE, COAL_ORE, IRON_ORE, GOLD_ORE};
    // An array even for one id, so it can be walked like the other groups. Clay is listed here and
    // not among the ores.
    static constexpr std::array<std::string_view, 1> CareerItems{CLAY};
    // Listed in the order of their numbers, so index 0 is "feed_1" and index 3 is "feed_4".
    static constexpr std::array<std::string_view, 4> PetFeeds{
        ENTITY_FEED_1, ENTITY_FEED_2, ENTITY_FEED_3, ENTITY_FEED_4};

    // The basic corral of an academy corral; none for any other model id.
    static std::optional<std::string_view> GetCoteBasicEntityId(std::string_view coteAcademyEntityId);
};
