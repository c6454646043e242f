/*
 * Defines the settings record together with the two tables that decide how it is filled: the JSON
 * mapping, specialised in the source file, and the merge list at the end of this one. A record
 * comes from FromText, which parses it and runs OnDeserialized, so raw members such as
 * exp_search_coord sit next to the ones computed from them. Later copies reach an existing record
 * only through the merge list. One member, the logger's limit, is global state and bypasses that
 * path. Adding a setting means adding the member with its default, a mapping field and, if later
 * copies may change it, a merge entry.
 */
#pragma once
// The game's tuning record from the static data file "sett.json": feature unlock
// levels, tutorial thresholds, prices and limits of small systems, timings,
// legal links and server-side switches. A fresh record is read from each copy of
// the file; the catalogue keeps the first and merges later ones into it
// (MergeUtil::Merge), so the held record keeps its identity. Nothing writes to
// it after loading.

#include "Platform/Mobile/Advertising/AdSizeType.h"
#include "Utils/BoolConverter.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/core/SpecialMembers.h"
#include "engine/core/Vector.h"
#include "engine/json/Mapper.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The initialisers below are the values in force when a key is absent or unreadable, so each one
// is a working setting and not a mere placeholder for the parser.
class Settings {
public:
    // Only declares them; the matching ENGINE_DEFAULT_SPECIAL_MEMBERS line is in the source file.
    ENGINE_DECLARE_SPECIAL_MEMBERS(Settings);

    using Links = std::map<std::string, std::string>;

    // The logger's limit of saved log files seen as a member: it has no storage of
    // its own, and writing it changes the logger's limit at once.
    class LoggerLimit {
    public:
        // The implicit conversion lets the member be used like an int, with the logger's value
        // fetched on each use.
        operator int() const;
        // Takes a number only. Copying one LoggerLimit to another moves nothing, since the class
        // has no data, so copying a Settings record leaves the logger alone.
        LoggerLimit& operator=(int value);
    };

    // One language's entry of "delete_confirm_langs".
    struct DeleteConfirmEntry {
        // Unset when the entry has no "confirm"; such a language is left out of
        // DeleteConfirmLangs.
        std::optional<std::string> Confirm;
    };

    // A fresh record read from the file's text and finished by OnDeserialized;
    // null (logged) when the text is not a JSON object. A member that cannot be
    // read keeps its default and is logged.
    static std::shared_ptr<Settings> FromText(std::string_view text);

    // Derives the members that come from others; the reader runs it once on a fresh record.
    void OnDeserialized();

    // The group link of a network code ("ok", "vk"); none for others.
    std::optional<std::string> GetSocialGroupLink(std::string_view sn) const;
    // The word that confirms deleting the account in the language, else in "en", else "OK";
    // an empty word counts as none.
    std::string GetDeleteConfirmStringForLang(std::string_view lang) const;

    // Several of these members have a file key that is not their name in lower case; the mapping
    // table is the place to look up which key feeds which member.
    int LEVEL_NEED_START_TUTOR = 1;
    // Read from "customize_level".
    int LEVEL_NEED_CUSTOMIZE_TUTOR = 0;
    int LEVEL_NEED_ACADEMY = 0;
    int ISLAND_NEED_ACADEMY = 0;
    int LEVEL_NEED_AIRSHIP = 0;
    int LEVEL_NEED_EXPANSION = 0;
    int LEVEL_NEED_MARKET = 0;
    int LEVEL_NEED_MUSEUM = 0;
    // Read from "level_need_mailbox".
    int LEVEL_NEED_TELETYPE = 0;
    // Read from "level_need_kino".
    int LEVEL_NEED_CINEMA = 0;
    int LEVEL_NEED_TRAIN = 0;
    int LEVEL_NEED_DELIVERY = 0;
    int LEVEL_NEED_MINE = 0;
    int LEVEL_NEED_CAREER = 0;
    // Read from "story_islands_level".
    int LEVEL_NEED_STORY_ISLANDS = 0;
    int SUPPORT_TUTOR_LEVEL = 0;
    int BUFF_ACTIVE_SLOTS = 0;
    int BUFF_STORE_SLOTS = 0;
    int LEVEL_NEED_BUFFS = 0;
    int LEVEL_NEED_COMMUNITY = 0;
    int LEVEL_NEED_FISH_STORAGE = 0;
    int LEVEL_NEED_RACING = 0;
    // Read from "level_need_expedition", and the source of the member below.
    int LEVEL_NEED_ZOO = 0;
    // Always LEVEL_NEED_ZOO once read.
    int LEVEL_NEED_EXPEDITION = 0;
    // Read from "level_need_quest"; 3 applies if the file lacks it.
    int LEVEL_NEED_QUEST_TUTOR = 3;
    // Read from "level_need_play", while the step count after it comes from "steps_tutor_play".
    int LEVEL_NEED_TIME_IN_GAME_TUTOR = 3;
    int STEPS_NEED_TIME_IN_GAME_TUTOR = 2;
    // Seconds away after which the game reloads on return; below 1 never.
    int DELAYED_EXIT_TIME = 0;
    // With no "level_need_change_position" in the file the threshold stays at 9999.
    int LEVEL_NEED_CHANGE_POSITION_TUTOR = 9999;
    int CHANGE_POSITION_TUTOR_NEED_PROD = 5;
    // Price of the next slot by the number of slots plus one.
    std::optional<std::map<int, int>> BUFF_ACTIVE_PRICES;
    // Unset when the file has no "buff_store_price", which differs from an empty table, so test it
    // before use. Both price tables are merged with UPDATE, where the plain numbers use REWRITE.
    std::optional<std::map<int, int>> BUFF_STORE_PRICES;
    // The four neighbour slot values are read from keys that begin with "frnd_slot_".
    int NEIGHBOURS_SLOT_START_COUNT = 0;
    int NEIGHBOURS_SLOT_BUY_COUNT = 0;
    int NEIGHBOURS_SLOT_MONEY2 = 0;
    int NEIGHBOURS_SLOT_INCPRICE = 0;
    // Read through BoolConverter, unlike CAN_VISIT_FAKE after it, which uses the ordinary bool
    // codec.
    bool SHOW_ACTION_NEIGHBOURS = false;
    bool CAN_VISIT_FAKE = false;
    int LEVEL_NEED_ANIMAL_UPGRADER = 0;
    // Read from "privacy_policy_and_ru" and copied into PRIVACY_POLICY by OnDeserialized; a change
    // here after that no longer reaches the copy.
    std::optional<Links> PRIVACY_POLICY_AND;
    // Read from "tos_and_ru" and copied into TOS in the same way.
    std::optional<Links> TOS_AND;
    // Read and merged like the Android record, but OnDeserialized does not copy it into
    // PRIVACY_POLICY.
    std::optional<Links> PRIVACY_POLICY_IOS;
    std::string GDPR_TERM1_HREF;
    std::string GDPR_TERM2_HREF;
    bool NEED_GDPR_FROM_SERVER = false;
    int LEVEL_NEED_NEWS = 4;
    // Stays separate from TOS, which is taken from TOS_AND.
    std::optional<Links> TOS_IOS;
    // The links in use (their "url" entries are opened): the Android build's records.
    std::optional<Links> PRIVACY_POLICY;
    // Unset when the file has no "tos_and_ru", so check it before looking up a link.
    std::optional<Links> TOS;
    std::string FCM_INVITE_URL;
    std::string FCM_INVITE_IMG;
    // Read from "item_min_price", and its maximum from "item_max_price"; both are floats, so
    // fractions are kept.
    float ITEM_MIN_PRICE_KOEF = 0.5f;
    float ITEM_MAX_PRICE_KOEF = 0.0f;
    int MAX_SELL_COUNT = 10;
    int STORY_QUEST_PATH_STEP = 6;
    int STORY_QUEST_PATH_TIME = 2;
    int BALLOON_ARRIVE_RADIUS = 2;
    // Fed by "story_max_crash_wheels", the key that looks like the next member's.
    int STORY_MAX_CRASH_WHEELS_ON_CLICK = 3;
    // Fed by "story_max_crash_wheels_2"; swapping the two keys would swap the limits of 3 and 5.
    int STORY_MAX_CRASH_WHEELS = 5;
    int STORY_MAX_OBJECTS_OPEN_FOR_WHEELS = 10;
    int STORY_CRASH_WHEELS_RADIUS = 10;
    bool STORY_BUY_FARM_ITEMS = true;
    // Read from "expedition_animals"; an absent key leaves it empty. It is merged with REWRITE,
    // unlike the price and link maps.
    std::vector<int> AVAILABLE_ISLAND_ANIMALS;
    int LEVEL_NEED_FRIEND_ZOO_REWARD = 0;
    int LEVEL_NEED_ESTATE = 0;
    int LEVEL_NEED_ESTATE_2 = 0;
    bool MANUAL_ON_ANIMAL_CLOTHES = false;
    bool MANUAL_OFF_ANIMAL_CLOTHES = false;
    int LEVEL_NEED_FARMER_PASS = 0;
    int TRAIN_HELP_MAX = 3;
    // Read from "get_reward_on_story_end_2" through BoolConverter; the key without the suffix is
    // not looked at.
    bool GET_REWARD_ON_STORY_END = true;
    bool CUSTOMIZE_CHARACTER_ENABLED = true;
    bool ALISA_ALARM_DISABLED = true;
    bool NEED_TP_NPC_ON_QUEST_START = true;
    // Reading "max_local_logs" sets the logger's limit at once, for each copy of the file parsed
    // and whether or not that record is kept. If the key is absent the logger's value stands.
    LoggerLimit MAX_LOCAL_LOGS;
    float WOOD_CLEAR_STORE_K = 1.0f;
    bool CREATE_OBJECTS_BEHIND_CLOUDS = false;
    bool ALWAYS_CONFIRM_PENDING_PURCHASE = false;
    bool LoadObjectsNew = true;
    bool CLEAR_WINDOWS_ON_MAP_UNLOAD = true;
    int ONLINE_BONUS_DELAY = 30;
    bool GRAY_SHADER_IOS = true;
    // Read from "soft_reboot_2".
    bool SOFT_REBOOT = true;
    std::string ONE_LINK_ID;
    std::string ONE_LINK_LANDING;
    // Not in the merge list, so a later copy of the file does not change it; the same holds for
    // HAPPY_NEW_YEAR.
    bool CONFIRM_PURCHASE_IF_NO_POS = true;
    // Read from "ny_2022_2".
    bool HAPPY_NEW_YEAR = false;
    // The first two numbers give the expansion search start.
    std::optional<std::vector<float>> exp_search_coord;
    // Three sources in rising priority: this initial value, the object under its own key, then a
    // usable exp_search_coord. With [3, 7] in the array the result is (3, 7, 0), whatever the
    // other two say.
    engine::Vector3 EXPANSION_START_SEARCH_COORD{-25.5f, 18.5f, 0.0f};
    bool NEED_START_VIDEO = true;
    // Read from "log_name".
    bool NEED_LOG_NAME = true;
    bool IS_3D_SOUND = true;
    int IDLE_FARM_LEVEL = 7;
    int IDLE_FARM_TIME = 15;
    int IDLE_ISLAND = 1602;
    int IDLE_ISLAND_TIME = 15;
    bool CHINA_DEBUG = true;
    bool AD_USE_MAX = false;
    // This link and the next are the raw values; an empty string means that the network gets no
    // entry in SOCIAL_GROUP_LINKS.
    std::string OK_GROUP_LINK;
    std::string VK_GROUP_LINK;
    // Filled from the group links after reading.
    Links SOCIAL_GROUP_LINKS;
    int ABR_WAIT_RERUN = 1;
    // Read from "remove_preset_object_ad".
    int REMOVE_PRESET_OBJECT_ADVERT_ID = 0;
    // The confirm word by language, built from "delete_confirm_langs" after reading.
    Links DeleteConfirmLangs;
    bool STORY_ENERGY_FULL_REMOVE = false;
    int ENERGY_PANEL_LEVEL = 8;
    // A 64-bit value, as are the other two std::int64_t times below; keep their types in step with
    // any arithmetic done on them.
    std::int64_t TIME_ORDER_PING_TIME = 120;
    bool HIDE_DIAMOND_SPEED_UP = false;
    // Read from "notify_min_sec". Neither this nor NotifyStartSeparate is in the merge list, so
    // the first copy decides both.
    int NotifyMinSeconds = 600;
    bool NotifyStartSeparate = false;
    bool LOG_NOTIF = false;
    std::int64_t TIME_BETWEEN_NOTIF = 600;
    // Left out of the merge list, although TIME_BETWEEN_NOTIF just above is in it.
    std::int64_t NOTIFY_TIMER_SEC = 300;
    bool NEED_LOG_STORAGE = false;
    bool SLOTS_REMOVE_ON_CLOSE = false;
    bool NEED_PLACE_RSSHOP = false;
    // Stored in JSON by the enumerator's name and not its number, so renaming an AdSizeType
    // enumerator changes what the file must contain.
    AdSizeType BannerType = AdSizeType::Standard;
    // The banner values and ShowRemoveContractButton are not merged either; the first copy of the
    // file fixes them.
    int BannerReloadDelay = 30;
    float BannerShowDellay = 2.0f;
    bool ShowRemoveContractButton = true;

private:
    // Both tables take the address of the private _deleteConfirmLangs, which would not compile
    // without these friends.
    friend struct engine::json::Mapping<Settings>;
    friend struct MergeMembers<Settings>;

    // The two helpers are steps of OnDeserialized and rely on the raw members having been read.
    void TakeSearchCoord();
    void TakeDeleteConfirmLangs();

    // The nested form as read, kept so that it can be written and merged again; lookups go to the
    // flat DeleteConfirmLangs instead.
    std::optional<std::map<std::string, DeleteConfirmEntry>> _deleteConfirmLangs;
};

// The logger's limit read and written as a number.
struct LoggerLimitConverter {
    // Returns false and leaves the logger alone if the node does not hold an int.
    bool Read(const engine::json::Node& node, Settings::LoggerLimit& out, engine::json::ReadContext& context) const;
    void Write(const Settings::LoggerLimit& value, engine::json::Value& out) const;
};

// A vector written as {"x": .., "y": .., "z": ..}; missing coordinates keep their values.
struct Vector3Converter {
    // Returns false only for a node that is not an object; a bad coordinate alone does not fail
    // the vector.
    bool Read(const engine::json::Node& node, engine::Vector3& out, engine::json::ReadContext& context) const;
    // Writes the three coordinates even when they equal the defaults.
    void Write(const engine::Vector3& value, engine::json::Value& out) const;
};

// Registered ahead of Settings, which holds a map of these entries.
ENGINE_JSON_RECORD(Settings::DeleteConfirmEntry);

ENGINE_JSON_RECORD(Settings);

// The members a later copy of the file changes in the held record; the others
// keep the values of the first copy.
template <>
struct MergeMembers<Settings> {
    using S = Settings;
    // The record's name, given as text next to its member list.
    static constexpr std::string_view Name = "Settings";
    // Each entry gives a name, the member's address and how it merges: UPDATE for the optional
    // price and link maps, REWRITE for the rest. PRIVACY_POLICY, TOS and LEVEL_NEED_EXPEDITION are
    // listed beside their sources, and a record from FromText has them derived already.
    // EXPANSION_START_SEARCH_COORD, SOCIAL_GROUP_LINKS and DeleteConfirmLangs are not listed, so
    // merging by this table leaves them as the first copy set them.
    static constexpr auto Members = std::make_tuple(
        ParamDecorator("LEVEL_NEED_START_TUTOR", &S::LEVEL_NEED_START_TUTOR, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_CUSTOMIZE_TUTOR", &S::LEVEL_NEED_CUSTOMIZE_TUTOR, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_ACADEMY", &S::LEVEL_NEED_ACADEMY, MergeType::REWRITE),
        ParamDecorator("ISLAND_NEED_ACADEMY", &S::ISLAND_NEED_ACADEMY, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_AIRSHIP", &S::LEVEL_NEED_AIRSHIP, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_EXPANSION", &S::LEVEL_NEED_EXPANSION, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_MARKET", &S::LEVEL_NEED_MARKET, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_MUSEUM", &S::LEVEL_NEED_MUSEUM, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_TELETYPE", &S::LEVEL_NEED_TELETYPE, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_CINEMA", &S::LEVEL_NEED_CINEMA, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_TRAIN", &S::LEVEL_NEED_TRAIN, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_DELIVERY", &S::LEVEL_NEED_DELIVERY, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_MINE", &S::LEVEL_NEED_MINE, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_CAREER", &S::LEVEL_NEED_CAREER, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_STORY_ISLANDS", &S::LEVEL_NEED_STORY_ISLANDS, MergeType::REWRITE),
        ParamDecorator("SUPPORT_TUTOR_LEVEL", &S::SUPPORT_TUTOR_LEVEL, MergeType::REWRITE),
        ParamDecorator("BUFF_ACTIVE_SLOTS", &S::BUFF_ACTIVE_SLOTS, MergeType::REWRITE),
        ParamDecorator("BUFF_STORE_SLOTS", &S::BUFF_STORE_SLOTS, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_BUFFS", &S::LEVEL_NEED_BUFFS, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_COMMUNITY", &S::LEVEL_NEED_COMMUNITY, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_FISH_STORAGE", &S::LEVEL_NEED_FISH_STORAGE, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_RACING", &S::LEVEL_NEED_RACING, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_ZOO", &S::LEVEL_NEED_ZOO, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_EXPEDITION", &S::LEVEL_NEED_EXPEDITION, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_QUEST_TUTOR", &S::LEVEL_NEED_QUEST_TUTOR, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_TIME_IN_GAME_TUTOR", &S::LEVEL_NEED_TIME_IN_GAME_TUTOR, MergeType::REWRITE),
        ParamDecorator("STEPS_NEED_TIME_IN_GAME_TUTOR", &S::STEPS_NEED_TIME_IN_GAME_TUTOR, MergeType::REWRITE),
        ParamDecorator("DELAYED_EXIT_TIME", &S::DELAYED_EXIT_TIME, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_CHANGE_POSITION_TUTOR", &S::LEVEL_NEED_CHANGE_POSITION_TUTOR, MergeType::REWRITE),
        ParamDecorator("CHANGE_POSITION_TUTOR_NEED_PROD", &S::CHANGE_POSITION_TUTOR_NEED_PROD, MergeType::REWRITE),
        ParamDecorator("BUFF_ACTIVE_PRICES", &S::BUFF_ACTIVE_PRICES, MergeType::UPDATE),
        ParamDecorator("BUFF_STORE_PRICES", &S::BUFF_STORE_PRICES, MergeType::UPDATE),
        ParamDecorator("NEIGHBOURS_SLOT_START_COUNT", &S::NEIGHBOURS_SLOT_START_COUNT, MergeType::REWRITE),
        ParamDecorator("NEIGHBOURS_SLOT_BUY_COUNT", &S::NEIGHBOURS_SLOT_BUY_COUNT, MergeType::REWRITE),
        ParamDecorator("NEIGHBOURS_SLOT_MONEY2", &S::NEIGHBOURS_SLOT_MONEY2, MergeType::REWRITE),
        ParamDecorator("NEIGHBOURS_SLOT_INCPRICE", &S::NEIGHBOURS_SLOT_INCPRICE, MergeType::REWRITE),
        ParamDecorator("SHOW_ACTION_NEIGHBOURS", &S::SHOW_ACTION_NEIGHBOURS, MergeType::REWRITE),
        ParamDecorator("CAN_VISIT_FAKE", &S::CAN_VISIT_FAKE, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_ANIMAL_UPGRADER", &S::LEVEL_NEED_ANIMAL_UPGRADER, MergeType::REWRITE),
        ParamDecorator("PRIVACY_POLICY_AND", &S::PRIVACY_POLICY_AND, MergeType::UPDATE),
        ParamDecorator("TOS_AND", &S::TOS_AND, MergeType::UPDATE),
        ParamDecorator("PRIVACY_POLICY_IOS", &S::PRIVACY_POLICY_IOS, MergeType::UPDATE),
        ParamDecorator("GDPR_TERM1_HREF", &S::GDPR_TERM1_HREF, MergeType::REWRITE),
        ParamDecorator("GDPR_TERM2_HREF", &S::GDPR_TERM2_HREF, MergeType::REWRITE),
        ParamDecorator("NEED_GDPR_FROM_SERVER", &S::NEED_GDPR_FROM_SERVER, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_NEWS", &S::LEVEL_NEED_NEWS, MergeType::REWRITE),
        ParamDecorator("TOS_IOS", &S::TOS_IOS, MergeType::UPDATE),
        ParamDecorator("PRIVACY_POLICY", &S::PRIVACY_POLICY, MergeType::UPDATE),
        ParamDecorator("TOS", &S::TOS, MergeType::UPDATE),
        ParamDecorator("FCM_INVITE_URL", &S::FCM_INVITE_URL, MergeType::REWRITE),
        ParamDecorator("FCM_INVITE_IMG", &S::FCM_INVITE_IMG, MergeType::REWRITE),
        ParamDecorator("ITEM_MIN_PRICE_KOEF", &S::ITEM_MIN_PRICE_KOEF, MergeType::REWRITE),
        ParamDecorator("ITEM_MAX_PRICE_KOEF", &S::ITEM_MAX_PRICE_KOEF, MergeType::REWRITE),
        ParamDecorator("MAX_SELL_COUNT", &S::MAX_SELL_COUNT, MergeType::REWRITE),
        ParamDecorator("STORY_QUEST_PATH_STEP", &S::STORY_QUEST_PATH_STEP, MergeType::REWRITE),
        ParamDecorator("STORY_QUEST_PATH_TIME", &S::STORY_QUEST_PATH_TIME, MergeType::REWRITE),
        ParamDecorator("BALLOON_ARRIVE_RADIUS", &S::BALLOON_ARRIVE_RADIUS, MergeType::REWRITE),
        ParamDecorator("STORY_MAX_CRASH_WHEELS_ON_CLICK", &S::STORY_MAX_CRASH_WHEELS_ON_CLICK, MergeType::REWRITE),
        ParamDecorator("STORY_MAX_CRASH_WHEELS", &S::STORY_MAX_CRASH_WHEELS, MergeType::REWRITE),
        ParamDecorator("STORY_MAX_OBJECTS_OPEN_FOR_WHEELS", &S::STORY_MAX_OBJECTS_OPEN_FOR_WHEELS, MergeType::REWRITE),
        ParamDecorator("STORY_CRASH_WHEELS_RADIUS", &S::STORY_CRASH_WHEELS_RADIUS, MergeType::REWRITE),
        ParamDecorator("STORY_BUY_FARM_ITEMS", &S::STORY_BUY_FARM_ITEMS, MergeType::REWRITE),
        ParamDecorator("AVAILABLE_ISLAND_ANIMALS", &S::AVAILABLE_ISLAND_ANIMALS, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_FRIEND_ZOO_REWARD", &S::LEVEL_NEED_FRIEND_ZOO_REWARD, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_ESTATE", &S::LEVEL_NEED_ESTATE, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_ESTATE_2", &S::LEVEL_NEED_ESTATE_2, MergeType::REWRITE),
        ParamDecorator("MANUAL_ON_ANIMAL_CLOTHES", &S::MANUAL_ON_ANIMAL_CLOTHES, MergeType::REWRITE),
        ParamDecorator("MANUAL_OFF_ANIMAL_CLOTHES", &S::MANUAL_OFF_ANIMAL_CLOTHES, MergeType::REWRITE),
        ParamDecorator("LEVEL_NEED_FARMER_PASS", &S::LEVEL_NEED_FARMER_PASS, MergeType::REWRITE),
        ParamDecorator("TRAIN_HELP_MAX", &S::TRAIN_HELP_MAX, MergeType::REWRITE),
        ParamDecorator("GET_REWARD_ON_STORY_END", &S::GET_REWARD_ON_STORY_END, MergeType::REWRITE),
        ParamDecorator("CUSTOMIZE_CHARACTER_ENABLED", &S::CUSTOMIZE_CHARACTER_ENABLED, MergeType::REWRITE),
        ParamDecorator("ALISA_ALARM_DISABLED", &S::ALISA_ALARM_DISABLED, MergeType::REWRITE),
        ParamDecorator("NEED_TP_NPC_ON_QUEST_START", &S::NEED_TP_NPC_ON_QUEST_START, MergeType::REWRITE),
        // MAX_LOCAL_LOGS is the logger's own value: there is nothing to merge.
        ParamDecorator("WOOD_CLEAR_STORE_K", &S::WOOD_CLEAR_STORE_K, MergeType::REWRITE),
        ParamDecorator("CREATE_OBJECTS_BEHIND_CLOUDS", &S::CREATE_OBJECTS_BEHIND_CLOUDS, MergeType::REWRITE),
        ParamDecorator("ALWAYS_CONFIRM_PENDING_PURCHASE", &S::ALWAYS_CONFIRM_PENDING_PURCHASE, MergeType::REWRITE),
        ParamDecorator("LoadObjectsNew", &S::LoadObjectsNew, MergeType::REWRITE),
        ParamDecorator("CLEAR_WINDOWS_ON_MAP_UNLOAD", &S::CLEAR_WINDOWS_ON_MAP_UNLOAD, MergeType::REWRITE),
        ParamDecorator("ONLINE_BONUS_DELAY", &S::ONLINE_BONUS_DELAY, MergeType::REWRITE),
        ParamDecorator("GRAY_SHADER_IOS", &S::GRAY_SHADER_IOS, MergeType::REWRITE),
        ParamDecorator("SOFT_REBOOT", &S::SOFT_REBOOT, MergeType::REWRITE),
        ParamDecorator("ONE_LINK_ID", &S::ONE_LINK_ID, MergeType::REWRITE),
        ParamDecorator("ONE_LINK_LANDING", &S::ONE_LINK_LANDING, MergeType::REWRITE),
        ParamDecorator("exp_search_coord", &S::exp_search_coord, MergeType::REWRITE),
        ParamDecorator("NEED_START_VIDEO", &S::NEED_START_VIDEO, MergeType::REWRITE),
        ParamDecorator("NEED_LOG_NAME", &S::NEED_LOG_NAME, MergeType::REWRITE),
        ParamDecorator("IS_3D_SOUND", &S::IS_3D_SOUND, MergeType::REWRITE),
        ParamDecorator("IDLE_FARM_LEVEL", &S::IDLE_FARM_LEVEL, MergeType::REWRITE),
        ParamDecorator("IDLE_FARM_TIME", &S::IDLE_FARM_TIME, MergeType::REWRITE),
        ParamDecorator("IDLE_ISLAND", &S::IDLE_ISLAND, MergeType::REWRITE),
        ParamDecorator("IDLE_ISLAND_TIME", &S::IDLE_ISLAND_TIME, MergeType::REWRITE),
        ParamDecorator("CHINA_DEBUG", &S::CHINA_DEBUG, MergeType::REWRITE),
        ParamDecorator("AD_USE_MAX", &S::AD_USE_MAX, MergeType::REWRITE),
        ParamDecorator("OK_GROUP_LINK", &S::OK_GROUP_LINK, MergeType::REWRITE),
        ParamDecorator("VK_GROUP_LINK", &S::VK_GROUP_LINK, MergeType::REWRITE),
        ParamDecorator("ABR_WAIT_RERUN", &S::ABR_WAIT_RERUN, MergeType::REWRITE),
        ParamDecorator("REMOVE_PRESET_OBJECT_ADVERT_ID", &S::REMOVE_PRESET_OBJECT_ADVERT_ID, MergeType::REWRITE),
        ParamDecorator("_deleteConfirmLangs", &S::_deleteConfirmLangs, MergeType::REWRITE),
        ParamDecorator("STORY_ENERGY_FULL_REMOVE", &S::STORY_ENERGY_FULL_REMOVE, MergeType::REWRITE),
        ParamDecorator("ENERGY_PANEL_LEVEL", &S::ENERGY_PANEL_LEVEL, MergeType::REWRITE),
        ParamDecorator("TIME_ORDER_PING_TIME", &S::TIME_ORDER_PING_TIME, MergeType::REWRITE),
        ParamDecorator("HIDE_DIAMOND_SPEED_UP", &S::HIDE_DIAMOND_SPEED_UP, MergeType::REWRITE),
        ParamDecorator("LOG_NOTIF", &S::LOG_NOTIF, MergeType::REWRITE),
        ParamDecorator("TIME_BETWEEN_NOTIF", &S::TIME_BETWEEN_NOTIF, MergeType::REWRITE),
        ParamDecorator("NEED_LOG_STORAGE", &S::NEED_LOG_STORAGE, MergeType::REWRITE),
        ParamDecorator("SLOTS_REMOVE_ON_CLOSE", &S::SLOTS_REMOVE_ON_CLOSE, MergeType::REWRITE),
        ParamDecorator("NEED_PLACE_RSSHOP", &S::NEED_PLACE_RSSHOP, MergeType::REWRITE));
};
