/*
 * Tests how the settings file becomes a Settings record and how a later copy is merged into a held
 * one. Settings::FromText gives null when the text is no JSON object; otherwise it gives a record
 * in which a member of the wrong kind keeps its default and is logged. The merge tests pass two
 * such records to MergeUtil::Merge, which changes the first in place. MAX_LOCAL_LOGS is shared
 * state: it stands for the logger's static limit, so reading one file changes what other records
 * report, and the fixture resets it around each test.
 */
#include "Static/Settings.h"

#include "GameLogger.h"
#include "Utils/MergeUtil/MergeUtil.h"
#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;

class SettingsTest : public ::testing::Test {
protected:
    // TheLogLimitIsTheLoggersOwn expects 3 in a fresh record and relies on this. The destructor
    // sets it again so that a limit read by a test, such as 9 or 4, does not reach later suites.
    SettingsTest() { GameLogger::MaxLogs = 3; }
    ~SettingsTest() override { GameLogger::MaxLogs = 3; }

    // Reads a text that is expected to be valid. A fatal assertion cannot be used in a function
    // that returns a value, so a failure is recorded and null is returned; a test that wants to
    // stop there adds its own ASSERT_NE.
    static std::shared_ptr<Settings> Read(const std::string& text)
    {
        auto settings = Settings::FromText(text);
        EXPECT_NE(settings, nullptr) << text;
        return settings;
    }
};

// Every key the file may carry, each with a value unlike the member's default,
// so a misspelt key shows as a member left at its default.
TEST_F(SettingsTest, ReadsEveryMemberUnderItsKey)
{
    // The plain numbers run from 101 to 159 in file order, so one loop can check many members and
    // a mix-up of two keys shows as a wrong number. A new key has to fit this numbering or be
    // checked on its own.
    auto s = Read(R"({
        "level_need_start_tutor": 101, "customize_level": 102, "level_need_academy": 103,
        "island_need_academy": 104, "level_need_airship": 105, "level_need_expansion": 106,
        "level_need_market": 107, "level_need_museum": 108, "level_need_mailbox": 109, "level_need_kino": 110,
        "level_need_train": 111, "level_need_delivery": 112, "level_need_mine": 113, "level_need_career": 114,
        "story_islands_level": 115, "support_tutor_level": 116, "buff_active_slots": 117, "buff_store_slots": 118,
        "level_need_buffs": 119, "level_need_community": 120, "level_need_fish_storage": 121,
        "level_need_racing": 122, "level_need_expedition": 123, "level_need_quest": 124, "level_need_play": 125,
        "steps_tutor_play": 126, "delayed_exit_time": 127, "level_need_change_position": 128,
        "change_position_tutor_need_prod": 129, "buff_active_price": {"1": 10, "2": 20},
        "buff_store_price": {"1": 30}, "frnd_slot_start": 130, "frnd_slot_buy_cnt": 131, "frnd_slot_money2": 132,
        "frnd_slot_incprice": 133, "show_action_neighbors": "1", "can_visit_fake": true, "level_need_upgrader": 134,
        "privacy_policy_and_ru": {"url": "https://p.example/and"}, "tos_and_ru": {"url": "https://t.example/and"},
        "privacy_policy_ios": {"url": "https://p.example/ios"}, "gdpr_term1": "g1", "gdpr_term2": "g2",
        "NEED_GDPR_FROM_SERVER": true, "LEVEL_NEED_NEWS": 135, "tos_ios": {"url": "https://t.example/ios"},
        "fcm_invite_url": "fu", "fcm_invite_img": "fi", "item_min_price": 0.25, "item_max_price": 4.5,
        "MAX_SELL_COUNT": 136, "story_quest_path_step": 137, "story_quest_path_time": 138,
        "balloon_arrive_radius": 139, "story_max_crash_wheels": 140, "story_max_crash_wheels_2": 141,
        "story_max_objects_open_for_wheels": 142, "story_crash_wheels_radius": 143, "story_buy_farm_items": 0,
        "expedition_animals": [7, 8], "level_need_friend_zoo_reward": 144, "estate_level": 145,
        "estate_2_level": 146, "manual_on_animal_clothes": true, "manual_off_animal_clothes": true,
        "level_need_farmer_pass": 147, "train_help_max": 148, "get_reward_on_story_end_2": 0,
        "CUSTOMIZE_CHARACTER_ENABLED": false, "alisa_alarm_disabled": false, "need_tp_npc_on_quest_start": false,
        "max_local_logs": 9, "wood_clear_store_k": 1.75, "create_objects_behind_clouds": true,
        "always_confirm_pending_purchase": true, "load_objects_new": false, "clear_windows_on_map_unload": false,
        "online_bonus_delay": 149, "gray_shader_ios": false, "soft_reboot_2": false, "one_link_id": "ol",
        "one_link_landing": "lnd", "confirm_purchase_if_no_pos": false, "ny_2022_2": true,
        "exp_search_coord": [3.5, 4.5], "need_start_video": false, "log_name": false, "is_3d_sound": false,
        "idle_farm_level": 150, "idle_farm_time": 151, "idle_island": 152, "idle_island_time": 153,
        "china_debug": false, "ad_use_max": true, "ok_group_link": "ok.link", "vk_group_link": "vk.link",
        "abr_wait_rerun": 154, "remove_preset_object_ad": 155, "delete_confirm_langs": {"de": {"confirm": "JA"}},
        "story_energy_full_remove": true, "energy_panel_level": 156, "time_order_ping_time": 8589934592,
        "hide_diamond_speed_up": true, "notify_min_sec": 157, "notify_start_time_separate": true, "log_notif": true,
        "time_between_notif": 8589934593, "notify_timer_sec": 158, "need_log_storage": true,
        "slots_remove_on_close": true, "need_place_rsshop": true, "ad_banner_type": 3,
        "banner_reload_delay": 159, "banner_show_delay": 2.5, "show_remove_contr_btn": false
    })");
    ASSERT_NE(s, nullptr);
    // The order here is the numbering of the text above: element i must hold 101 + i. Some members
    // are named unlike their keys; LEVEL_NEED_TELETYPE, at index 8, gets the 109 of
    // level_need_mailbox.
    const int levels[] = {s->LEVEL_NEED_START_TUTOR, s->LEVEL_NEED_CUSTOMIZE_TUTOR, s->LEVEL_NEED_ACADEMY,
        s->ISLAND_NEED_ACADEMY, s->LEVEL_NEED_AIRSHIP, s->LEVEL_NEED_EXPANSION, s->LEVEL_NEED_MARKET,
        s->LEVEL_NEED_MUSEUM, s->LEVEL_NEED_TELETYPE, s->LEVEL_NEED_CINEMA, s->LEVEL_NEED_TRAIN,
        s->LEVEL_NEED_DELIVERY, s->LEVEL_NEED_MINE, s->LEVEL_NEED_CAREER, s->LEVEL_NEED_STORY_ISLANDS,
        s->SUPPORT_TUTOR_LEVEL, s->BUFF_ACTIVE_SLOTS, s->BUFF_STORE_SLOTS, s->LEVEL_NEED_BUFFS,
        s->LEVEL_NEED_COMMUNITY, s->LEVEL_NEED_FISH_STORAGE, s->LEVEL_NEED_RACING, s->LEVEL_NEED_ZOO,
        s->LEVEL_NEED_QUEST_TUTOR, s->LEVEL_NEED_TIME_IN_GAME_TUTOR, s->STEPS_NEED_TIME_IN_GAME_TUTOR,
        s->DELAYED_EXIT_TIME, s->LEVEL_NEED_CHANGE_POSITION_TUTOR, s->CHANGE_POSITION_TUTOR_NEED_PROD};
    for (int i = 0; i < static_cast<int>(std::size(levels)); ++i) {
        EXPECT_EQ(levels[i], 101 + i) << "member " << i;
    }
    // Continues the numbering at 130. The two crash wheel members are easily swapped:
    // story_max_crash_wheels, 140, fills the ON_CLICK one, and the key ending in _2, 141, fills
    // STORY_MAX_CRASH_WHEELS.
    const int more[] = {s->NEIGHBOURS_SLOT_START_COUNT, s->NEIGHBOURS_SLOT_BUY_COUNT, s->NEIGHBOURS_SLOT_MONEY2,
        s->NEIGHBOURS_SLOT_INCPRICE, s->LEVEL_NEED_ANIMAL_UPGRADER, s->LEVEL_NEED_NEWS, s->MAX_SELL_COUNT,
        s->STORY_QUEST_PATH_STEP, s->STORY_QUEST_PATH_TIME, s->BALLOON_ARRIVE_RADIUS,
        s->STORY_MAX_CRASH_WHEELS_ON_CLICK, s->STORY_MAX_CRASH_WHEELS, s->STORY_MAX_OBJECTS_OPEN_FOR_WHEELS,
        s->STORY_CRASH_WHEELS_RADIUS, s->LEVEL_NEED_FRIEND_ZOO_REWARD, s->LEVEL_NEED_ESTATE, s->LEVEL_NEED_ESTATE_2,
        s->LEVEL_NEED_FARMER_PASS, s->TRAIN_HELP_MAX, s->ONLINE_BONUS_DELAY, s->IDLE_FARM_LEVEL, s->IDLE_FARM_TIME,
        s->IDLE_ISLAND, s->IDLE_ISLAND_TIME, s->ABR_WAIT_RERUN, s->REMOVE_PRESET_OBJECT_ADVERT_ID,
        s->ENERGY_PANEL_LEVEL, s->NotifyMinSeconds};
    for (int i = 0; i < static_cast<int>(std::size(more)); ++i) {
        EXPECT_EQ(more[i], 130 + i) << "member " << i;
    }
    EXPECT_EQ(s->NOTIFY_TIMER_SEC, 158);
    EXPECT_EQ(s->BannerReloadDelay, 159);
    // 8589934592 is 2 to the power of 33, so this and the next value survive only in 64-bit
    // members.
    EXPECT_EQ(s->TIME_ORDER_PING_TIME, 8589934592LL);
    EXPECT_EQ(s->TIME_BETWEEN_NOTIF, 8589934593LL);
    EXPECT_EQ(s->LEVEL_NEED_EXPEDITION, 123);
    // JSON object keys are text; reading turns them into the int keys of the map.
    EXPECT_EQ(s->BUFF_ACTIVE_PRICES, (std::map<int, int>{{1, 10}, {2, 20}}));
    EXPECT_EQ(s->BUFF_STORE_PRICES, (std::map<int, int>{{1, 30}}));
    EXPECT_EQ(s->PRIVACY_POLICY_AND->at("url"), "https://p.example/and");
    EXPECT_EQ(s->TOS_AND->at("url"), "https://t.example/and");
    EXPECT_EQ(s->PRIVACY_POLICY_IOS->at("url"), "https://p.example/ios");
    EXPECT_EQ(s->TOS_IOS->at("url"), "https://t.example/ios");
    // The text above has no key for these two; they are filled from the Android links after
    // reading.
    EXPECT_EQ(s->PRIVACY_POLICY, s->PRIVACY_POLICY_AND);
    EXPECT_EQ(s->TOS, s->TOS_AND);
    EXPECT_EQ(s->GDPR_TERM1_HREF, "g1");
    EXPECT_EQ(s->GDPR_TERM2_HREF, "g2");
    EXPECT_EQ(s->FCM_INVITE_URL, "fu");
    EXPECT_EQ(s->FCM_INVITE_IMG, "fi");
    EXPECT_EQ(s->ONE_LINK_ID, "ol");
    EXPECT_EQ(s->ONE_LINK_LANDING, "lnd");
    EXPECT_EQ(s->GetSocialGroupLink("ok"), "ok.link");
    EXPECT_EQ(s->GetSocialGroupLink("vk"), "vk.link");
    EXPECT_EQ(s->GetDeleteConfirmStringForLang("de"), "JA");
    EXPECT_FLOAT_EQ(s->ITEM_MIN_PRICE_KOEF, 0.25f);
    EXPECT_FLOAT_EQ(s->ITEM_MAX_PRICE_KOEF, 4.5f);
    EXPECT_FLOAT_EQ(s->WOOD_CLEAR_STORE_K, 1.75f);
    EXPECT_FLOAT_EQ(s->BannerShowDellay, 2.5f);
    EXPECT_EQ(s->AVAILABLE_ISLAND_ANIMALS, (std::vector<int>{7, 8}));
    // The array holds two numbers, and z is set to 0.
    EXPECT_EQ(s->EXPANSION_START_SEARCH_COORD, engine::Vector3(3.5f, 4.5f, 0.0f));
    // The banner type is given here as the number 3; AMemberOfTheWrongKindKeepsItsDefault gives it
    // by name.
    EXPECT_EQ(s->BannerType, AdSizeType::Mrec);
    // The member stands for the logger's limit and is no plain int, hence the cast before
    // comparing.
    EXPECT_EQ(static_cast<int>(s->MAX_LOCAL_LOGS), 9);

    // Each entry is written so that it comes out true: flags that default to false are set in the
    // text and listed as they are, while flags that default to true are cleared and listed
    // negated. A flag whose key was missed therefore shows as false at its index.
    const bool flipped[] = {s->SHOW_ACTION_NEIGHBOURS, s->CAN_VISIT_FAKE, s->NEED_GDPR_FROM_SERVER,
        !s->STORY_BUY_FARM_ITEMS, s->MANUAL_ON_ANIMAL_CLOTHES, s->MANUAL_OFF_ANIMAL_CLOTHES,
        !s->GET_REWARD_ON_STORY_END, !s->CUSTOMIZE_CHARACTER_ENABLED, !s->ALISA_ALARM_DISABLED,
        !s->NEED_TP_NPC_ON_QUEST_START, s->CREATE_OBJECTS_BEHIND_CLOUDS, s->ALWAYS_CONFIRM_PENDING_PURCHASE,
        !s->LoadObjectsNew, !s->CLEAR_WINDOWS_ON_MAP_UNLOAD, !s->GRAY_SHADER_IOS, !s->SOFT_REBOOT,
        !s->CONFIRM_PURCHASE_IF_NO_POS, s->HAPPY_NEW_YEAR, !s->NEED_START_VIDEO, !s->NEED_LOG_NAME,
        !s->IS_3D_SOUND, !s->CHINA_DEBUG, s->AD_USE_MAX, s->STORY_ENERGY_FULL_REMOVE, s->HIDE_DIAMOND_SPEED_UP,
        s->NotifyStartSeparate, s->LOG_NOTIF, s->NEED_LOG_STORAGE, s->SLOTS_REMOVE_ON_CLOSE, s->NEED_PLACE_RSSHOP,
        !s->ShowRemoveContractButton};
    for (int i = 0; i < static_cast<int>(std::size(flipped)); ++i) {
        EXPECT_TRUE(flipped[i]) << "flag " << i;
    }
}

TEST_F(SettingsTest, AnEmptyFileKeepsTheDefaults)
{
    auto s = Read("{}");
    EXPECT_EQ(s->EXPANSION_START_SEARCH_COORD, engine::Vector3(-25.5f, 18.5f, 0.0f));
    EXPECT_EQ(s->LEVEL_NEED_CHANGE_POSITION_TUTOR, 9999);
    EXPECT_EQ(s->IDLE_ISLAND, 1602);
    // Absent optional maps stay without a value, which is not the same as empty; the social links
    // below are a plain map and are simply empty.
    EXPECT_FALSE(s->PRIVACY_POLICY.has_value());
    EXPECT_FALSE(s->BUFF_ACTIVE_PRICES.has_value());
    EXPECT_TRUE(s->SOCIAL_GROUP_LINKS.empty());
    EXPECT_EQ(s->BannerType, AdSizeType::Standard);
}

TEST_F(SettingsTest, TheZooLevelIsAlsoTheExpeditionLevel)
{
    // The upper-case key matches a member's name but is not read, so its 40 is lost. Both members
    // get the 25 of the lower-case key.
    auto s = Read(R"({"level_need_expedition": 25, "LEVEL_NEED_EXPEDITION": 40})");
    EXPECT_EQ(s->LEVEL_NEED_ZOO, 25);
    EXPECT_EQ(s->LEVEL_NEED_EXPEDITION, 25);
}

TEST_F(SettingsTest, TheLinksInUseAreTheAndroidOnes)
{
    // The members' own names are not keys either. With no privacy_policy_and_ru or tos_and_ru in
    // the text there is nothing to copy, and both stay unset.
    auto without = Read(R"({"PRIVACY_POLICY": {"url": "ignored"}, "TOS": {"url": "ignored"}})");
    EXPECT_FALSE(without->PRIVACY_POLICY.has_value());
    EXPECT_FALSE(without->TOS.has_value());
}

TEST_F(SettingsTest, FlagsReadWithTheOneZeroConverter)
{
    struct Case {
        const char* Value;
        bool Expected;
    };
    // Just the number 1 and the text "1" count as true; even a JSON true reads as false. That is
    // why the full text above writes "1" and 0 for such flags.
    for (const auto& c : {Case{"1", true}, Case{"\"1\"", true}, Case{"0", false}, Case{"\"yes\"", false},
             Case{"true", false}}) {
        auto s = Read(std::string(R"({"show_action_neighbors": )") + c.Value + R"(, "story_buy_farm_items": )"
            + c.Value + "}");
        // The two flags have opposite defaults, false here and true for the next one. Whatever the
        // case expects, one of them must have been changed by the converter, so a value that was
        // silently skipped cannot pass.
        EXPECT_EQ(s->SHOW_ACTION_NEIGHBOURS, c.Expected) << c.Value;
        EXPECT_EQ(s->STORY_BUY_FARM_ITEMS, c.Expected) << c.Value;
    }
}

TEST_F(SettingsTest, TheExpansionSearchStart)
{
    // The search start can come as an object with x, y and z or as an array under another key. The
    // array supplies x and y alone: its third number, 9, is dropped.
    EXPECT_EQ(Read(R"({"EXPANSION_START_SEARCH_COORD": {"x": 1, "y": 2, "z": 3}})")->EXPANSION_START_SEARCH_COORD,
        engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Read(R"({"exp_search_coord": [1, 2, 9]})")->EXPANSION_START_SEARCH_COORD,
        engine::Vector3(1.0f, 2.0f, 0.0f));
}

// The settings' own converters write what they read.
TEST_F(SettingsTest, TheSearchStartAndTheLogLimitAreWrittenAsRead)
{
    auto written = engine::json::ToJson(*Read(R"({"EXPANSION_START_SEARCH_COORD": {"x": 1.5, "y": -2, "z": 0.1},
        "max_local_logs": 4})"));
    // The coordinates are written as floats, so -2 comes back as -2.0, and 0.1 keeps its short
    // form instead of the longer digits of a widened float.
    EXPECT_EQ(engine::json::ToText(written["EXPANSION_START_SEARCH_COORD"]), R"({"x":1.5,"y":-2.0,"z":0.1})");
    // The limit is written as a bare number, though the member only forwards to the logger.
    EXPECT_EQ(engine::json::ToText(written["max_local_logs"]), "4");
}

TEST_F(SettingsTest, AShortSearchStartKeepsItsDefaultAndTheRestOfTheFile)
{
    // Arrays of no and of one number are both too short. The keys placed before and after the
    // array show that the rest of the text is still read.
    for (const char* coord : {"[]", "[5]"}) {
        // A recorder made anew in each pass keeps the counts apart, so exactly one error is
        // expected each time.
        LogRecorder log;
        auto s = Read(std::string(R"({"level_need_market": 12, "exp_search_coord": )") + coord
            + R"(, "ad_use_max": true})");
        ASSERT_NE(s, nullptr) << coord;
        EXPECT_EQ(s->EXPANSION_START_SEARCH_COORD, engine::Vector3(-25.5f, 18.5f, 0.0f)) << coord;
        EXPECT_EQ(s->LEVEL_NEED_MARKET, 12);
        EXPECT_TRUE(s->AD_USE_MAX);
        EXPECT_EQ(log.Count(LogLevel::Error, "[Settings] exp_search_coord needs two numbers"), 1u) << coord;
    }
}

TEST_F(SettingsTest, AMemberOfTheWrongKindKeepsItsDefault)
{
    LogRecorder log;
    // Of the five values three are of the wrong kind: a text for a number, an array for a map and
    // a text for a list. "SmartBanner" is valid, since the banner type may be given by name.
    auto s = Read(R"({"level_need_market": "ten", "train_help_max": 7, "buff_active_price": [1],
        "ad_banner_type": "SmartBanner", "expedition_animals": "none"})");
    EXPECT_EQ(s->LEVEL_NEED_MARKET, 0);
    EXPECT_EQ(s->TRAIN_HELP_MAX, 7);
    EXPECT_FALSE(s->BUFF_ACTIVE_PRICES.has_value());
    EXPECT_EQ(s->BannerType, AdSizeType::SmartBanner);
    EXPECT_TRUE(s->AVAILABLE_ISLAND_ANIMALS.empty());
    // A wrong kind is logged as a warning that names the key, while the short search start above
    // is logged as an error.
    EXPECT_EQ(log.Count(LogLevel::Warning, "level_need_market"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "expedition_animals"), 1u);
}

TEST_F(SettingsTest, ATextThatIsNoObjectGivesNoRecord)
{
    LogRecorder log;
    // A complete array and an object cut off after its colon are refused alike, with the same
    // message, which is why two errors are counted at the end.
    EXPECT_EQ(Settings::FromText("[1, 2]"), nullptr);
    EXPECT_EQ(Settings::FromText("{\"level_need_market\":"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "[Settings] sett.json is not a JSON object"), 2u);
}

TEST_F(SettingsTest, SocialGroupLinks)
{
    auto s = Read(R"({"ok_group_link": "https://ok.example/farm"})");
    EXPECT_EQ(s->GetSocialGroupLink("ok"), "https://ok.example/farm");
    // A known network without a link and a name such as "fb" that has no link setting give the
    // same empty result.
    EXPECT_EQ(s->GetSocialGroupLink("vk"), std::nullopt);
    EXPECT_EQ(s->GetSocialGroupLink("fb"), std::nullopt);
}

TEST_F(SettingsTest, DeleteConfirmWords)
{
    // Entries count only if they have a "confirm" word: "fr" has none, so two of the three
    // languages are kept. The key spelt like the member is ignored.
    auto withEnglish = Read(R"({"delete_confirm_langs": {"de": {"confirm": "LOESCHEN"}, "fr": {"word": "x"},
        "en": {"confirm": "DELETE"}}, "DeleteConfirmLangs": {"fr": "ignored"}})");
    EXPECT_EQ(withEnglish->GetDeleteConfirmStringForLang("de"), "LOESCHEN");
    // A language without a word of its own falls back on the English one.
    EXPECT_EQ(withEnglish->GetDeleteConfirmStringForLang("fr"), "DELETE");
    EXPECT_EQ(withEnglish->DeleteConfirmLangs.size(), 2u);

    auto withoutEnglish = Read(R"({"delete_confirm_langs": {"de": {"confirm": "LOESCHEN"}, "fr": {}}})");
    // With no English entry either, the last resort is "OK".
    EXPECT_EQ(withoutEnglish->GetDeleteConfirmStringForLang("fr"), "OK");
    EXPECT_EQ(Read("{}")->GetDeleteConfirmStringForLang("de"), "OK");
}

TEST_F(SettingsTest, TheLogLimitIsTheLoggersOwn)
{
    Settings settings;
    EXPECT_EQ(static_cast<int>(settings.MAX_LOCAL_LOGS), 3);
    // Assigning to the member writes straight through to the logger's static limit.
    settings.MAX_LOCAL_LOGS = 6;
    EXPECT_EQ(GameLogger::MaxLogs, 6);
    // The record read here is dropped at once, yet its limit stays: the logger now holds 4, and
    // the older settings object reports 4 as well.
    Read(R"({"max_local_logs": 4})");
    EXPECT_EQ(GameLogger::MaxLogs, 4);
    EXPECT_EQ(static_cast<int>(settings.MAX_LOCAL_LOGS), 4);
}

// --- A later copy of the file merged into the held record

TEST_F(SettingsTest, ARefreshChangesOnlyMembersWithAMergeMode)
{
    // The values differ from those in the fresh copy below, so each check shows which side won.
    // level_need_market is left out there on purpose.
    auto held = Read(R"({"banner_reload_delay": 10, "ad_use_max": false, "ny_2022_2": false,
        "level_need_market": 5, "ok_group_link": "old", "exp_search_coord": [1, 2]})");
    auto fresh = Read(R"({"banner_reload_delay": 99, "ad_use_max": true, "ny_2022_2": true,
        "ok_group_link": "new", "exp_search_coord": [7, 8]})");
    auto merged = MergeUtil::Merge(held, fresh);
    // The merge returns the held object itself, so pointers to it taken earlier stay current.
    EXPECT_EQ(merged, held);
    // The banner delay and the next flag have no merge mode and keep the first copy's values,
    // although the fresh file carries new ones.
    EXPECT_EQ(held->BannerReloadDelay, 10);
    EXPECT_FALSE(held->HAPPY_NEW_YEAR);
    EXPECT_TRUE(held->AD_USE_MAX);
    // A rewritten member takes the fresh value even when the file left it out.
    EXPECT_EQ(held->LEVEL_NEED_MARKET, 0);
    EXPECT_EQ(held->OK_GROUP_LINK, "new");
    // Members derived after reading and without a mode stay as the first copy made them.
    EXPECT_EQ(held->GetSocialGroupLink("ok"), "old");
    EXPECT_EQ(held->EXPANSION_START_SEARCH_COORD, engine::Vector3(1.0f, 2.0f, 0.0f));
}

TEST_F(SettingsTest, ARefreshUpdatesMapsKeyByKeyAndKeepsThemWhenAbsent)
{
    auto held = Read(R"({"buff_active_price": {"1": 10, "2": 20}, "privacy_policy_and_ru": {"url": "p1"}})");
    auto absent = Read("{}");
    // For an optional map, a key missing from the fresh file leaves the held map untouched, unlike
    // the plain number in the test above, which went back to 0.
    MergeUtil::Merge(held, absent);
    EXPECT_EQ(held->BUFF_ACTIVE_PRICES, (std::map<int, int>{{1, 10}, {2, 20}}));
    EXPECT_EQ(held->PRIVACY_POLICY->at("url"), "p1");

    auto changed = Read(R"({"buff_active_price": {"2": 25, "3": 30}, "privacy_policy_and_ru": {"url": "p2"}})");
    MergeUtil::Merge(held, changed);
    // Once the fresh file has the map, its keys decide: 1 is gone, 2 goes from 20 to 25 and 3 is
    // added.
    EXPECT_EQ(held->BUFF_ACTIVE_PRICES, (std::map<int, int>{{2, 25}, {3, 30}}));
    // The link in use follows the refresh too, although it has no key of its own; the social links
    // in the test above do not.
    EXPECT_EQ(held->PRIVACY_POLICY->at("url"), "p2");
}

} // namespace
