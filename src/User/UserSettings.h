#pragma once
// The current player's small settings and progress flags, as the server keeps
// them ("flash"): a copy of the whole store in memory, typed reads that never
// fail, and every change sent back at once in the next batch of commands.
// Nothing of it is stored on the device.

#include "engine/core/Event.h"
#include "engine/json/EnumNameConverter.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Contract;
class Entity;
class ShopItemEntity;
class UserOfferMoneyBox;

class UserSettings {
public:
    using Data = engine::json::OrderedMap<std::string, engine::json::Value>;
    using EntityList = std::vector<std::shared_ptr<Entity>>;

    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view SOUND = "sound";
    static constexpr int LEVEL_NEED_ALICE_TUTOR = 4;
    static constexpr int LEVEL_NEED_NOTIFY_TUTOR = 13;
    static constexpr std::string_view TELETYPE_SKIN_START_BONUS_TUTOR_ITEM = "SkinTeletype";
    static constexpr std::string_view ENTITIES_NEW_KEY = "newEntities";

    // Sound and music on until the server says otherwise.
    UserSettings();

    // --- The store

    // T's default for an absent key or a value that does not convert; an
    // enumeration only takes a number that is one of its listed members.
    template <class T>
    T Get(std::string_view key) const
    {
        const engine::json::Value* value = Find(key);
        return value == nullptr ? T{} : Convert<T>(*value);
    }
    // Replaces the value held under the key; `needSave` also tells the server.
    void Set(std::string_view key, engine::json::Value value, bool needSave);
    // Tells the server this one key and value; the copy held here is left alone.
    void Save(std::string_view key, const engine::json::Value& value);
    // One "flash" command with the whole map, in the next batch; its answer is not looked at.
    void Save(const Data& data);
    bool Contains(std::string_view key) const;
    // The server's section: its keys replace those held, and the racing
    // positions, new cultivations and new-entity marks are read from it. None changes nothing.
    void Update(const Data* data);

    // Shorthands of Get<int> and Set without saving.
    int GetInt(std::string_view key) const { return Get<int>(key); }
    // A value of the server's section read as Get<int> reads it.
    static int ToInt(const engine::json::Value& value) { return Convert<int>(value); }
    void SetInt(std::string_view key, int value) { Set(key, value, false); }

    // --- Tutorials

    void SaveTutorKey(const std::string& tutorKey);
    // Marked here since the store was made, else stored as exactly 1.
    bool WasTutor(const std::string& tutorKey) const;

    void ResetSubmarineTutors();
    void CompleteSubmarineTutors();
    void ResetForestTutors();
    void CompleteForestTutors();

    // --- Named whole numbers

    int RateUs() const { return Get<int>("rate_us"); }
    void SetRateUs(int value) { Set("rate_us", value, true); }
    bool IsRatedUs() const { return RateUs() > 0; }
    int ProducibleAnimalId() const { return Get<int>("producible_animal_id"); }
    void SetProducibleAnimalId(int value) { Set("producible_animal_id", value, true); }
    int NewsViewTime() const { return Get<int>("news_view_time"); }
    void SetNewsViewTime(int value) { Set("news_view_time", value, true); }
    int ChatViewTime() const { return Get<int>("chat_view_time"); }
    void SetChatViewTime(int value) { Set("chat_view_time", value, true); }
    int ChatMessagesViewTime() const { return Get<int>("chat_m_time"); }
    void SetChatMessagesViewTime(int value) { Set("chat_m_time", value, true); }
    int ChatNoticesViewTime() const { return Get<int>("chat_n_time"); }
    void SetChatNoticesViewTime(int value) { Set("chat_n_time", value, true); }
    int ChatItemRequestsViewTime() const { return Get<int>("chat_ir_time"); }
    void SetChatItemRequestsViewTime(int value) { Set("chat_ir_time", value, true); }
    int ChatNotificationsViewTime() const { return Get<int>("chat_not_time"); }
    void SetChatNotificationsViewTime(int value) { Set("chat_not_time", value, true); }
    int FirstThresholdIndex() const { return Get<int>("threshold_index"); }
    void SetFirstThresholdIndex(int value) { Set("threshold_index", value, true); }
    int CurrentAnimalId() const { return Get<int>("current_animal_id"); }
    void SetCurrentAnimalId(int value) { Set("current_animal_id", value, true); }
    int LastTaskId() const { return Get<int>("last_task_id"); }
    void SetLastTaskId(int value) { Set("last_task_id", value, true); }
    int NearestNotifyTaskId() const { return Get<int>("nearest_notify_task_id"); }
    void SetNearestNotifyTaskId(int value) { Set("nearest_notify_task_id", value, true); }
    int WasAcademyTutor() const { return Get<int>("academy_tut"); }
    void SetWasAcademyTutor(int value) { Set("academy_tut", value, true); }
    int WasCustomizeTutor() const { return Get<int>("customize_tut"); }
    void SetWasCustomizeTutor(int value) { Set("customize_tut", value, true); }
    int PlayTimeTutorStep() const { return Get<int>("tutor_play"); }
    void SetPlayTimeTutorStep(int value) { Set("tutor_play", value, true); }
    int Meta1TutorStep() const { return Get<int>("meta1_before_tutor"); }
    void SetMeta1TutorStep(int value) { Set("meta1_before_tutor", value, true); }
    int ZooTutorStep() const { return Get<int>("meta2_tutor"); }
    void SetZooTutorStep(int value) { Set("meta2_tutor", value, true); }
    int Meta5TutorStep() const { return Get<int>("meta5_tutor"); }
    void SetMeta5TutorStep(int value) { Set("meta5_tutor", value, true); }
    int Meta6TutorStep() const { return Get<int>("meta6_tutor"); }
    void SetMeta6TutorStep(int value) { Set("meta6_tutor", value, true); }
    int WasAliceTutor() const { return Get<int>("tutor_naighbour"); }
    void SetWasAliceTutor(int value) { Set("tutor_naighbour", value, true); }
    int WasWishTreeWindowTutor() const { return Get<int>("tutor_wish_tree_window"); }
    void SetWasWishTreeWindowTutor(int value) { Set("tutor_wish_tree_window", value, true); }
    int WasPandaTutor() const { return Get<int>("panda_new_tut"); }
    void SetWasPandaTutor(int value) { Set("panda_new_tut", value, true); }
    int OldPandaTutor() const { return Get<int>("panda_tutor"); }
    void SetOldPandaTutor(int value) { Set("panda_tutor", value, true); }
    int WasPetTutor() const { return Get<int>("pet_tutor"); }
    void SetWasPetTutor(int value) { Set("pet_tutor", value, true); }
    int WasTresherTutor() const { return Get<int>("tutor_tresher"); }
    void SetWasTresherTutor(int value) { Set("tutor_tresher", value, true); }
    int WasPumpHouseTutor() const { return Get<int>("tutor_pumpHouse"); }
    void SetWasPumpHouseTutor(int value) { Set("tutor_pumpHouse", value, true); }
    int WasVagonTutor() const { return Get<int>("tutor_vagon"); }
    void SetWasVagonTutor(int value) { Set("tutor_vagon", value, true); }
    int WasNotifyTutor() const { return Get<int>("tutor_notif"); }
    void SetWasNotifyTutor(int value) { Set("tutor_notif", value, true); }
    int EstateTutor() const { return Get<int>("est_t"); }
    void SetEstateTutor(int value) { Set("est_t", value, true); }
    int EstateHelicopterTutor() const { return Get<int>("est_ht"); }
    void SetEstateHelicopterTutor(int value) { Set("est_ht", value, true); }
    int FlowerStartDialog() const { return Get<int>("fw_start"); }
    void SetFlowerStartDialog(int value) { Set("fw_start", value, true); }
    int FlowerEndDialog() const { return Get<int>("fw_end"); }
    void SetFlowerEndDialog(int value) { Set("fw_end", value, true); }
    int PaymentInitTime() const { return Get<int>("payment_init_time"); }
    void SetPaymentInitTime(int value) { Set("payment_init_time", value, true); }
    int TileMatrixCellSize() const { return Get<int>("tilematrix_cell"); }
    void SetTileMatrixCellSize(int value) { Set("tilematrix_cell", value, true); }

    // --- Named flags: true above 0, stored as 1 or 0

    bool WasRacingShowed() const { return GetFlag("racing_was_showed"); }
    void SetWasRacingShowed(bool value) { SetFlag("racing_was_showed", value); }
    bool WasVipSNPreviewShowed() const { return GetFlag("vipsns"); }
    void SetWasVipSNPreviewShowed(bool value) { SetFlag("vipsns", value); }
    bool LeaguesShowed() const { return GetFlag("leagues_showed"); }
    void SetLeaguesShowed(bool value) { SetFlag("leagues_showed", value); }
    bool WasTeletypeTutor() const { return GetFlag("tutor_teletype"); }
    void SetWasTeletypeTutor(bool value) { SetFlag("tutor_teletype", value); }
    bool WasDeliveryTutor() const { return GetFlag("tutor_delivery"); }
    void SetWasDeliveryTutor(bool value) { SetFlag("tutor_delivery", value); }
    bool WasMarketTutor() const { return GetFlag("tutor_market"); }
    void SetWasMarketTutor(bool value) { SetFlag("tutor_market", value); }
    bool WasTrainTutor() const { return GetFlag("tutor_train"); }
    void SetWasTrainTutor(bool value) { SetFlag("tutor_train", value); }
    bool WasCommunityTutor() const { return GetFlag("tutor_community"); }
    void SetWasCommunityTutor(bool value) { SetFlag("tutor_community", value); }
    bool WasCommunityTutor2() const { return GetFlag("tutor_community2"); }
    void SetWasCommunityTutor2(bool value) { SetFlag("tutor_community2", value); }
    bool WasRacingTutor() const { return GetFlag("tutor_racing"); }
    void SetWasRacingTutor(bool value) { SetFlag("tutor_racing", value); }
    bool WasFishStorageTutor() const { return GetFlag("fish_storage_tutor"); }
    void SetWasFishStorageTutor(bool value) { SetFlag("fish_storage_tutor", value); }
    bool WasFishStorageTutor2() const { return GetFlag("fish_storage_tutor_2"); }
    void SetWasFishStorageTutor2(bool value) { SetFlag("fish_storage_tutor_2", value); }
    bool WasBuffTutor() const { return GetFlag("buffTutor"); }
    void SetWasBuffTutor(bool value) { SetFlag("buffTutor", value); }
    bool WasStoryMapTutor() const { return GetFlag("sm_t"); }
    void SetWasStoryMapTutor(bool value) { SetFlag("sm_t", value); }
    bool WasPiggyBankEnergyTutor() const { return GetFlag("piggyBankEnergyTutor"); }
    void SetWasPiggyBankEnergyTutor(bool value) { SetFlag("piggyBankEnergyTutor", value); }
    bool WasSupportTutor() const { return GetFlag("sp_tutor"); }
    void SetWasSupportTutor(bool value) { SetFlag("sp_tutor", value); }
    bool WasQuestTutor() const { return GetFlag("tutor_quest"); }
    void SetWasQuestTutor(bool value) { SetFlag("tutor_quest", value); }
    bool WasCircusTutor() const { return GetFlag("circus_tut"); }
    void SetWasCircusTutor(bool value) { SetFlag("circus_tut", value); }
    bool WasCircusGiveTutor() const { return GetFlag("circus_give_tut"); }
    void SetWasCircusGiveTutor(bool value) { SetFlag("circus_give_tut", value); }
    bool WasBombTutor() const { return GetFlag("sb_t"); }
    void SetWasBombTutor(bool value) { SetFlag("sb_t", value); }
    bool WasAnimalUpgraderTutor() const { return GetFlag("tutor_animal_upgrader"); }
    void SetWasAnimalUpgraderTutor(bool value) { SetFlag("tutor_animal_upgrader", value); }
    bool WasAnimalUpgraderTutor2() const { return GetFlag("tutor2_animal_upgrader"); }
    void SetWasAnimalUpgraderTutor2(bool value) { SetFlag("tutor2_animal_upgrader", value); }
    bool WasAnimalUpgraderTutor3() const { return GetFlag("tutor3_animal_upgrader"); }
    void SetWasAnimalUpgraderTutor3(bool value) { SetFlag("tutor3_animal_upgrader", value); }
    bool WasAirshipTutor() const { return GetFlag("airship_tut"); }
    void SetWasAirshipTutor(bool value) { SetFlag("airship_tut", value); }
    bool IsChatNotificationOn() const { return GetFlag("chat_notif"); }
    void SetIsChatNotificationOn(bool value) { SetFlag("chat_notif", value); }
    bool WasStoryDecorTutor() const { return GetFlag("st_dc_tut"); }
    void SetWasStoryDecorTutor(bool value) { SetFlag("st_dc_tut", value); }
    bool WasSubmarine1Tutor() const { return GetFlag("sub_1_tut"); }
    void SetWasSubmarine1Tutor(bool value) { SetFlag("sub_1_tut", value); }
    bool WasSubmarine2Tutor() const { return GetFlag("sub_2_tut"); }
    void SetWasSubmarine2Tutor(bool value) { SetFlag("sub_2_tut", value); }
    bool WasSubmarineUpgradeTutor() const { return GetFlag("sub_upg_tut"); }
    void SetWasSubmarineUpgradeTutor(bool value) { SetFlag("sub_upg_tut", value); }
    bool WasSubmarineBoostTutor() const { return GetFlag("sub_bst_tut"); }
    void SetWasSubmarineBoostTutor(bool value) { SetFlag("sub_bst_tut", value); }
    bool WasSubmarineBatteryTutor() const { return GetFlag("sub_bat_tut"); }
    void SetWasSubmarineBatteryTutor(bool value) { SetFlag("sub_bat_tut", value); }
    bool WasSubmarineFuelTutor() const { return GetFlag("sub_fuel_tut"); }
    void SetWasSubmarineFuelTutor(bool value) { SetFlag("sub_fuel_tut", value); }
    bool WasForest1Tutor() const { return GetFlag("forest_1_tut"); }
    void SetWasForest1Tutor(bool value) { SetFlag("forest_1_tut", value); }
    bool WasForestFirstRewardTutor() const { return GetFlag("forest_fst_rwrd_tut"); }
    void SetWasForestFirstRewardTutor(bool value) { SetFlag("forest_fst_rwrd_tut", value); }
    bool WasForestKeysTutor() const { return GetFlag("forest_keys_tut"); }
    void SetWasForestKeysTutor(bool value) { SetFlag("forest_keys_tut", value); }
    bool WasPartySubmarine1Tutor() const { return GetFlag("party_sub_tut"); }
    void SetWasPartySubmarine1Tutor(bool value) { SetFlag("party_sub_tut", value); }
    bool IsWsaPaymentTest() const { return GetFlag("wsa_payment_test"); }
    void SetIsWsaPaymentTest(bool value) { SetFlag("wsa_payment_test", value); }
    bool NeedHuaweiFacebookLogin() const { return GetFlag("huawei_fb"); }
    void SetNeedHuaweiFacebookLogin(bool value) { SetFlag("huawei_fb", value); }

    // --- Sound and music: a change is stored, then the sound manager (when there is one) follows it

    bool IsMusic() const { return GetFlag(MUSIC); }
    bool IsSound() const { return GetFlag(SOUND); }
    void SetIsMusic(bool value);
    void SetIsSound(bool value);

    // --- Set by the server only

    float LongHintButtonClickDelayMarket() const { return Get<float>("lng_clk_m"); }
    float LongHintButtonClickDelayAirship() const { return Get<float>("lng_clk_a"); }
    bool NeedFadeButton() const { return !Get<bool>("hide_fade_button"); }

    // --- Other named values

    // The current locale while none is stored.
    std::string LangPref() const;
    void SetLangPref(const std::string& value) { Set("preferred_language", value, true); }
    // [0] while nothing usable is stored; parts that are not whole numbers are passed over.
    std::vector<int> LastRacingPositions() const;
    // None stores null.
    void SetLastRacingPositions(const std::optional<std::vector<int>>& positions);

    // --- Racing positions

    // With pairs: stores them for the community. Without: clears every listed
    // community's positions. An empty id empties the list of communities.
    void SaveLastRacingInternalPositions(
        const std::string& cid, const std::optional<std::vector<std::string>>& pairs);

    // --- New cultivations

    void AddNewCultivation(int id);
    // Stores the list; nothing else sends it.
    void UpdateNewCultivations();
    // Drops the contract and the other field contracts of the same result item from the list.
    void RemoveNewFieldCultivationsByContract(const Contract& contract);

    // --- New entities of the shop, marked by model id

    // Marks the entities not marked yet, raises the change with them and stores the marks.
    void AddNewEntities(const EntityList& entities);
    void RemoveNewEntity(const std::shared_ptr<Entity>& entity);
    int GetNewEntitiesCount() const { return static_cast<int>(_entitiesDictionary.size()); }
    // The marked model ids that some of the shop entries shows: a shop tab's counter.
    int GetNewEntitiesCountForBookmark(const std::vector<std::shared_ptr<ShopItemEntity>>& items) const;
    bool HasEntityNotif(const Entity& entity) const;

    // --- Flowers-event dialogs, by event week

    void SaveFlowersDialog(int week, bool isEnd);
    bool WasFlowerDialog(int week, bool isEnd) const;

    // --- Money boxes, one flag per offer and box kind

    void SetMoneyBoxShown(const UserOfferMoneyBox& moneyBox, bool value) { SetFlag(MoneyBoxKey(moneyBox), value); }
    bool GetMoneyBoxShown(const UserOfferMoneyBox& moneyBox) const { return GetFlag(MoneyBoxKey(moneyBox)); }

    // Replaced when the server sends a list.
    void UpdateSnLinks(const std::optional<std::vector<std::string>>& links);

    // Community id to the positions last shown in its internal racing rating.
    engine::json::OrderedMap<std::string, std::vector<std::string>> lastRacingInternalPositions;
    // The communities whose internal positions are stored.
    std::vector<std::string> racingCommunitiesList;
    // Marked by SaveTutorKey since the store was made.
    std::set<std::string> TutorKeys;
    std::vector<std::string> SettingsSnGroups;
    // Farm contracts newly unlocked and not looked at yet.
    std::vector<int> NewCultivations;
    // Raised with the entities whose "new" mark was added or removed.
    engine::Event<const EntityList&> entitiesNewChanged;

private:
    const engine::json::Value* Find(std::string_view key) const;
    bool GetFlag(std::string_view key) const { return Get<int>(key) > 0; }
    void SetFlag(std::string_view key, bool value) { Set(key, value ? 1 : 0, true); }
    // The offer's type, its box kind's name and its id, joined by "_".
    static std::string MoneyBoxKey(const UserOfferMoneyBox& moneyBox);
    // None for an absent key, null or a value that is no text.
    std::optional<std::string> GetText(std::string_view key) const;

    void LoadRacingCommunities();
    void LoadNewCultivations();
    void LoadNewEntities();
    void SaveNewEntities();
    void Mark(const std::shared_ptr<Entity>& entity);

    static std::optional<std::int64_t> ToWhole(const engine::json::Value& value);
    static std::optional<double> ToReal(const engine::json::Value& value);
    static std::optional<std::string> ToText(const engine::json::Value& value);
    static bool ToBool(const engine::json::Value& value);

    template <class T>
    static T Convert(const engine::json::Value& value)
    {
        if constexpr (std::same_as<T, engine::json::Value>) {
            return value;
        } else if constexpr (engine::json::NamedEnum<T>) {
            return ToMember<T>(ToWhole(value));
        } else if constexpr (std::same_as<T, bool>) {
            return ToBool(value);
        } else if constexpr (std::integral<T>) {
            const std::optional<std::int64_t> whole = ToWhole(value);
            return whole && std::in_range<T>(*whole) ? static_cast<T>(*whole) : T{};
        } else if constexpr (std::floating_point<T>) {
            const std::optional<double> real = ToReal(value);
            return real && std::abs(*real) <= std::numeric_limits<T>::max() ? static_cast<T>(*real) : T{};
        } else {
            static_assert(std::same_as<T, std::string>, "settings read as numbers, flags, texts, enumerations or JSON");
            return ToText(value).value_or(std::string());
        }
    }

    template <class E>
    static E ToMember(const std::optional<std::int64_t>& number)
    {
        for (const auto& entry : engine::json::EnumNames<E>::Names) {
            if (number && static_cast<std::int64_t>(entry.Member) == *number) {
                return entry.Member;
            }
        }
        return E{};
    }

    Data _lastSetData;
    // Model id to the marked entity, in marking order.
    engine::json::OrderedMap<std::string, std::shared_ptr<Entity>> _entitiesDictionary;
};
