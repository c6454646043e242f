/*
 * Turns the text of the settings file into a finished Settings record and answers the few lookups
 * that need a fallback. FromText parses through the key table near the end of the file, moves the
 * result into shared ownership and runs OnDeserialized, which fills the members computed from
 * others. Two converters handle members whose JSON form differs from their C++ type, and one of
 * them writes straight into the logger's global limit. The codec and merge templates are
 * instantiated last, after the tables they rely on.
 */
#include "Static/Settings.h"

#include "engine/json/RecordCodec.h"

#include "GameLogger.h"
#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/core/Log.h"

#include <utility>

namespace {

// Prefix of this file's log lines; it is wrapped in std::string where used because a string_view
// cannot be joined with + directly.
constexpr std::string_view Tag = "[Settings] ";

} // namespace

// Reads the logger's static value at the moment of the call, so every LoggerLimit object reports
// the same number, whichever record it sits in.
Settings::LoggerLimit::operator int() const
{
    return GameLogger::MaxLogs;
}

// Changes the limit for the whole program, not for one record; no range check is made here.
Settings::LoggerLimit& Settings::LoggerLimit::operator=(int value)
{
    GameLogger::MaxLogs = value;
    return *this;
}

// Lets "max_local_logs" be parsed as a plain int although its target holds no data.
bool LoggerLimitConverter::Read(
    const engine::json::Node& node, Settings::LoggerLimit& out, engine::json::ReadContext& context) const
{
    // Parsed into a local first, so that a value that is not a valid int leaves the logger's limit
    // as it was.
    int value = 0;
    if (!engine::json::Codec<int>::Read(node, value, context)) {
        return false;
    }
    // This goes through operator=(int) and therefore takes effect in the logger during parsing,
    // before the record is finished or merged.
    out = value;
    return true;
}

void LoggerLimitConverter::Write(const Settings::LoggerLimit& value, engine::json::Value& out) const
{
    // The cast calls LoggerLimit's conversion operator, so the number written is the logger's
    // current limit and not necessarily the one last read from a file.
    engine::json::detail::SetSigned(out, static_cast<int>(value));
}

// Fails only when the node is not an object, and then leaves out untouched. Once it is an object
// the result is true, even if coordinates are missing or unreadable.
bool Vector3Converter::Read(const engine::json::Node& node, engine::Vector3& out, engine::json::ReadContext& context) const
{
    if (!node.IsObject()) {
        // A null is turned down without a report; other wrong types, such as an array, are
        // reported as well.
        if (!node.IsNull()) {
            context.ReportWrongType("object", node);
        }
        return false;
    }
    // The pairs hold pointers into out, so each pass of the loop writes its coordinate in place.
    for (auto [key, coordinate] : {std::pair{"x", &out.x}, std::pair{"y", &out.y}, std::pair{"z", &out.z}}) {
        // An absent key is skipped. With out at (-25.5, 18.5, 0), the object {"x": 4} gives (4,
        // 18.5, 0).
        if (auto member = node.Find(key)) {
            // Kept in a named variable so that it lives until the coordinate has been read; a
            // temporary would end at once, and the key would no longer be entered in the context
            // during the read.
            auto step = context.Enter(key);
            // The result is ignored on purpose of the loop's rule: one bad coordinate does not
            // stop the others from being read.
            engine::json::Codec<float>::Read(*member, *coordinate, context);
        }
    }
    return true;
}

// Writes all three coordinates, zeros included, under the same keys that Read looks up, so a
// written vector reads back in full.
void Vector3Converter::Write(const engine::Vector3& value, engine::json::Value& out) const
{
    // The 3 matches the number of pairs in the loop below; change both together.
    engine::json::detail::MakeObject(out, 3);
    for (auto [key, coordinate] : {std::pair{"x", value.x}, std::pair{"y", value.y}, std::pair{"z", value.z}}) {
        engine::json::Codec<float>::Write(coordinate, engine::json::detail::AddMember(out, key));
    }
}

// Parses by value first and moves the record to the heap only on success, so a caller gets either
// null or a record whose derived members are already filled.
std::shared_ptr<Settings> Settings::FromText(std::string_view text)
{
    auto settings = engine::json::FromText<Settings>(text);
    // Only a text that yields no record at all ends here; trouble with a single member does not.
    if (!settings) {
        engine::Log::Write(engine::LogLevel::Error, std::string(Tag) + "sett.json is not a JSON object");
        return nullptr;
    }
    // The parsed record is moved, not copied, which spares copying its maps and strings.
    auto record = std::make_shared<Settings>(std::move(*settings));
    // Has to run before the record is handed out or merged: the derived links, levels and maps are
    // not right until then.
    record->OnDeserialized();
    return record;
}

// Works only from members already read, so it must follow the parsing. The plain assignments
// overwrite whatever the file gave under the target's own key, while the group links and the
// search coordinate are replaced only when their source is usable.
void Settings::OnDeserialized()
{
    // The file's "level_need_expedition" lands in LEVEL_NEED_ZOO, so this copy is what brings it
    // here: a value of 12 there gives 12 in both.
    LEVEL_NEED_EXPEDITION = LEVEL_NEED_ZOO;
    // The whole optional is copied. Without "privacy_policy_and_ru" this becomes empty, even if
    // the file had a "PRIVACY_POLICY" entry; TOS below follows the same rule.
    PRIVACY_POLICY = PRIVACY_POLICY_AND;
    TOS = TOS_AND;
    TakeSearchCoord();
    // An empty link counts as not given, so no entry is made and GetSocialGroupLink returns
    // nothing instead of an empty string.
    if (!OK_GROUP_LINK.empty()) {
        SOCIAL_GROUP_LINKS["ok"] = OK_GROUP_LINK;
    }
    if (!VK_GROUP_LINK.empty()) {
        SOCIAL_GROUP_LINKS["vk"] = VK_GROUP_LINK;
    }
    TakeDeleteConfirmLangs();
}

// A short array would make the whole file unreadable; only this member keeps its default.
void Settings::TakeSearchCoord()
{
    // Without the array, EXPANSION_START_SEARCH_COORD keeps what it has: its initial value or the
    // one read under its own key.
    if (!exp_search_coord) {
        return;
    }
    // Guards the two index reads below, which are unchecked; an empty array or one with a single
    // number stops here.
    if (exp_search_coord->size() < 2) {
        engine::Log::Write(engine::LogLevel::Error,
            std::string(Tag) + "exp_search_coord needs two numbers, got " + std::to_string(exp_search_coord->size())
                + "; the expansion search starts at its default cell");
        return;
    }
    // Numbers after the second are ignored and z is set to 0: [10, 20, 5] gives (10, 20, 0).
    EXPANSION_START_SEARCH_COORD = engine::Vector3((*exp_search_coord)[0], (*exp_search_coord)[1], 0.0f);
}

// Flattens the nested entries, such as {"en": {"confirm": "DELETE"}}, into a map from language to
// word, here "en" to "DELETE".
void Settings::TakeDeleteConfirmLangs()
{
    // Cleared before the check below, so the map ends up empty when "delete_confirm_langs" is
    // absent, and words read under the "DeleteConfirmLangs" key do not survive.
    DeleteConfirmLangs = Links();
    if (!_deleteConfirmLangs) {
        return;
    }
    for (const auto& [lang, entry] : *_deleteConfirmLangs) {
        // A language without "confirm" gets no entry and later falls back to "en". An empty word
        // is still copied; the lookup is what filters it.
        if (entry.Confirm) {
            DeleteConfirmLangs[lang] = *entry.Confirm;
        }
    }
}

// Finds only codes that were given a non-empty link. The match is exact, so "OK" does not find
// "ok".
std::optional<std::string> Settings::GetSocialGroupLink(std::string_view sn) const
{
    // The map's default comparison takes std::string keys only, hence the temporary built from the
    // view.
    auto found = SOCIAL_GROUP_LINKS.find(std::string(sn));
    return found == SOCIAL_GROUP_LINKS.end() ? std::nullopt : std::optional<std::string>(found->second);
}

// Tries the two languages in order and takes the first non-empty word. With "en" set to "DELETE"
// and "de" set to an empty string, both "de" and an unknown "fr" give "DELETE".
std::string Settings::GetDeleteConfirmStringForLang(std::string_view lang) const
{
    // The order decides the priority. If lang is already "en", the same lookup simply runs twice.
    for (const auto& choice : {std::string(lang), std::string("en")}) {
        auto found = DeleteConfirmLangs.find(choice);
        // An empty word would confirm the deletion with nothing typed.
        if (found != DeleteConfirmLangs.end() && !found->second.empty()) {
            return found->second;
        }
    }
    // Reached when neither language has a usable word, so the result is never empty.
    return "OK";
}

// The mappings must stay above the codec instantiations below, because a template cannot be
// specialised after it has been used.
template <>
struct engine::json::Mapping<Settings::DeleteConfirmEntry> {
    // Confirm is optional, so an entry without the key stays distinct from one with an empty word.
    static constexpr auto Fields = std::make_tuple(Field("confirm", &Settings::DeleteConfirmEntry::Confirm));
};

// Ties each JSON key to its member. The two names often differ, as with "level_need_kino" and
// LEVEL_NEED_CINEMA, so a member can be renamed freely while changing a key string cuts it off
// from the file.
template <>
struct engine::json::Mapping<Settings> {
    using S = Settings;
    // A member left out of this tuple is not read from the file; SOCIAL_GROUP_LINKS is missing
    // because OnDeserialized builds it. Some results of OnDeserialized are listed under their own
    // names, but what is read there may be overwritten afterwards. With() hands a member to a
    // converter.
    static constexpr auto Fields = std::make_tuple(
        Field("level_need_start_tutor", &S::LEVEL_NEED_START_TUTOR),
        Field("customize_level", &S::LEVEL_NEED_CUSTOMIZE_TUTOR),
        Field("level_need_academy", &S::LEVEL_NEED_ACADEMY),
        Field("island_need_academy", &S::ISLAND_NEED_ACADEMY),
        Field("level_need_airship", &S::LEVEL_NEED_AIRSHIP),
        Field("level_need_expansion", &S::LEVEL_NEED_EXPANSION),
        Field("level_need_market", &S::LEVEL_NEED_MARKET),
        Field("level_need_museum", &S::LEVEL_NEED_MUSEUM),
        Field("level_need_mailbox", &S::LEVEL_NEED_TELETYPE),
        Field("level_need_kino", &S::LEVEL_NEED_CINEMA),
        Field("level_need_train", &S::LEVEL_NEED_TRAIN),
        Field("level_need_delivery", &S::LEVEL_NEED_DELIVERY),
        Field("level_need_mine", &S::LEVEL_NEED_MINE),
        Field("level_need_career", &S::LEVEL_NEED_CAREER),
        Field("story_islands_level", &S::LEVEL_NEED_STORY_ISLANDS),
        Field("support_tutor_level", &S::SUPPORT_TUTOR_LEVEL),
        Field("buff_active_slots", &S::BUFF_ACTIVE_SLOTS),
        Field("buff_store_slots", &S::BUFF_STORE_SLOTS),
        Field("level_need_buffs", &S::LEVEL_NEED_BUFFS),
        Field("level_need_community", &S::LEVEL_NEED_COMMUNITY),
        Field("level_need_fish_storage", &S::LEVEL_NEED_FISH_STORAGE),
        Field("level_need_racing", &S::LEVEL_NEED_RACING),
        Field("level_need_expedition", &S::LEVEL_NEED_ZOO),
        Field("LEVEL_NEED_EXPEDITION", &S::LEVEL_NEED_EXPEDITION),
        Field("level_need_quest", &S::LEVEL_NEED_QUEST_TUTOR),
        Field("level_need_play", &S::LEVEL_NEED_TIME_IN_GAME_TUTOR),
        Field("steps_tutor_play", &S::STEPS_NEED_TIME_IN_GAME_TUTOR),
        Field("delayed_exit_time", &S::DELAYED_EXIT_TIME),
        Field("level_need_change_position", &S::LEVEL_NEED_CHANGE_POSITION_TUTOR),
        Field("change_position_tutor_need_prod", &S::CHANGE_POSITION_TUTOR_NEED_PROD),
        Field("buff_active_price", &S::BUFF_ACTIVE_PRICES),
        Field("buff_store_price", &S::BUFF_STORE_PRICES),
        Field("frnd_slot_start", &S::NEIGHBOURS_SLOT_START_COUNT),
        Field("frnd_slot_buy_cnt", &S::NEIGHBOURS_SLOT_BUY_COUNT),
        Field("frnd_slot_money2", &S::NEIGHBOURS_SLOT_MONEY2),
        Field("frnd_slot_incprice", &S::NEIGHBOURS_SLOT_INCPRICE),
        Field("show_action_neighbors", &S::SHOW_ACTION_NEIGHBOURS).With(BoolConverter{}),
        Field("can_visit_fake", &S::CAN_VISIT_FAKE),
        Field("level_need_upgrader", &S::LEVEL_NEED_ANIMAL_UPGRADER),
        Field("privacy_policy_and_ru", &S::PRIVACY_POLICY_AND),
        Field("tos_and_ru", &S::TOS_AND),
        Field("privacy_policy_ios", &S::PRIVACY_POLICY_IOS),
        Field("gdpr_term1", &S::GDPR_TERM1_HREF),
        Field("gdpr_term2", &S::GDPR_TERM2_HREF),
        Field("NEED_GDPR_FROM_SERVER", &S::NEED_GDPR_FROM_SERVER),
        Field("LEVEL_NEED_NEWS", &S::LEVEL_NEED_NEWS),
        Field("tos_ios", &S::TOS_IOS),
        Field("PRIVACY_POLICY", &S::PRIVACY_POLICY),
        Field("TOS", &S::TOS),
        Field("fcm_invite_url", &S::FCM_INVITE_URL),
        Field("fcm_invite_img", &S::FCM_INVITE_IMG),
        Field("item_min_price", &S::ITEM_MIN_PRICE_KOEF),
        Field("item_max_price", &S::ITEM_MAX_PRICE_KOEF),
        Field("MAX_SELL_COUNT", &S::MAX_SELL_COUNT),
        Field("story_quest_path_step", &S::STORY_QUEST_PATH_STEP),
        Field("story_quest_path_time", &S::STORY_QUEST_PATH_TIME),
        Field("balloon_arrive_radius", &S::BALLOON_ARRIVE_RADIUS),
        Field("story_max_crash_wheels", &S::STORY_MAX_CRASH_WHEELS_ON_CLICK),
        Field("story_max_crash_wheels_2", &S::STORY_MAX_CRASH_WHEELS),
        Field("story_max_objects_open_for_wheels", &S::STORY_MAX_OBJECTS_OPEN_FOR_WHEELS),
        Field("story_crash_wheels_radius", &S::STORY_CRASH_WHEELS_RADIUS),
        Field("story_buy_farm_items", &S::STORY_BUY_FARM_ITEMS).With(BoolConverter{}),
        Field("expedition_animals", &S::AVAILABLE_ISLAND_ANIMALS),
        Field("level_need_friend_zoo_reward", &S::LEVEL_NEED_FRIEND_ZOO_REWARD),
        Field("estate_level", &S::LEVEL_NEED_ESTATE),
        Field("estate_2_level", &S::LEVEL_NEED_ESTATE_2),
        Field("manual_on_animal_clothes", &S::MANUAL_ON_ANIMAL_CLOTHES),
        Field("manual_off_animal_clothes", &S::MANUAL_OFF_ANIMAL_CLOTHES),
        Field("level_need_farmer_pass", &S::LEVEL_NEED_FARMER_PASS),
        Field("train_help_max", &S::TRAIN_HELP_MAX),
        Field("get_reward_on_story_end_2", &S::GET_REWARD_ON_STORY_END).With(BoolConverter{}),
        Field("CUSTOMIZE_CHARACTER_ENABLED", &S::CUSTOMIZE_CHARACTER_ENABLED),
        Field("alisa_alarm_disabled", &S::ALISA_ALARM_DISABLED),
        Field("need_tp_npc_on_quest_start", &S::NEED_TP_NPC_ON_QUEST_START),
        Field("max_local_logs", &S::MAX_LOCAL_LOGS).With(LoggerLimitConverter{}),
        Field("wood_clear_store_k", &S::WOOD_CLEAR_STORE_K),
        Field("create_objects_behind_clouds", &S::CREATE_OBJECTS_BEHIND_CLOUDS),
        Field("always_confirm_pending_purchase", &S::ALWAYS_CONFIRM_PENDING_PURCHASE),
        Field("load_objects_new", &S::LoadObjectsNew),
        Field("clear_windows_on_map_unload", &S::CLEAR_WINDOWS_ON_MAP_UNLOAD),
        Field("online_bonus_delay", &S::ONLINE_BONUS_DELAY),
        Field("gray_shader_ios", &S::GRAY_SHADER_IOS),
        Field("soft_reboot_2", &S::SOFT_REBOOT),
        Field("one_link_id", &S::ONE_LINK_ID),
        Field("one_link_landing", &S::ONE_LINK_LANDING),
        Field("confirm_purchase_if_no_pos", &S::CONFIRM_PURCHASE_IF_NO_POS),
        Field("ny_2022_2", &S::HAPPY_NEW_YEAR),
        Field("exp_search_coord", &S::exp_search_coord),
        Field("EXPANSION_START_SEARCH_COORD", &S::EXPANSION_START_SEARCH_COORD).With(Vector3Converter{}),
        Field("need_start_video", &S::NEED_START_VIDEO),
        Field("log_name", &S::NEED_LOG_NAME),
        Field("is_3d_sound", &S::IS_3D_SOUND),
        Field("idle_farm_level", &S::IDLE_FARM_LEVEL),
        Field("idle_farm_time", &S::IDLE_FARM_TIME),
        Field("idle_island", &S::IDLE_ISLAND),
        Field("idle_island_time", &S::IDLE_ISLAND_TIME),
        Field("china_debug", &S::CHINA_DEBUG),
        Field("ad_use_max", &S::AD_USE_MAX),
        Field("ok_group_link", &S::OK_GROUP_LINK),
        Field("vk_group_link", &S::VK_GROUP_LINK),
        Field("abr_wait_rerun", &S::ABR_WAIT_RERUN),
        Field("remove_preset_object_ad", &S::REMOVE_PRESET_OBJECT_ADVERT_ID),
        Field("delete_confirm_langs", &S::_deleteConfirmLangs),
        Field("DeleteConfirmLangs", &S::DeleteConfirmLangs),
        Field("story_energy_full_remove", &S::STORY_ENERGY_FULL_REMOVE),
        Field("energy_panel_level", &S::ENERGY_PANEL_LEVEL),
        Field("time_order_ping_time", &S::TIME_ORDER_PING_TIME),
        Field("hide_diamond_speed_up", &S::HIDE_DIAMOND_SPEED_UP),
        Field("notify_min_sec", &S::NotifyMinSeconds),
        Field("notify_start_time_separate", &S::NotifyStartSeparate),
        Field("log_notif", &S::LOG_NOTIF),
        Field("time_between_notif", &S::TIME_BETWEEN_NOTIF),
        Field("notify_timer_sec", &S::NOTIFY_TIMER_SEC),
        Field("need_log_storage", &S::NEED_LOG_STORAGE),
        Field("slots_remove_on_close", &S::SLOTS_REMOVE_ON_CLOSE),
        Field("need_place_rsshop", &S::NEED_PLACE_RSSHOP),
        Field("ad_banner_type", &S::BannerType).AsEnumName(),
        Field("banner_reload_delay", &S::BannerReloadDelay),
        Field("banner_show_delay", &S::BannerShowDellay),
        Field("show_remove_contr_btn", &S::ShowRemoveContractButton));
};

// The entry's codec comes before that of Settings, whose private map contains such entries.
template struct engine::json::RecordCodec<Settings::DeleteConfirmEntry>;
template struct engine::json::RecordCodec<Settings>;

// Counterpart of ENGINE_DECLARE_SPECIAL_MEMBERS inside the class; the two must name the same type.
ENGINE_DEFAULT_SPECIAL_MEMBERS(Settings);

// Uses the MergeMembers<Settings> table from the header. The second record is const, so only the
// first one changes.
template Settings& MergeUtil::Merge(Settings&, const Settings&);
