#pragma once
// The root of one player's state: identity, level, profile texts, the switches
// the server sets, and the sub-models. One instance is the current player
// (Game::User); others are players the server sent, held by AllUsers. Every
// answer reaches a player through the dispatcher's UpdatedUser event, and each
// player applies only its own record.

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "User/UserRegisterData.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class NetworkPoller;
}

class GameLevel;
class UserAcademy;
class UserAchievements;
class UserActions;
class UserActionsByRules;
class UserAds;
class UserAirship;
class UserRacingAnimals;
class UserAlarms;
class UserAnimalCollector;
class UserBank;
class UserBankPacks;
class UserBees;
class UserBuffs;
class UserCarOrders;
class UserChannels;
class UserChat;
class UserCheat;
class UserCommunities;
class UserEstate;
class UserEstate2Data;
class UserEstateOrders;
class UserExpedition;
class DynamicStatic;
class EventSchedules;
class UserFriends;
class UserFriendRewards;
class UserGifts;
class UserGlobalRacing;
class UserGrillBar;
class UserHedgehogs;
class UserItems;
class UserLottery;
class UserMapAlarms;
class UserMaps;
class UserMarket;
class UserMarathon;
class UserMarathon2;
class UserMobileCode;
class UserMuseum;
class UserNewspaper;
class UserNotifications;
class UserSawmillStorage;
class UserSettings;
class UserSkins;
class UserShop;
class UserSockets;
class UserSquirrels;
class UserStats;
class UserStorageBookmarks;
class UserStories;
class UserMapStore;
class UserCharacter;
class UserDelivery;
class UserDropBox;
class UserEntitiesStars;
class UserGroupsOffers;
class UserOffers;
class UserPersOrders;
class UserPVP;
class UserQuestsAbstract;
class UserStoryEnergy;
class UserStoriesDecor;
class UserTeletype;
class UserTrainOrders;
class UserWishes;
class UserWishDecors;
class UserSupport;
class UsersRating;
struct ItemCount;
struct ServerDrop;
struct ServerGlobalData;
struct ServerSupport;
struct ServerUser;
struct ServerUserInfo;

class UserData : public std::enable_shared_from_this<UserData> {
public:
    using LevelUpDelegate = engine::Event<const std::shared_ptr<GameLevel>&, const std::shared_ptr<GameLevel>&>;
    using SaRoom = engine::json::OrderedMap<int, engine::json::Value>;

    static constexpr std::string_view FAKE_FRIEND_UID = "fake";
    static constexpr std::string_view DEFAULT_NAME_PREFIX = "Player";

    // Set from the start-up answer: the advert layer logs before a rewarded advert.
    static inline bool NeedSendShowAdvert = false;

    // The current player: its stored login is read at once.
    UserData();
    // Another player; nothing is read from the device.
    explicit UserData(std::string uid);
    ~UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    std::shared_ptr<UserRegisterData> RegisterData;
    std::string LastName;
    std::string AvatarURL;
    // None for the current player until the server sends it; level 1 for others from Init.
    std::shared_ptr<GameLevel> Level;
    // Server time of the player's last visit ("rt").
    std::int64_t LastWasOnline = 0;
    // The contest the player takes part in.
    std::string PvpPrefix = "fair";
    // The test group the server assigned ("grp").
    std::int32_t Group = 0;

    // Switches the server sets.
    bool WasRegisterFromServer = false;
    bool NeedMeta1 = false;
    bool Meta2Enabled = false;
    bool NeedLogItemsChanged = false;
    bool EnergyLogsNextFrame = false;
    bool FirebaseEnabled = true;
    bool NoContentLogEnabled = false;
    bool NoLocalizeLogEnabled = false;
    bool IslandOptimization = false;
    bool IsEstate2Enabled = false;
    bool FakeHelicopter = false;
    bool NewPersPanels = true;
    bool IsTestAd = false;
    bool NeedShowArrowsLeftOffers = false;
    bool IsInterstitialDisabled = false;
    bool IsNeedSendDLMLogs = false;
    // Set by the soft reload.
    bool IsSoftLoading = false;
    // Crash reports go out only while set.
    bool CrashLog = true;

    // Raised at the end of every applied record and by InvokeUpdateUser.
    engine::Event<> Updated;
    // Raised at the end of every applied "global" section.
    engine::Event<> GlobalUpdated;
    // Previous level, new level.
    LevelUpDelegate LevelUpEvent;
    engine::Event<const SaRoom&> OnGlobalSaRoomUpdate;

    // Sub-models; null until Init made them, and null for good where this kind of
    // player has none (readers test for presence).
    std::shared_ptr<::UserEstate> UserEstate;
    std::shared_ptr<UserBees> Bees;
    std::shared_ptr<UserHedgehogs> Hedgehogs;
    std::shared_ptr<UserSquirrels> Squirrels;
    std::shared_ptr<UserAnimalCollector> Dogs;
    std::shared_ptr<::DynamicStatic> DynamicStatic;
    std::shared_ptr<::UserStories> UserStories;
    // Every player has wishes: a friend's trees show the friend's.
    std::shared_ptr<UserWishes> Wishes;
    // Every player has a train: a friend's farm shows the friend's.
    std::shared_ptr<UserTrainOrders> TrainOrders;
    std::shared_ptr<UserSockets> Sockets;
    // Made by the first record with a "channels" section, for any player.
    std::shared_ptr<UserChannels> Channels;
    std::shared_ptr<UserItems> Items;
    std::shared_ptr<UserAds> Ads;
    std::shared_ptr<UserBuffs> Buffs;
    // The current player only: the car-order board ("cordr2").
    std::shared_ptr<UserCarOrders> CarOrders;
    // The current player only: the orders of the visiting characters ("gordr").
    std::shared_ptr<UserPersOrders> PersOrders;
    // The current player only.
    std::shared_ptr<UserDelivery> Delivery;
    // The star progress of the production entities ("objst").
    std::shared_ptr<UserEntitiesStars> EntitiesStars;
    // The current player only ("dbox").
    std::shared_ptr<UserDropBox> DropBox;
    std::shared_ptr<UserFriends> Friends;
    // The rewards waiting on this player's objects for visiting friends ("frwrd"); every player has one.
    std::shared_ptr<UserFriendRewards> FriendRewards;
    // What this player's farm needs help with; none until the social model sets it.
    std::shared_ptr<UserAlarms> Alarms;
    std::shared_ptr<UserSettings> Settings;
    std::shared_ptr<UserSupport> Support;
    std::shared_ptr<UserNewspaper> Newspaper;
    std::shared_ptr<UserStats> Stats;
    std::shared_ptr<UserGlobalRacing> GlobalRacing;
    // The race schedules; none until the competitions model sets them.
    std::shared_ptr<EventSchedules> RacingSchedules;
    // The player's community membership; none until the social model sets it.
    std::shared_ptr<UserCommunities> Communities;
    // The current player only: the farm quests ("quests2").
    std::shared_ptr<UserQuestsAbstract> Quests;
    // The current player only.
    std::shared_ptr<UserLottery> Lottery;
    std::shared_ptr<UsersRating> Rating;
    // The current player only.
    std::shared_ptr<UserNotifications> Notifications;
    std::shared_ptr<::UserGifts> UserGifts;
    std::shared_ptr<UserMobileCode> MobileCode;
    std::shared_ptr<UserChat> Chat;
    std::shared_ptr<UserMaps> Maps;
    // The current player only: the entities taken off the maps ("store").
    std::shared_ptr<UserMapStore> Store;
    // Set by the social subsystem; none until it is there.
    std::shared_ptr<UserCharacter> Character;
    // The current player only.
    std::shared_ptr<::UserStoryEnergy> StoryEnergy;
    std::shared_ptr<::UserStoriesDecor> UserStoriesDecor;
    // The player's timed offers.
    std::shared_ptr<UserOffers> Offers;
    // The current player only: how the HUD presents the offers ("offer_group").
    std::shared_ptr<UserGroupsOffers> GroupsOffers;
    // The current player only.
    std::shared_ptr<UserActions> Actions;
    // The current player only: the helicopter orders.
    std::shared_ptr<UserEstateOrders> EstateOrders;
    // The current player only.
    std::shared_ptr<UserBank> Bank;
    // The current player only.
    std::shared_ptr<UserShop> Shop;
    // The current player only: the timed skins by type ("skins").
    std::shared_ptr<UserSkins> Skins;
    std::shared_ptr<::UserStorageBookmarks> StorageBookmarks;
    // The current player only: the wish decors of every area ("wish_tree").
    std::shared_ptr<UserWishDecors> WishDecors;
    // The current player only.
    std::shared_ptr<::UserMapAlarms> UserMapAlarms;
    std::shared_ptr<::UserSawmillStorage> UserSawmillStorage;
    // The current player only: the second estate's postman, pass and restorer ("estate2").
    std::shared_ptr<::UserEstate2Data> UserEstate2Data;
    // The current player only.
    std::shared_ptr<UserActionsByRules> ActionsByRules;
    // The current player only: the researched academy levels ("academy").
    std::shared_ptr<UserAcademy> Academy;
    // Every player: the achievements, built from the catalogue ("achvs").
    std::shared_ptr<UserAchievements> Achievements;
    // Every player: the zoo progress and the bought energy contract slots ("expdtn").
    std::shared_ptr<UserExpedition> Expedition;
    // The current player only: the museum's collections ("colls", "available_colls").
    std::shared_ptr<::UserMuseum> UserMuseum;
    // The current player only: the items a test account may add to itself ("cheat_items").
    std::shared_ptr<UserCheat> Cheat;
    // The current player's stall from Init; another player's from its first "rsshop" part.
    std::shared_ptr<UserMarket> Market;
    // The current player only: the other players' goods on the teletype ("tt").
    std::shared_ptr<UserTeletype> Teletype;
    // Every player: the grill bar's order slots ("grillbar").
    std::shared_ptr<UserGrillBar> GrillBar;
    // The current player only: the bank's packs ("bank_packs").
    std::shared_ptr<UserBankPacks> BankPacks;
    // The current player only: the airship fair ("fair2", "fair2_times").
    std::shared_ptr<UserAirship> Airship;
    // The current player only: the racing animals ("ranim").
    std::shared_ptr<UserRacingAnimals> Animals;
    // The current player only: the PvP airship contest ("fair", "fair_times" and the global "fair").
    std::shared_ptr<UserPVP> PVP;
    // The current player only: the daily marathon ("mrthn") and the weekly one ("mrthn2").
    std::shared_ptr<UserMarathon> Marathon;
    std::shared_ptr<UserMarathon2> Marathon2;

    // --- Identity and profile

    // Empty without a registration record or uid.
    std::string Uid() const;
    // The uid equals the signed-in player's.
    bool IsCurrent() const;
    // A generated player of ratings and lists: the uid is a negative whole number.
    bool IsFake() const;
    // The built-in neighbour first in the friends list.
    bool IsFakeFriend() const { return Uid() == FAKE_FRIEND_UID; }
    std::string FirstName() const;
    void SetFirstName(std::string firstName) { _firstName = std::move(firstName); }
    // The first name, else the last name.
    std::string Name() const;
    std::string FullName() const;
    // No first name, or the server's made-up "Player" + uid.
    bool IsDefaultName() const;
    // None past the last level (or without a level or catalogue).
    std::shared_ptr<GameLevel> NextLevel() const;
    bool Workers() const { return _workers > 0; }
    bool IsPVPAvailable() const { return PvpPrefix == "fair"; }
    bool IsAirshipAvailable() const { return PvpPrefix == "fair2"; }
    bool IsTester() const { return _isTester; }
    bool IsDisposed() const { return _isDisposed; }
    // False while the loaded map is this player's own; a fake player only when the settings allow it.
    bool CanVisit() const;
    // The current player: the zoo is open; another player: that player's zoo may be visited.
    bool CanGoToZoo() const;
    // That player's estate may be visited.
    bool CanGoToEstate() const;
    // Another real player whom the current player may add as a neighbour, or remove.
    bool CanSubscribe() const;
    bool CanUnsubscribe() const;
    // Another player whom the current player may invite into the current player's community.
    bool CanInvited() const;

    // --- Operations

    // Makes the sub-models in their fixed order and starts listening to the
    // dispatcher; the push channels run on `poller`, which must outlive them.
    void Init(engine::NetworkPoller& poller);
    // The same for another player, who has no push channels.
    void Init();
    // Applies the player's record when it is this player's (the uid test comes first).
    void Update(const ServerUser& record);
    // The heap the player's records hold, as it grew while they were applied.
    std::size_t MemoryFootprint() const;
    // The current player's part of the answer's "global" section; none changes nothing.
    void UpdateGlobal(const ServerGlobalData* global);
    // The answer's "support" section; none changes nothing.
    void UpdateSupport(const ServerSupport* support);
    // Adds the items of the answer's drops in order; refused before the game has loaded.
    void OnDrop(const std::vector<ServerDrop>* drops);
    // The answer's sawmill drops arm the sawmill window; nothing is added to the inventory.
    void OnSawmillDrop(const std::vector<ItemCount>* items);
    // The experience reached the level's amount; at the last level nothing happens.
    void OnLevelUp();
    void SetTester(bool value);
    void InvokeUpdateUser() { Updated.Invoke(); }

    // (Re)starts the heartbeat: every 60 seconds the online mark, while the app
    // is in the foreground.
    void OnLoad();
    // Stops the heartbeat; the next load takes the level from the server again.
    void OnUndload();
    // The online mark may go out: no session failure, the game loaded, and with
    // `checkActive` the app in the foreground.
    bool IsOnlineAvailable(bool checkActive) const;
    // Queues the online mark in the next batch when it may go out.
    void SendOnline(bool checkActive);

    // --- Commands about the player itself (UserData.Account.cpp)

    // Queues "uname" with the names, the avatar, the language and the time zone.
    void SaveUserNameAndAvatar();
    // Sends "uname" with the avatar alone, input locked; resolved once its
    // answer has been applied.
    engine::Promise<void> SaveUserAvatarRequest();
    // Sends "uname" with the names, the avatar, the language and the time zone,
    // input locked; the answer is applied only when asked.
    engine::Promise<void> SaveUserNameAndAvatarRequest(bool needUpdateFromResponse);
    // The text is, letter for letter, the current language's delete-confirmation
    // word in lower case.
    static bool ValidateConfirmString(const std::string& text);
    // With a valid confirmation, asks the server to delete the account, other
    // commands held back meanwhile; on success forgets the stored logins and
    // reloads with a new session, otherwise everything stays as it was.
    void RemoveProfile(const std::string& confirmString);
    // Another player's market stall, asked for with input locked and applied,
    // then its push channel subscribed; resolved at once for the current player.
    engine::Promise<void> LoadMarket();
    // Unsubscribes another player's market channel.
    void UnloadMarket();
    // Releases the sub-models once. The current player only with `forceCurrent`;
    // a cached player only after it has left the cache, unless forced as current.
    void Free(bool forceCurrent);
    // At game end: stops the heartbeat and closes what runs.
    void Dispose();

private:
    // The offer wall's and the advert mediation's sections, the current player's only.
    void UpdatePartnerSettings(const ServerUser& record) const;
    void InitWith(engine::NetworkPoller* poller);
    void InitCurrentOnly(engine::NetworkPoller* poller);
    void Listen();
    EventController::EventDelegate<GameEvents::DeleteDataOnGameReload> ReloadListener(
        std::function<void(const GameEvents::DeleteDataOnGameReload&)> callback) const;
    void ApplyLevel(const ServerUserInfo& info);
    void ApplyIdentity(const ServerUserInfo& info);
    void ApplyInfoSwitches(const ServerUserInfo& info);
    void ApplyLaterSwitches(const ServerUserInfo& info);
    static void StartWatchDog(std::optional<int> timeoutInterval);
    static void StartFrameRateLog();
    void ApplyCurrentOnly(const ServerUser& record);
    // The shop's offers come first in a record.
    void ApplyShop(const ServerUser& record);
    // A new build prefix or new store positions make the store register its products anew.
    void ApplyStoreProducts(const ServerUser& record);
    void ReleaseSubModels();

    // Made by the current player's constructor: Init gives it the current player's sub-models.
    const bool _isCurrentModel = false;
    std::string _firstName;
    std::int32_t _workers = 0;
    bool _isTester = false;
    bool _isDisposed = false;
    // The current player takes its level from the server once per load.
    bool _needOnceChangeLevelFromServer = true;
    // Ends with the player, so no beat reaches a dropped player.
    engine::CompositeDisposable _onlineTimer;
    engine::Disposable _updatedUserSubscription;
    engine::Disposable _reloadListener;
    std::ptrdiff_t _heapKept = 0;
};
