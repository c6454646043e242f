#pragma once
// The game commands of "api.php", by their "action". Adding a command is one
// line in the table of the constructor and one member that answers it.

#include "tools/devserver/AcademyRules.h"
#include "tools/devserver/AccountLinks.h"
#include "tools/devserver/AchievementRules.h"
#include "tools/devserver/AdvertPartnerRules.h"
#include "tools/devserver/BalloonRules.h"
#include "tools/devserver/BankPackRules.h"
#include "tools/devserver/BeagleRules.h"
#include "tools/devserver/BoardSkinOfferRules.h"
#include "tools/devserver/BomberOfferRules.h"
#include "tools/devserver/GiftOfferRules.h"
#include "tools/devserver/GiftRules.h"
#include "tools/devserver/InviteFriendsRules.h"
#include "tools/devserver/OnlineBonusRules.h"
#include "tools/devserver/FlowerEventRules.h"
#include "tools/devserver/FlowerWeekRules.h"
#include "tools/devserver/BuffRules.h"
#include "tools/devserver/CarOrderRules.h"
#include "tools/devserver/CharacterOrderRules.h"
#include "tools/devserver/CollectorRules.h"
#include "tools/devserver/CommunityRules.h"
#include "tools/devserver/DeliveryRules.h"
#include "tools/devserver/EnergyContractRules.h"
#include "tools/devserver/EstateRules.h"
#include "tools/devserver/ExpansionRules.h"
#include "tools/devserver/LotteryRules.h"
#include "tools/devserver/ExpeditionRules.h"
#include "tools/devserver/FairRules.h"
#include "tools/devserver/PushHub.h"
#include "tools/devserver/FarmerPassRules.h"
#include "tools/devserver/ItemBuyRules.h"
#include "tools/devserver/ItemExchangeRules.h"
#include "tools/devserver/PackOfferRules.h"
#include "tools/devserver/TapjoyRules.h"
#include "tools/devserver/ShopUnlockRules.h"
#include "tools/devserver/SlotsOfferRules.h"
#include "tools/devserver/StorageOfferRules.h"
#include "tools/devserver/TutorRewardRules.h"
#include "tools/devserver/DecorOfferRules.h"
#include "tools/devserver/DecorRewardRules.h"
#include "tools/devserver/PartyRules.h"
#include "tools/devserver/PartyForestRules.h"
#include "tools/devserver/PartySubmarineRules.h"
#include "tools/devserver/PartySubmarineStoreRules.h"
#include "tools/devserver/PartyRoomRules.h"
#include "tools/devserver/PartyTaskRules.h"
#include "tools/devserver/BeautySaloonRules.h"
#include "tools/devserver/StoryDecorRules.h"
#include "tools/devserver/EstateOrderRules.h"
#include "tools/devserver/Estate2Rules.h"
#include "tools/devserver/ForestFieldRules.h"
#include "tools/devserver/ForestRules.h"
#include "tools/devserver/MiniGameRewardRules.h"
#include "tools/devserver/GrillBarRules.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/EstateLevelRules.h"
#include "tools/devserver/LevelRules.h"
#include "tools/devserver/MapRules.h"
#include "tools/devserver/MarathonRules.h"
#include "tools/devserver/MuseumRules.h"
#include "tools/devserver/MarketRules.h"
#include "tools/devserver/NeighbourRules.h"
#include "tools/devserver/FriendRewardRules.h"
#include "tools/devserver/FriendRules.h"
#include "tools/devserver/FriendTrainRules.h"
#include "tools/devserver/NotificationRules.h"
#include "tools/devserver/UserNameRules.h"
#include "tools/devserver/PlayerStore.h"
#include "tools/devserver/ProductionRules.h"
#include "tools/devserver/PvpContestRules.h"
#include "tools/devserver/QuestRules.h"
#include "tools/devserver/RaceAnimalRules.h"
#include "tools/devserver/RaceRules.h"
#include "tools/devserver/RatingRules.h"
#include "tools/devserver/RewardBoxRules.h"
#include "tools/devserver/StarRules.h"
#include "tools/devserver/TeletypeRules.h"
#include "tools/devserver/MoneyBoxRules.h"
#include "tools/devserver/TimedPositionsRules.h"
#include "tools/devserver/OfferPassRules.h"
#include "tools/devserver/PurchaseRewardRules.h"
#include "tools/devserver/TntOfferRules.h"
#include "tools/devserver/StoryProductionRules.h"
#include "tools/devserver/StoryObjectRules.h"
#include "tools/devserver/MiniGameRules.h"
#include "tools/devserver/SubmarineFuelRules.h"
#include "tools/devserver/SubmarineRules.h"
#include "tools/devserver/StoryOfferRules.h"
#include "tools/devserver/TrainOrderRules.h"
#include "tools/devserver/WishRules.h"
#include "tools/devserver/StoryQuestRules.h"
#include "tools/devserver/StoryRules.h"
#include "tools/devserver/SampleData.h"
#include "tools/devserver/ServerAddresses.h"
#include "tools/devserver/ServerOverrides.h"
#include "tools/devserver/TutorSettings.h"
#include "tools/devserver/WishDecorRules.h"
#include "tools/devserver/TutorRules.h"
#include "tools/devserver/SawmillRules.h"
#include "tools/devserver/PaymentRules.h"
#include "tools/devserver/NewspaperRules.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

struct CommandCall {
    Player* Caller = nullptr; // set for every command that needs a player
    const Json& Request;
    bool StartedSession = false; // the command gave the player a new session key
};

class ApiCommands {
public:
    using Handler = std::function<std::vector<Json>(CommandCall&)>;

    struct Command {
        bool NeedsPlayer = true;
        Handler Run;
    };

    ApiCommands(const SampleData& data, PlayerStore& players, const ServerAddresses& addresses,
        const ServerOverrides& overrides, const TutorSettings& tutorSettings, AccountLinks& accountLinks);

    const Command* Find(std::string_view action) const;
    // Where the rules that push (the fair room's changes) publish.
    void SetPushHub(PushHub& hub);

private:
    // Two rules under one name would leave one of them silently unused: that throws std::logic_error.
    void AddUnique(std::initializer_list<std::pair<const std::string, Command>> commands);
    std::vector<Json> Server(CommandCall& call) const;
    std::vector<Json> Info(CommandCall& call);
    void AddSupportDesk(const Player& player, Json& answer) const;
    std::vector<Json> GetFiles(CommandCall& call) const;
    std::vector<Json> SaveSettings(CommandCall& call);
    static std::vector<Json> Acknowledge(CommandCall& call);
    // A behaviour log; a main-tutorial log may raise the player's step, which is then saved.
    std::vector<Json> BehaviourLog(CommandCall& call);
    // "objadd"; a building of the tutorial's chicken-house and mill scenes stands built at once.
    std::vector<Json> TutorBuild(CommandCall& call);
    // A production slot command, which may complete the tutorial scene its log announced.
    std::vector<Json> SlotCommand(CommandCall& call, Json (ProductionRules::*rule)(Json&, const Json&) const);
    // A stored player's record, else this server's copy of a sample neighbour's; none for an unknown uid.
    Json* OtherPlayerRecord(std::string_view uid);
    // A sample neighbour's record as this session has changed it; none for an unknown uid.
    Json* SampleNeighbour(std::string_view uid);
    // The account deletion ("unlink"): refused without a confirmation word; accepted, it ends the session.
    static std::vector<Json> Unlink(CommandCall& call);
    // "changeuid": links the account the farm "old_uid" looked up to the caller; refused for another farm.
    std::vector<Json> ChangeUid(CommandCall& call);
    // "infokeyprofile": a new code that carries the caller's farm to another device, in the player's "pkey".
    std::vector<Json> IssueMobileCode(CommandCall& call);
    // A friend's help with a box of the train of the player "fid"; both players are saved.
    std::vector<Json> HelpFriendTrain(CommandCall& call);
    // A running train-fill buff ("buff_type" "bufftrainorders") fills one box of the train at the station.
    std::vector<Json> UseTrainFillBuff(CommandCall& call);
    static constexpr std::string_view TrainFillBuffType = "bufftrainorders";
    // One command that changes the player record through its rule; when it is accepted the
    // player's level follows their experience and the player is saved.
    std::vector<Json> RecordCommand(CommandCall& call, const std::function<Json(Json&, const Json&)>& rule);
    // A friend's help with the wishes of the player "fid", stored or a sample neighbour (kept for the
    // session); refused for an unknown player or oneself.
    std::vector<Json> HelpFriendTrees(CommandCall& call);
    // The map of an area of the player, or of the stored player "fuid".
    std::vector<Json> GetMap(CommandCall& call);
    template <class Rules>
    Handler RecordHandler(const Rules& rules, Json (Rules::*rule)(Json&, const Json&) const);
    // As RecordHandler; an accepted command also fills the money box of the trigger once.
    template <class Rules>
    Handler FillingHandler(const Rules& rules, Json (Rules::*rule)(Json&, const Json&) const, int trigger);
    // "contrstrt": the slot command, and a contract started in a corral fills the coin box.
    std::vector<Json> StartContract(CommandCall& call);
    // "story_object_remove": the energy it spends fills the energy box.
    std::vector<Json> RemoveStoryObject(CommandCall& call);

    Json PushServers() const;
    Json WebSocketServer() const;

    const SampleData& _data;
    // The sample neighbours as visitors changed them while the server runs (a train box filled by a friend).
    Json _neighbours;
    PlayerStore& _players;
    const ServerAddresses& _addresses;
    const ServerOverrides& _overrides;
    const TutorSettings& _tutorSettings;
    AccountLinks& _accountLinks;
    MapRules _mapRules;
    ProductionRules _productionRules;
    StarRules _starRules;
    BuffRules _buffRules;
    CarOrderRules _carOrderRules;
    DeliveryRules _deliveryRules;
    TrainOrderRules _trainOrderRules;
    CharacterOrderRules _characterOrderRules;
    ExpansionRules _expansionRules;
    LotteryRules _lotteryRules;
    AcademyRules _academyRules;
    NotificationRules _notificationRules;
    UserNameRules _userNameRules;
    RewardBoxRules _rewardBoxRules;
    FarmerPassRules _farmerPassRules;
    CollectorRules _collectorRules;
    BalloonRules _balloonRules;
    DecorRewardRules _decorRewardRules;
    BeagleRules _beagleRules;
    StoryProductionRules _storyProductionRules;
    EnergyContractRules _energyContractRules;
    StoryObjectRules _storyObjectRules;
    WishRules _wishRules;
    WishDecorRules _wishDecorRules;
    StoryQuestRules _storyQuestRules;
    StoryQuestRules _estateQuestRules;
    AchievementRules _achievementRules;
    QuestRules _questRules;
    MuseumRules _museumRules;
    ExpeditionRules _expeditionRules;
    EstateRules _estateRules;
    MarketRules _marketRules;
    TeletypeRules _teletypeRules;
    GrillBarRules _grillBarRules;
    EstateOrderRules _estateOrderRules;
    Estate2Rules _estate2Rules;
    BankPackRules _bankPackRules;
    FairRules _fairRules;
    PvpContestRules _pvpContestRules;
    RaceRules _raceRules;
    RaceAnimalRules _raceAnimalRules;
    RatingRules _ratingRules;
    StoryRules _storyRules;
    BomberOfferRules _bomberOfferRules;
    GiftOfferRules _giftOfferRules;
    GiftRules _giftRules;
    PackOfferRules _packOfferRules;
    OnlineBonusRules _onlineBonusRules;
    FlowerEventRules _flowerEventRules;
    FlowerWeekRules _flowerWeekRules;
    SlotsOfferRules _slotsOfferRules;
    TutorRewardRules _tutorRewardRules;
    DecorOfferRules _decorOfferRules;
    PartyRules _partyRules;
    PartySubmarineRules _partySubmarineRules;
    PartySubmarineStoreRules _partySubmarineStoreRules;
    PartyTaskRules _partyTaskRules;
    BeautySaloonRules _beautySaloonRules;
    PartyRoomRules _partyRoomRules;
    PartyForestRules _partyForestRules;
    InviteFriendsRules _inviteFriendsRules;
    TntOfferRules _tntOfferRules;
    TimedPositionsRules _timedPositionsRules;
    PurchaseRewardRules _purchaseRewardRules;
    OfferPassRules _offerPassRules;
    MoneyBoxRules _moneyBoxRules;
    StoryOfferRules _storyOfferRules;
    MiniGameRules _submarineRules{"submarine"};
    MiniGameRules _forestRules{"forest"};
    SubmarineRules _submarineEventRules;
    SubmarineFuelRules _submarineFuelRules;
    ItemBuyRules _itemBuyRules;
    ItemExchangeRules _itemExchangeRules;
    TapjoyRules _tapjoyRules;
    MarathonRules _marathonRules;
    NeighbourRules _neighbourRules;
    FriendRules _friendRules;
    FriendTrainRules _friendTrainRules;
    FriendRewardRules _friendRewardRules;
    CommunityRules _communityRules;
    ShopUnlockRules _shopUnlockRules;
    TutorRules _tutorRules;
    LevelRules _levelRules;
    EstateLevelRules _estateLevelRules;
    SawmillRules _sawmillRules;
    PaymentRules _paymentRules;
    StorageOfferRules _storageOfferRules;
    BoardSkinOfferRules _boardSkinOfferRules;
    StoryDecorRules _storyDecorRules;
    AdvertPartnerRules _advertPartnerRules;
    ForestFieldRules _forestFieldRules;
    MiniGameRewardRules _forestRewardRules;
    ForestRules _forestKeyRules;
    NewspaperRules _newspaperRules;
    std::map<std::string, Command, std::less<>> _commands;
};

} // namespace devserver
