/*
 * Builds a player's model and keeps it in step with the server. Init creates the sub-models, many
 * of them for the signed-in player alone, and Listen subscribes to the updater, so that user
 * records reach Update, which takes those with this player's uid and hands their sections on in a
 * fixed order. Global data, drops and level rises come in through methods of their own. OnLoad and
 * OnUndload start and stop the online beat. Free releases the sub-models once, unless the player
 * is still needed as the current or a cached one.
 */
#include "User/UserData.h"

#include "BuildSettings/GameConsts.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapBase.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Session/OnlineOperation.h"
#include "Network/Queries/ServerObjects/Drop/ServerDrop.h"
#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/Support/ServerSupport.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Platform/Mobile/WatchDog/WatchDogController.h"
#include "PreloaderScreen.h"
#include "Static/Bank/UserBank.h"
#include "Static/Areas/Areas.h"
#include "Static/Contracts/Contracts.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "User/AllUsers.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/ActionsByRules/UserActionsByRules.h"
#include "UI/DropController.h"
#include "UI/Screens/LevelUp/LevelUpScreen.h"
#include "User/Ad/UserAds.h"
#include "Platform/Mobile/Advertising/IronSourceAdvertising.h"
#include "Platform/Mobile/Advertising/IronSourceServerSegment.h"
#include "Platform/Mobile/Tapjoy/TapjoyController.h"
#include "Platform/Mobile/Tapjoy/TapjoySettings.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/Offers/UserOffers.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/AnimalCollectors/UserHedgehogs.h"
#include "User/AnimalCollectors/UserSquirrels.h"
#include "User/Academy/UserAcademy.h"
#include "User/Achievements/UserAchievements.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Airship/UserAirship.h"
#include "User/Buffs/UserBuffs.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/Delivery/UserDelivery.h"
#include "User/DropBox/UserDropBox.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/Cheat/UserCheat.h"
#include "User/DynamicStatic.h"
#include "User/Estate/UserEstate.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Friends/UserAlarms.h"
#include "User/Friends/UserFriends.h"
#include "User/GameChecks.h"
#include "User/Friends/UserFriendRewards.h"
#include "User/Gifts/UserGifts.h"
#include "User/GrillBar/UserGrillBar.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/Racing/EventSchedules.h"
#include "User/Map/UserMaps.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserTeletype.h"
#include "User/Marathon/UserMarathon.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/Map/UserSkins.h"
#include "User/MapStore/UserMapStore.h"
#include "User/MobileCode/UserMobileCode.h"
#include "User/Museum/UserMuseum.h"
#include "User/Newspaper/UserNewspaper.h"
#include "User/Notifications/UserMapAlarms.h"
#include "User/Notifications/UserNotifications.h"
#include "User/PvP/UserPVP.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/Rating/UsersRating.h"
#include "User/Quests/UserQuests.h"
#include "User/Rewards/UserLottery.h"
#include "User/ServerDataUpdater.h"
#include "User/Shop/UserShop.h"
#include "User/Sockets/UserSockets.h"
#include "User/Stats/UserStats.h"
#include "User/Story/UserStories.h"
#include "User/Story/Decor/UserStoriesDecor.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/Support/UserSupport.h"
#include "User/Train/UserTrainOrders.h"
#include "User/Wishes/UserWishes.h"
#include "User/UserActions.h"
#include "User/UserCharacter.h"
#include "User/UserItems.h"
#include "User/UserRecordSections.h"
#include "User/UserSawmillStorage.h"
#include "User/UserSettings.h"
#include "User/UserStorageBookmarks.h"
#include "User/WishDecor/UserWishDecors.h"
#include "Utils/FrameRate.h"
#include "Utils/Utils.h"

#include "engine/core/HeapGrowth.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/NetworkPoller.h"

#include <stdexcept>
#include <charconv>

namespace {

constexpr float ONLINE_PERIOD = 60.0f;
constexpr int FIRST_LEVEL = 1;
constexpr std::string_view DROP_BEFORE_LOAD
    = "Trying to add drop before the game is loaded. This is unsupported. Doing this may cause desynchronization.";

// Gives null while the static data or its level list is missing, so a level may be unknown even
// when its id is known.
std::shared_ptr<GameLevel> LevelById(int id)
{
    return Game::Static != nullptr && Game::Static->GameLevels != nullptr ? Game::Static->GameLevels->Get(id) : nullptr;
}

// An absent value keeps the field, while a sent false does switch it off.
void SetWhenPresent(bool& field, const std::optional<bool>& value)
{
    if (value) {
        field = *value;
    }
}

// An empty text counts as not sent, so a record without a name keeps the stored one.
void ReplaceWhenSent(std::string& field, const std::string& value)
{
    if (!value.empty()) {
        field = value;
    }
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

UserSettings* CurrentSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// What the new level lets the player build is marked new in the shop; the
// level's list already leaves out what the shop does not sell as new.
void MarkNewEntities(const GameLevel& level)
{
    UserSettings* settings = CurrentSettings();
    if (settings == nullptr) {
        return;
    }
    UserSettings::EntityList entities;
    for (const GameLevel::AddedEntity& added : level.GetAddedEntitiesCount()) {
        entities.push_back(added.Entity);
    }
    settings->AddNewEntities(entities);
}

// The crops that the level opens are marked new for the planting panel, and the list is stored.
void MarkNewCultivations(int level)
{
    UserSettings* settings = CurrentSettings();
    if (settings == nullptr || Game::Static == nullptr || Game::Static->Contracts == nullptr) {
        return;
    }
    for (const auto& [id, contract] : *Game::Static->Contracts->All) {
        // The level must match exactly: reaching level 7 marks a contract with MinPlayerLevel 7,
        // not one with 6, which belongs to the level before.
        if (contract != nullptr && contract->MinPlayerLevel == level) {
            settings->AddNewCultivation(contract->Id);
        }
    }
    // Called once after the loop, when the whole list is complete.
    settings->UpdateNewCultivations();
}

// The server's and the client's counts of each storage, to trace storages drifting apart.
void LogStorageCounts(const ServerUserInfo& info, const UserItems* items)
{
    const ::Settings* settings = Game::Settings();
    if (settings == nullptr || !settings->NEED_LOG_STORAGE || items == nullptr) {
        return;
    }
    // The callback supplies the client's side of the comparison: the count for one storage type in
    // the farm area.
    info.WriteStorageLog(
        [items](std::string_view type) { return items->GetAreaItemsByTypeCount(std::string(type), false, Areas::FARM); });
}

} // namespace

// The signed-in player's model. The flag set here makes InitWith build the larger set of parts;
// the constructor with a uid does not set it.
UserData::UserData() : Offers(std::make_shared<UserOffers>()), _isCurrentModel(true)
{
    // A new player model starts without the farmer passes of the one before, nor
    // their tutorial's run. Done here, not when a model goes: the last one goes at
    // exit, after the passes.
    UserOfferFarmerPass::ForgetPlayersPasses();
    TutorFarmerPass::ForgetPlayersTutorial();
    // Made in the constructor because Uid() reads it, and Init already needs the uid for the maps.
    RegisterData = std::make_shared<UserRegisterData>(this);
    RegisterData->InitCurrent();
}

UserData::UserData(std::string uid) : Offers(std::make_shared<UserOffers>())
{
    RegisterData = std::make_shared<UserRegisterData>(this, std::move(uid));
}

UserData::~UserData()
{
    // Both subscriptions call back into this object, so both must end here. Free ends the first
    // one but leaves the reload listener in place.
    _updatedUserSubscription.Dispose();
    _reloadListener.Dispose();
}

std::string UserData::Uid() const
{
    // A missing uid reads as an empty text, which CanInvited refuses.
    return RegisterData != nullptr ? RegisterData->Uid.value_or("") : std::string();
}

// Compares uids, not objects, so a second model with the same uid counts as current too. This is a
// different question from _isCurrentModel, which is settled in the constructor and decides which
// parts are built.
bool UserData::IsCurrent() const { return Game::User != nullptr && Uid() == Game::User->Uid(); }

bool UserData::IsFake() const
{
    const std::string uid = Uid();
    long long number = 0;
    const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), number);
    // Fake players have a negative number as uid, and the whole text must be that number. "-15" is
    // fake; "15" is not negative, "-15a" leaves a letter unread, and an empty text gives a parse
    // error, so none of these three is. A number too large for long long is an error as well and
    // counts as not fake.
    return error == std::errc() && end == uid.data() + uid.size() && number < 0;
}

std::string UserData::FirstName() const { return IsFakeFriend() ? Game::Localize("neighbor_fn") : _firstName; }

std::string UserData::Name() const
{
    std::string first = FirstName();
    return first.empty() ? LastName : first;
}

std::string UserData::FullName() const
{
    std::string first = FirstName();
    return LastName.empty() ? first : first + " " + LastName;
}

// Tests the stored name rather than FirstName(), which would give a fake friend's localized name.
// For uid 15 the default name is the prefix followed directly by 15.
bool UserData::IsDefaultName() const { return _firstName.empty() || _firstName == std::string(DEFAULT_NAME_PREFIX) + Uid(); }

std::shared_ptr<GameLevel> UserData::NextLevel() const { return Level != nullptr ? LevelById(Level->Id + 1) : nullptr; }

bool UserData::CanVisit() const
{
    // The player whose map is open now cannot be visited again.
    if (MapBase* map = Game::Map(); map != nullptr && map->UserMap().OwnerUid() == Uid()) {
        return false;
    }
    const ::Settings* settings = Game::Settings();
    // A real player can be visited; a fake one needs the setting, and missing settings count as a
    // refusal.
    return !IsFake() || (settings != nullptr && settings->CAN_VISIT_FAKE);
}

bool UserData::CanGoToZoo() const
{
    const GameChecks* checks = Game::Checks.get();
    if (checks == nullptr) {
        return false;
    }
    // The zoo has separate rules for the player's own and for a friend's, so the check depends on
    // whose model this is.
    return IsCurrent() ? checks->IsZooAvailable() : checks->IsZooAvailableFriend(*this);
}

bool UserData::CanGoToEstate() const
{
    return Game::Checks != nullptr && Game::Checks->IsEstateAvailableFriend(*this);
}

bool UserData::CanSubscribe() const
{
    const UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr;
    // CanSubscribe and CanUnsubscribe differ in the neighbour test alone. Both are false for the
    // signed-in player, for a fake friend and before the friends list exists, so a false from one
    // does not mean a true from the other.
    return !IsCurrent() && !IsFakeFriend() && friends != nullptr && friends->GetNeighbourByUid(Uid()) == nullptr;
}

bool UserData::CanUnsubscribe() const
{
    const UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr;
    return !IsCurrent() && !IsFakeFriend() && friends != nullptr && friends->GetNeighbourByUid(Uid()) != nullptr;
}

bool UserData::CanInvited() const
{
    const UserCommunities* mine = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    // The inviting community is the signed-in player's, whereas Communities, Level and Chat below
    // belong to the player who would be invited.
    const std::shared_ptr<UserCommunity> community = mine != nullptr ? mine->Community() : nullptr;
    if (community == nullptr || IsCurrent() || IsFakeFriend()) {
        return false;
    }
    // An unknown level counts as 0, so such a player fails a community with a minimum level of 1
    // or more.
    const int level = Level != nullptr ? Level->Id : 0;
    if (level < community->MinLevel || (Communities != nullptr && Communities->Community() != nullptr)) {
        return false;
    }
    // An invitation from the same community is already waiting in this player's chat; one from
    // another community does not stand in the way.
    if (Chat != nullptr && Chat->GetInviteByCommunityId(community->Id) != nullptr) {
        return false;
    }
    return !Uid().empty();
}

// With a poller the signed-in player gets sockets and a support model working over its HTTP
// client. Without one, Sockets stays unset and Support is built without a client.
void UserData::Init(engine::NetworkPoller& poller) { InitWith(&poller); }

void UserData::Init() { InitWith(nullptr); }

void UserData::InitWith(engine::NetworkPoller* poller)
{
    if (!_isCurrentModel) {
        // Another player stands at the first level until a record brings the real one. The
        // signed-in player's level is left alone here, and ApplyLevel takes the first one sent.
        Level = LevelById(FIRST_LEVEL);
    }
    Achievements = std::make_shared<UserAchievements>(*this);
    Alarms = std::make_shared<UserAlarms>(*this);
    Character = std::make_shared<UserCharacter>(this);
    Wishes = std::make_shared<UserWishes>(*this);
    TrainOrders = std::make_shared<UserTrainOrders>(*this);
    UserEstate = std::make_shared<::UserEstate>(*this);
    Bees = std::make_shared<UserBees>(*this);
    Hedgehogs = std::make_shared<UserHedgehogs>(*this);
    Squirrels = std::make_shared<UserSquirrels>(*this);
    Dogs = std::make_shared<UserAnimalCollector>(*this);
    DynamicStatic = std::make_shared<::DynamicStatic>();
    UserStories = std::make_shared<::UserStories>(this);
    EntitiesStars = std::make_shared<UserEntitiesStars>();
    Expedition = std::make_shared<UserExpedition>();
    GrillBar = std::make_shared<UserGrillBar>();
    FriendRewards = std::make_shared<UserFriendRewards>();
    Communities = std::make_shared<UserCommunities>(this, _isCurrentModel);
    // The same chat object that Communities made, under a second name, so this line must follow
    // the creation of Communities.
    Chat = Communities->Chat;
    if (_isCurrentModel) {
        InitCurrentOnly(poller);
    }
    // The map switches reach a player's maps before any "maps" section made them.
    Maps = std::make_shared<UserMaps>(Uid(), _isCurrentModel);
    // Free does nothing while this flag is set, so clearing it lets a model that was freed and set
    // up again be released once more.
    _isDisposed = false;
    // Comes last, so that no record is delivered before the sub-models are there to take it.
    Listen();
}

// Another player's model does not get these parts, and their pointers stay null. This is why the
// methods shared by both kinds of player test a part before using it.
void UserData::InitCurrentOnly(engine::NetworkPoller* poller)
{
    if (poller != nullptr) {
        Sockets = std::make_shared<UserSockets>(*poller);
    }
    Items = std::make_shared<UserItems>(*this);
    Store = std::make_shared<UserMapStore>();
    Ads = std::make_shared<UserAds>();
    Buffs = std::make_shared<UserBuffs>();
    Market = std::make_shared<UserMarket>(*this);
    Delivery = std::make_shared<UserDelivery>(*this);
    Teletype = std::make_shared<UserTeletype>();
    DropBox = std::make_shared<UserDropBox>();
    Friends = std::make_shared<UserFriends>();
    Settings = std::make_shared<UserSettings>();
    Support = poller != nullptr
        ? std::make_shared<UserSupport>(UserSupport::Over(poller->HttpClient()), UserSupport::PostOver(poller->HttpClient()))
        : std::make_shared<UserSupport>();
    Newspaper = std::make_shared<UserNewspaper>();
    Stats = std::make_shared<UserStats>();
    GlobalRacing = std::make_shared<UserGlobalRacing>();
    RacingSchedules = std::make_shared<EventSchedules>();
    GlobalMiniGames::Init();
    Lottery = std::make_shared<UserLottery>();
    Quests = std::make_shared<UserQuests>();
    // Takes the drop box made above, so it must not move ahead of it.
    Rating = std::make_shared<UsersRating>(DropBox);
    Notifications = std::make_shared<UserNotifications>();
    Actions = std::make_shared<UserActions>();
    EstateOrders = std::make_shared<UserEstateOrders>();
    UserGifts = std::make_shared<::UserGifts>();
    MobileCode = std::make_shared<UserMobileCode>();
    Bank = std::make_shared<UserBank>();
    CarOrders = std::make_shared<UserCarOrders>();
    PersOrders = std::make_shared<UserPersOrders>();
    Shop = std::make_shared<UserShop>();
    Skins = std::make_shared<UserSkins>(*this);
    Airship = std::make_shared<UserAirship>(*this);
    Animals = std::make_shared<UserRacingAnimals>();
    PVP = std::make_shared<UserPVP>(this);
    StorageBookmarks = std::make_shared<::UserStorageBookmarks>();
    WishDecors = std::make_shared<UserWishDecors>();
    UserMapAlarms = std::make_shared<::UserMapAlarms>(*this);
    UserSawmillStorage = std::make_shared<::UserSawmillStorage>(*this);
    UserEstate2Data = std::make_shared<::UserEstate2Data>();
    ActionsByRules = std::make_shared<UserActionsByRules>();
    // The server's rules switch the player's ordinary offers on.
    ActionsByRules->Offers = Offers;
    GroupsOffers = std::make_shared<UserGroupsOffers>();
    // The tree is read once, here: without static data at this moment the academy starts with a
    // null tree.
    Academy = std::make_shared<UserAcademy>(Game::Static != nullptr ? Game::Static->AcademyTreeData : nullptr);
    UserMuseum = std::make_shared<::UserMuseum>();
    Cheat = std::make_shared<UserCheat>();
    BankPacks = std::make_shared<UserBankPacks>();
    Marathon = std::make_shared<UserMarathon>();
    Marathon2 = std::make_shared<UserMarathon2>();
    StoryEnergy = std::make_shared<UserStoryEnergy>(this);
    UserStoriesDecor = std::make_shared<::UserStoriesDecor>();
}

void UserData::Listen()
{
    if (Game::ServerDataUpdater != nullptr) {
        // An earlier subscription goes first, or a second Listen would apply the same record
        // twice.
        _updatedUserSubscription.Dispose();
        // One player's sections can free another player (a market slot's last hold)
        // while the same answer is handed round: a freed player is skipped.
        std::weak_ptr<UserData> self = weak_from_this();
        // A weak pointer is also expired when no shared pointer ever held this object. Remembering
        // the state at subscription tells the two cases apart: a model held by a shared pointer is
        // skipped once freed, while one without such an owner still gets its records.
        const bool owned = !self.expired();
        _updatedUserSubscription =
            Game::ServerDataUpdater->UpdatedUser.Subscribe([this, self, owned](const ServerUser& record) {
                if (!owned || !self.expired()) {
                    Update(record);
                }
            });
    }
    if (EventController::Instance() == nullptr) {
        return;
    }
    // The reload event passes true, so the signed-in player is released as well, which a plain
    // Free(false) would refuse.
    EventController::AddListenerOnce(ReloadListener([this](const GameEvents::DeleteDataOnGameReload&) { Free(true); }));
    _reloadListener = engine::Disposable([this] {
        // The event controller may be gone by the time this player is, so it is looked up again
        // instead of being captured.
        if (EventController::Instance() != nullptr) {
            // The empty callback merely fills the delegate. Function objects cannot be compared
            // with one another, so the owner pointer that ReloadListener puts in is what the two
            // delegates have in common.
            EventController::RemoveListener(ReloadListener([](const GameEvents::DeleteDataOnGameReload&) {}));
        }
    });
}

EventController::EventDelegate<GameEvents::DeleteDataOnGameReload> UserData::ReloadListener(
    std::function<void(const GameEvents::DeleteDataOnGameReload&)> callback) const
{
    return {this, std::move(callback)};
}

// The running total can be zero or below, and casting a negative number to an unsigned size would
// give a huge one: -200 is reported as 0, 4096 as 4096.
std::size_t UserData::MemoryFootprint() const { return _heapKept > 0 ? static_cast<std::size_t>(_heapKept) : 0; }

// The order matters. Shop and identity come before the general sections, the market and channels
// after them, and the parts for the signed-in player later still. Updated fires at the end, so its
// subscribers see the finished model and not a half-applied record.
void UserData::Update(const ServerUser& record)
{
    // The updater announces records to the listening players alike, so the uid decides whose
    // record this is. Past this test Info is known to be present, and the helpers below read it
    // without asking again.
    if (!record.Info || record.Info->Uid != Uid()) {
        return;
    }
    // A section can drop the last hold on this player (a market slot naming it), so it lives to the end.
    const std::shared_ptr<UserData> keepAlive = weak_from_this().lock();
    // A named local, so that it lasts until the method returns and spans the sections applied
    // below.
    engine::HeapGrowth growth(_heapKept);
    const ServerUserInfo& info = *record.Info;
    ApplyShop(record);
    ApplyIdentity(info);
    UserRecordSections::Apply(*this, record);
    ApplyLaterSwitches(info);
    UserRecordSections::ApplyMarket(*this, record);
    UserRecordSections::ApplyChannels(*this, record);
    if (IsCurrent()) {
        ApplyCurrentOnly(record);
    }
    if (TutorController* tutor = IsCurrent() ? Game::Tutor() : nullptr) {
        // Follows the sections, so the tutorial is refreshed against the state this record has
        // just set.
        tutor->Refresh(&info);
    }
    ApplyStoreProducts(record);
    UserRecordSections::ApplyCheat(*this, record);
    Updated.Invoke();
}

void UserData::ApplyShop(const ServerUser& record)
{
    if (Shop != nullptr) {
        // A missing section is passed on as null instead of skipping the call. The partial update
        // comes second, so it works on the shop the full one left behind.
        Shop->Update(record.Shop ? &*record.Shop : nullptr);
        Shop->UpdatePartially(record.UpgradeShop ? &*record.UpgradeShop : nullptr);
    }
}

void UserData::ApplyStoreProducts(const ServerUser& record)
{
    // Gathers the reasons to ask the store again, so that one record causes at most one product
    // refresh, even when the prefix and both position lists changed.
    bool changed = false;
    const std::optional<std::string>& prefix = record.Info->InAppPrefix;
    // The same prefix sent again is no change and causes no refresh.
    if (prefix && Game::Consts != nullptr && *prefix != Game::Consts->IAP_Prefix) {
        Game::Consts->IAP_Prefix = *prefix;
        changed = true;
    }
    if (Bank != nullptr) {
        // Both always run: each registers its own positions.
        const bool newPositions = Bank->UpdateMobilePositionsToInit(record.BankPos ? &*record.BankPos : nullptr);
        const bool realPositions = Bank->UpdateRealPos(record.RealBankPos ? &*record.RealBankPos : nullptr);
        changed = changed || newPositions || realPositions;
    }
    if (changed && Game::Mobile != nullptr && Game::Mobile->Purchases != nullptr) {
        Game::Mobile->Purchases->RefreshProducts().Done();
    }
}

void UserData::ApplyIdentity(const ServerUserInfo& info)
{
    const ::Settings* settings = Game::Settings();
    if (settings != nullptr && settings->NEED_LOG_NAME && IsCurrent()) {
        engine::Log::Write(engine::LogLevel::Debug,
            "Got data for user " + Quoted(info.Uid) + " " + Quoted(info.FirstName) + " " + Quoted(info.LastName));
    }
    ApplyLevel(info);
    // Taken from each record as it stands, unlike most fields around it, which keep their value
    // when nothing is sent.
    WasRegisterFromServer = info.Register;
    if (info.NeedSendDLMLogs) {
        // The server sends a number: 1 turns the logs on, 0 turns them off, and an absent field
        // keeps the present choice.
        IsNeedSendDLMLogs = *info.NeedSendDLMLogs > 0;
    }
    ReplaceWhenSent(_firstName, info.FirstName);
    ReplaceWhenSent(LastName, info.LastName);
    ReplaceWhenSent(AvatarURL, info.AvatarURL);
    // Falling back to the field's own value keeps it when the record has none.
    LastWasOnline = info.LastWasOnline.value_or(LastWasOnline);
    Group = info.Group.value_or(Group);
    ReplaceWhenSent(PvpPrefix, info.PvpPrefix);
    _workers = info.Workers.value_or(_workers);
    if (Character != nullptr) {
        Character->Update(info);
    }
    ApplyInfoSwitches(info);
}

void UserData::ApplyLevel(const ServerUserInfo& info)
{
    // The client raises the signed-in player's level itself in OnLevelUp, so the server's number
    // is taken when none is known yet or once after OnUndload has set the flag. With the flag used
    // up, a player at level 12 stays there when a record says 11. For another player the sent
    // level is taken each time.
    if (!info.Level || !(_needOnceChangeLevelFromServer || Level == nullptr || !IsCurrent())) {
        return;
    }
    Level = LevelById(*info.Level);
    _needOnceChangeLevelFromServer = false;
}

void UserData::ApplyInfoSwitches(const ServerUserInfo& info)
{
    SetWhenPresent(NeedMeta1, info.NeedMeta1);
    SetWhenPresent(NeedShowArrowsLeftOffers, info.NeedShowArrowsLeftOffers);
    SetWhenPresent(IsEstate2Enabled, info.IsEstate2Enabled);
    SetWhenPresent(FakeHelicopter, info.FakeHelicopter);
    SetWhenPresent(NewPersPanels, info.NewPersPanels);
    SetWhenPresent(IsTestAd, info.IsTestAd);
    if (info.TimeScale) {
        // The scale belongs to the engine, not to this player, so it affects whatever runs on
        // engine time.
        engine::Time::SetTimeScale(*info.TimeScale);
    }
    if (info.Wishes && Wishes != nullptr) {
        Wishes->Update(&*info.Wishes);
    }
}

// The linking code ("pkey") comes after every section built so far.
void UserData::ApplyLaterSwitches(const ServerUserInfo& info)
{
    SetWhenPresent(Meta2Enabled, info.Meta2Enabled);
    SetWhenPresent(NeedLogItemsChanged, info.NeedLogItemsChanged);
    // A request and not a stored switch: the last logs go out for each record that carries a true.
    if (info.NeedLogs.value_or(false) && Game::GameLogger != nullptr) {
        Game::GameLogger->SendLastLogs();
    }
    SetWhenPresent(FirebaseEnabled, info.FirebaseEnabled);
    SetWhenPresent(NoContentLogEnabled, info.NoContentLogEnabled);
    SetWhenPresent(NoLocalizeLogEnabled, info.NoLocalizeLogEnabled);
    SetWhenPresent(EnergyLogsNextFrame, info.EnergyLogNextFrame);
    SetWhenPresent(IslandOptimization, info.IslandOptimization);
    StartWatchDog(info.UseWatchDog);
    if (info.NeedLogFPS.value_or(false)) {
        StartFrameRateLog();
    }
    // Works in one direction: a true turns fast loading on, and a sent false does not turn it off.
    if (info.FastLoad.value_or(false)) {
        AssetsManager::SetFAST_LOAD(true);
    }
}

// Once per run: a watchdog that runs keeps running.
void UserData::StartWatchDog(std::optional<int> timeoutInterval)
{
    ::WatchDogController* controller = Game::WatchDogController();
    if (timeoutInterval && controller != nullptr && controller->WatchDog.Get() == nullptr) {
        controller->InitWatchDog(*timeoutInterval);
    }
}

// One reporter however often the server asks: a second would send every rate twice.
void UserData::StartFrameRateLog()
{
    Game* game = Game::Instance();
    if (game != nullptr && game->GetGameObject().GetComponent<FrameRate>() == nullptr) {
        game->GetGameObject().AddComponent<FrameRate>();
    }
}

// Update calls this for the signed-in player after testing Info, and the code relies on it: Info
// is read without a check, and several of the values go into settings shared by the whole game.
void UserData::ApplyCurrentOnly(const ServerUser& record)
{
    if (record.Tester) {
        SetTester(*record.Tester);
    }
    if (Ads != nullptr) {
        Ads->UpdateSettings(record.AdvertisingPartners ? &*record.AdvertisingPartners : nullptr);
        if (record.AdvertisingLevel) {
            Ads->AdvertisingLevel = *record.AdvertisingLevel;
        }
    }
    if (UserMapAlarms != nullptr) {
        UserMapAlarms->Update(record.Alarms ? &*record.Alarms : nullptr);
    }
    SetWhenPresent(IsInterstitialDisabled, record.Info->StopInterstitial);
    if (Settings != nullptr) {
        Settings->UpdateSnLinks(record.SettingsSnGroupLinks);
    }
    if (PreloaderScreen* preloader = Game::Preloader()) {
        preloader->AtlasController.SetAtlas(record.Info->PreloaderAtlas);
    }
    if (record.SubmarineTestLevel) {
        GlobalMiniGames::SetSubmarineTestLevel(*record.SubmarineTestLevel);
    }
    UpdatePartnerSettings(record);
    if (record.Info->MatrixVisible) {
        IsoObjectContainer::MatrixVisible = *record.Info->MatrixVisible;
    }
    // Runs after the record's sections have been applied, so the client's counts are those with
    // this record taken in.
    LogStorageCounts(*record.Info, Items.get());
}

void UserData::UpdatePartnerSettings(const ServerUser& record) const
{
    // Compares the object itself, where IsCurrent compares uids. The advertising settings below
    // are shared by the whole game, so just the model held by Game::User may change them.
    if (this != Game::User.get()) {
        return;
    }
    // A null section was not sent, and the partner keeps its earlier settings.
    if (!record.TapjoySettings.is_null()) {
        TapjoyController::Instance().Update(engine::json::FromJson<TapjoySettings>(record.TapjoySettings));
    }
    if (!record.IronSourceSegment.is_null()) {
        IronSourceAdvertising::UpdateSegment(engine::json::FromJson<IronSourceServerSegment>(record.IronSourceSegment));
    }
}

namespace {

// The global "cmmnt" and "reces": the player's community first, as the race
// reads the community's racing id.
void UpdateGlobalRacing(UserData& user, const ServerGlobalData& global)
{
    if (user.Communities != nullptr) {
        user.Communities->UpdateSearch(global.CommunitiesBySearch ? &*global.CommunitiesBySearch : nullptr);
        // A community record that cannot be applied is logged and left out. Without the catch the
        // exception would leave UpdateGlobal, and the races and both global events would be
        // missed.
        try {
            user.Communities->Update(global.Community ? &*global.Community : nullptr);
        } catch (const std::invalid_argument& error) {
            GameLogger::error(std::string("[UserCommunities] community record not applied: ") + error.what());
        }
    }
    if (user.GlobalRacing != nullptr) {
        // The community's active tasks travel inside the community section, so they are null when
        // either of the two is absent; the races are still updated.
        const ServerCommunityActiveTasks* tasks
            = global.Community && global.Community->ActiveTasks ? &*global.Community->ActiveTasks : nullptr;
        user.GlobalRacing->Update(global.Races ? &*global.Races : nullptr, tasks);
    }
}

} // namespace

void UserData::UpdateGlobal(const ServerGlobalData* global)
{
    if (global == nullptr) {
        return;
    }
    if (Lottery != nullptr) {
        Lottery->UpdateGlobal(global->Jeckpot ? &*global->Jeckpot : nullptr);
    }
    if (Newspaper != nullptr) {
        Newspaper->Update(global->Newspaper ? &*global->Newspaper : nullptr);
    }
    if (Airship != nullptr) {
        Airship->Update(global->AirshipOfferGlobal ? &*global->AirshipOfferGlobal : nullptr, nullptr);
    }
    // The pointer's type picks the overload, and an absent section still reaches it as null.
    GlobalMiniGames::Update(global->Submarine ? &*global->Submarine : nullptr);
    GlobalMiniGames::Update(global->Forest ? &*global->Forest : nullptr);
    GlobalMiniGames::Update(global->ServerParty ? &*global->ServerParty : nullptr);
    // Called only for a sent offer, unlike the parts above, which also get a null.
    if (PVP != nullptr && global->PvPLocalOffer) {
        PVP->Update(nullptr, &*global->PvPLocalOffer, nullptr);
    }
    UpdateGlobalRacing(*this, *global);
    // Without a room in the record subscribers get an empty SaRoom, so the event fires for each
    // global record.
    OnGlobalSaRoomUpdate.Invoke(global->SaRoom.value_or(SaRoom{}));
    GlobalUpdated.Invoke();
}

void UserData::UpdateSupport(const ServerSupport* support)
{
    if (support != nullptr && Support != nullptr) {
        Support->Update(*support);
    }
}

void UserData::OnDrop(const std::vector<ServerDrop>* drops)
{
    if (drops == nullptr) {
        return;
    }
    // Before loading has finished the drop is thrown away, not kept for later. The error is logged
    // except while a reload waits for its last answers.
    if (!Game::IsLoaded.Value()) {
        // The last answers of a reload may still carry drops; the new load counts them anyway.
        if (!Game::WaitingForLastUpdates) {
            engine::Log::Write(engine::LogLevel::Error, DROP_BEFORE_LOAD);
        }
        return;
    }
    if (Items == nullptr) {
        return;
    }
    for (const ServerDrop& drop : *drops) {
        // An ordinary drop is added. One that is only for show is not, unless NeedAddToUserItems
        // is set too; a drop without items is passed over.
        if (drop.Items && (!drop.OnlyForShow || drop.NeedAddToUserItems)) {
            Items->AddItems(*drop.Items);
        }
    }
}

void UserData::OnSawmillDrop(const std::vector<ItemCount>* items)
{
    // A sawmill drop that comes before the load is ignored silently, without the error that OnDrop
    // writes.
    if (items == nullptr || !Game::IsLoaded.Value() || Items == nullptr || UserSawmillStorage == nullptr) {
        return;
    }
    // The sawmill storage hears of the drop even when there is no drop controller to show it.
    UserSawmillStorage->OnSawmillNewDrop();
    // The goods set aside only show where they would go; the sawmill window hands them over.
    if (DropController* drops = DropController::Instance()) {
        for (const ItemCount& item : *items) {
            drops->DropFakeItems(item);
        }
    }
}

void UserData::OnLevelUp()
{
    std::shared_ptr<GameLevel> next = NextLevel();
    // Without a following level nothing changes and no event fires. One call moves up by a single
    // level, so going from 4 to 6 takes two.
    if (next == nullptr) {
        return;
    }
    // The screen reads the new level's objects and drop before the model moves
    // on; another player's record rising (a cached neighbour) shows nothing.
    if (IsCurrent()) {
        LevelUpScreen::Of(next);
    }
    // Kept because Level is about to change and the event reports both: a rise from 4 to 5 sends
    // the objects of level 4 and level 5.
    std::shared_ptr<GameLevel> previous = Level;
    Level = next;
    // From here on Level is the new one, and the marks, the server log and the event rely on that.
    MarkNewEntities(*Level);
    MarkNewCultivations(Level->Id);
    ServerLogs::OnLevelUp(Level->Id);
    LevelUpEvent.Invoke(previous, Level);
}

void UserData::SetTester(bool value)
{
    // Records may repeat the same value; returning here keeps the log to real changes.
    if (value == _isTester) {
        return;
    }
    _isTester = value;
    engine::Log::Write(engine::LogLevel::Info, std::string("TESTER = ") + (value ? "True" : "False"));
}

void UserData::OnLoad()
{
    // Clearing first keeps one beat running when OnLoad is called again without an unload between.
    _onlineTimer.Clear();
    // The beat captures this, which is why OnUndload, ReleaseSubModels and Dispose clear the
    // timer. It asks for the foreground check, so it stays quiet while the app is in the
    // background.
    _onlineTimer.Add(Utils::ForEachTime(ONLINE_PERIOD, [this] { SendOnline(true); }));
}

void UserData::OnUndload()
{
    _onlineTimer.Clear();
    // The next load starts from the server's data, so ApplyLevel may take the sent level once
    // more.
    _needOnceChangeLevelFromServer = true;
}

bool UserData::IsOnlineAvailable(bool checkActive) const
{
    // This error state holds the mark back whatever checkActive says.
    if (Game::IsSskError()) {
        return false;
    }
    return Game::IsLoaded.Value() && (!checkActive || Game::Active());
}

void UserData::SendOnline(bool checkActive)
{
    // An unavailable mark is dropped, not queued.
    if (!IsOnlineAvailable(checkActive) || Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // A reset of the request manager drops the mark with its batch; the next beat sends another.
    Game::Network->QueryManager->MultiRequest(std::make_shared<OnlineOperation>()).Catch([](const std::exception_ptr&) {});
}

// Releases the player's parts once. Free(false) spares the signed-in player, who goes with
// Free(true). Another player still in the AllUsers cache is spared in both cases, so the reload
// event does not release a cached neighbour here. The signed-in player is released under force
// even when cached.
void UserData::Free(bool forceCurrent)
{
    const bool current = IsCurrent();
    if (_isDisposed || (current && !forceCurrent)) {
        return;
    }
    const bool cached = Game::AllUsers != nullptr && Game::AllUsers->GetByUid(Uid()) != nullptr;
    if (cached && !(current && forceCurrent)) {
        return;
    }
    // Leaving the cache may drop the last owner of this player.
    std::shared_ptr<UserData> keepAlive = weak_from_this().lock();
    if (Game::AllUsers != nullptr) {
        Game::AllUsers->Remove(this);
    }
    // Set before the parts go, so that a Free reached again through their release returns at once.
    _isDisposed = true;
    if (current) {
        // The mini games are shared by the whole game, so another player's release must not touch
        // them.
        GlobalMiniGames::Free();
    }
    ReleaseSubModels();
    if (Communities != nullptr) {
        Communities->Dispose();
    }
    // Ends delivery of records to a released model that someone still holds.
    _updatedUserSubscription.Dispose();
}

void UserData::ReleaseSubModels()
{
    if (Maps != nullptr) {
        // Disposed before the pointer is dropped, so that another holder of the maps is left with
        // stopped ones.
        Maps->Dispose();
    }
    Maps.reset();
    // A stall's sold slots hold their buyers, who may hold this player again.
    Market.reset();
    if (Wishes != nullptr) {
        Wishes->Free();
    }
    if (Sockets != nullptr) {
        Sockets->Dispose();
        Sockets.reset();
    }
    if (Support != nullptr) {
        // Support and Buffs are stopped but kept, so their pointers stay valid after the release,
        // unlike Maps, Market and Sockets.
        Support->Dispose();
    }
    if (Buffs != nullptr) {
        Buffs->Dispose();
    }
    _onlineTimer.Clear();
}

// Stops the running parts without the tests of Free. The pointers stay, the player is not taken
// out of the cache and _isDisposed is not set, so a later Free can still do its full work.
// ActionsByRules is stopped here and not in Free.
void UserData::Dispose()
{
    _onlineTimer.Clear();
    if (Communities != nullptr) {
        Communities->Dispose();
    }
    if (Sockets != nullptr) {
        Sockets->Dispose();
    }
    if (Support != nullptr) {
        Support->Dispose();
    }
    if (ActionsByRules != nullptr) {
        ActionsByRules->Dispose();
    }
    if (Buffs != nullptr) {
        Buffs->Dispose();
    }
}
