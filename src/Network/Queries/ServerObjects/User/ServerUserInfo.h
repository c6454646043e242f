#pragma once
// The "info" block of a player record: identity, level, story energy, tutorial
// step, and the switches by which the server turns features, logs and tuning on
// or off for this player. Other players' records usually carry only the identity.
// Some switches are meant for the signed-in player only; applying them is the
// updater's choice, as it knows whose record this is.

#include "Network/Queries/ServerObjects/Wishes/ServerUserWishes.h"
#include "Utils/BoolConverter.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/Mapper.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ServerUserInfo {
    ENGINE_DECLARE_SPECIAL_MEMBERS(ServerUserInfo);

    // Empty when absent: the updater fills in the record's key in "users".
    std::string Uid;
    // The server has just registered this player.
    bool Register = false;
    std::optional<int> Level;
    // An empty value keeps the old one, as do the names.
    std::string AvatarURL;
    std::string FirstName;
    std::string LastName;
    std::optional<int> NeighboursSlots;
    // Prefix of the store product ids; absent must not be taken for a new, empty
    // prefix, which would reload the store's products.
    std::optional<std::string> InAppPrefix;
    // The packs "girl" and "guy": clothing part -> item id.
    std::optional<engine::json::OrderedMap<std::string, engine::json::OrderedMap<std::string, int>>> Clothes;
    // The character chosen; 0 leaves the choice unchanged.
    int Pers = 0;
    // Story energy: when the regenerating energy stood at zero.
    std::optional<std::int64_t> EnergyTimeWhenEmpty;
    // Story energy: the most that regenerates.
    std::optional<int> MaxEnergy;
    // Story energy: seconds per regenerated unit.
    std::optional<std::int64_t> EnergyTime;
    // Story energy: bonus units on top of the regenerated ones.
    std::optional<int> BonusEnergy;
    // Step of the main tutorial.
    std::optional<float> TutorStep;
    std::optional<bool> FarmAlarm;
    std::optional<bool> ZooAlarm;
    std::optional<bool> EstateAlarm;
    // "fair" or "fair2": which contest the player takes part in.
    std::string PvpPrefix;
    std::optional<int> Workers;
    std::optional<std::int64_t> LastWasOnline;
    std::optional<ServerUserWishes> Wishes;
    // Above 0: the loading chain reports each of its steps.
    std::optional<int> NeedSendDLMLogs;
    std::optional<bool> NeedMeta1;
    std::optional<bool> NeedMeta4;
    std::optional<bool> IsEstate2Enabled;
    std::optional<bool> FakeHelicopter;
    std::optional<bool> NewPersPanels;
    std::optional<bool> IsTestAd;
    std::optional<bool> NeedShowArrowsLeftOffers;
    // Signed-in player only.
    std::optional<bool> MatrixVisible;
    // Signed-in player only.
    std::string PreloaderAtlas;
    std::optional<bool> Meta2Enabled;
    std::optional<bool> NeedLogItemsChanged;
    std::optional<bool> NeedLogFPS;
    std::optional<bool> NeedLogs;
    std::optional<bool> EnergyLogNextFrame;
    std::optional<bool> FirebaseEnabled;
    std::optional<bool> AudienceTrackingEnabled;
    std::optional<bool> NoContentLogEnabled;
    std::optional<bool> NoLocalizeLogEnabled;
    std::optional<bool> IslandOptimization;
    std::optional<int> UseWatchDog;
    // The player's test group.
    std::optional<int> Group;
    // Only true acts.
    std::optional<bool> FastLoad;
    std::optional<float> TimeScale;
    // Signed-in player only.
    std::optional<bool> StopInterstitial;
    // The server's counts of the storages, for the storage log.
    std::optional<int> SilosCount;
    std::optional<int> ShedCount;
    std::optional<int> FishCount;

    // "custom_friends" split at every "|", empty pieces kept; none when absent.
    std::optional<std::vector<std::string>> CustomFriends() const;

    // Logs each storage count the server sent beside the client's, which
    // clientCount gives for "silos", "shed" and "fishstorage". The caller decides
    // whether the storage log is on and the record is the signed-in player's.
    void WriteStorageLog(const std::function<int(std::string_view storageType)>& clientCount) const;

private:
    friend struct engine::json::Mapping<ServerUserInfo>;
    // Extra friend uids joined by "|".
    std::optional<std::string> _customFriendsString;
};

ENGINE_JSON_RECORD(ServerUserInfo);
