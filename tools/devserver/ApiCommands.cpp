/*
 * Turns a client's command name into an answer of one or more JSON lines. The constructor feeds
 * catalogue files to the rule objects and fills a table of handlers, which Find looks up by name.
 * Most handlers go through RecordCommand, which runs a rule on the caller's stored record, then
 * the level rules, then saves, and skips the last two when the answer holds an "error". Help for a
 * friend and map requests look up the other player and save for themselves. Handlers point at this
 * object and its rule members, so it must stay in place, and the sample data must outlive it.
 */
#include "tools/devserver/ApiCommands.h"

#include "tools/devserver/ContentFiles.h"
#include "tools/devserver/PlayerSettings.h"
#include "tools/devserver/PushProtocol.h"
#include "tools/devserver/StoryEnergy.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace devserver {

namespace {

// The push server id announced when the settings name none; player records
// name it as the "db" of their channels.
constexpr const char* DefaultPushServerId = "dev";

// The CRC goes out in every case, the contents only when the client's CRC differs. A client that
// names the current CRC gets "crc32" alone; one that names none arrives here as 0 and so gets the
// data, unless the file's own CRC is 0.
Json FileEntry(const StaticFile& file, std::int64_t clientCrc)
{
    Json entry = Json::object();
    // Compared in 64 bits because the client's number is read that wide. Narrowing it to 32 bits
    // would let a wrong value pass for a match: 4294967301 would become 5.
    if (clientCrc != static_cast<std::int64_t>(file.Crc)) {
        entry["data"] = file.Data;
    }
    entry["crc32"] = file.Crc;
    return entry;
}

// A file the sample data lacks gives an empty object instead of a null, so the constructor can
// hand the result straight to the rule objects. The result is a reference, not a copy, and is good
// only while the file it belongs to lives.
const Json& CatalogueFile(const SampleData& data, std::string_view name)
{
    // Static because a reference to it is returned: a plain local would be gone before the caller
    // read it. All missing files share this one object.
    static const Json none = Json::object();
    const StaticFile* file = data.FindFile(name);
    return file != nullptr ? file->Data : none;
}

// Whole seconds since the Unix epoch with the fraction dropped, so 1700000000.9 gives 1700000000.
// The rules get this function as their clock and the handlers here call it too, which keeps stored
// times and comparisons on one scale. It follows the system clock, so a clock set back makes a
// later reading smaller.
std::int64_t SecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Both ways GetFiles can answer end here, so a line of a split answer has the same shape as a
// whole one: "files" holding entries by file name.
Json FilesAnswer(Json files)
{
    return Json{{"files", std::move(files)}};
}

} // namespace

// Members are built in the order the class declares them, whatever the order of this list. A rule
// object that reads another one while being built therefore needs that one declared earlier;
// _storageOfferRules takes _mapRules and _partySubmarineStoreRules takes _partySubmarineRules, for
// example. A lambda that captures this may name a member listed later, as the one for _raceRules
// does with _communityRules, as long as nobody calls it during construction.
ApiCommands::ApiCommands(const SampleData& data, PlayerStore& players, const ServerAddresses& addresses,
    const ServerOverrides& overrides, const TutorSettings& tutorSettings, AccountLinks& accountLinks)
    : _data(data)
    , _neighbours(data.Neighbours())
    , _players(players)
    , _addresses(addresses)
    , _overrides(overrides)
    , _tutorSettings(tutorSettings)
    , _accountLinks(accountLinks)
    , _mapRules(CatalogueFile(data, "entity.json"))
    , _productionRules({CatalogueFile(data, "entity.json"), CatalogueFile(data, "contr.json"),
                           CatalogueFile(data, "drops.json"), CatalogueFile(data, "items.json")},
          SecondsNow)
    , _starRules(CatalogueFile(data, "entity.json"))
    , _buffRules({CatalogueFile(data, "items.json"), CatalogueFile(data, "sett.json")}, SecondsNow)
    , _carOrderRules({CatalogueFile(data, "carorders.json"), CatalogueFile(data, "items.json"),
                         CatalogueFile(data, "levels.json")},
          SecondsNow)
    , _deliveryRules({CatalogueFile(data, "searchcar.json"), CatalogueFile(data, "items.json")}, SecondsNow)
    , _trainOrderRules({CatalogueFile(data, "items.json"), CatalogueFile(data, "levels.json"),
                           CatalogueFile(data, "sett.json")},
          SecondsNow)
    , _expansionRules({CatalogueFile(data, "expansions.json"), CatalogueFile(data, "items.json"),
                          CatalogueFile(data, "sett.json"), data.ExpansionBorders(), data.ExpansionLands(),
                          CatalogueFile(data, "entity.json")},
          SecondsNow)
    , _lotteryRules(CatalogueFile(data, "items.json"))
    , _academyRules(CatalogueFile(data, "tree_items.json"))
    , _rewardBoxRules({CatalogueFile(data, "entity.json"), CatalogueFile(data, "drops.json"), CatalogueFile(data, "items.json")})
    , _farmerPassRules({CatalogueFile(data, "items.json"), CatalogueFile(data, "fp_seasons.json")}, SecondsNow)
    , _collectorRules({CatalogueFile(data, "entity.json"), CatalogueFile(data, "contr.json"),
                          CatalogueFile(data, "drops.json"), CatalogueFile(data, "bee_hive_tree.json"),
                          CatalogueFile(data, "dogs.json"), CatalogueFile(data, "hedgehogs.json"),
                          CatalogueFile(data, "squirrels.json")},
          SecondsNow)
    , _balloonRules(SecondsNow)
    , _decorRewardRules(SecondsNow)
    , _beagleRules(SecondsNow)
    , _storyProductionRules({data.StoryLocations(), CatalogueFile(data, "items.json")}, SecondsNow)
    , _energyContractRules({data.StoryLocations(), CatalogueFile(data, "items.json")}, SecondsNow)
    , _storyObjectRules(
          [&data](int areaId) -> const Json& {
              // Area 3 reads "island_3.json"; an area without a file gets the empty object. The
              // spelled-out return type matters: without it the lambda would return a copy of the
              // whole map instead of a reference. It captures the sample data by reference and
              // looks the file up at each call, so the data must still be there then.
              return CatalogueFile(data, "island_" + std::to_string(areaId) + ".json");
          },
          {CatalogueFile(data, "expedition.json"), CatalogueFile(data, "items.json")}, SecondsNow)
    , _wishDecorRules(SecondsNow)
    , _storyQuestRules(CatalogueFile(data, "areasdata.json"), data.StoryLocations())
    , _estateQuestRules(CatalogueFile(data, "areasdata.json"), data.StoryLocations(), StoryQuestRules::Maps::Estates)
    , _achievementRules(CatalogueFile(data, "achievements.json"), CatalogueFile(data, "drops.json"))
    , _museumRules(CatalogueFile(data, "colls.json"), CatalogueFile(data, "drops.json"))
    , _expeditionRules({CatalogueFile(data, "zoo_atypes.json"), CatalogueFile(data, "drops.json"),
                           CatalogueFile(data, "expedition.json"), CatalogueFile(data, "items.json"),
                           CatalogueFile(data, "zoo_animals.json")},
          SecondsNow)
    , _estateRules(
          CatalogueFile(data, "areasdata.json"),
          [&data](int areaId) -> const Json& {
              // The estate rules draw on the same "island_" files as the story object rules, found
              // by area id when asked for rather than handed over at construction.
              return CatalogueFile(data, "island_" + std::to_string(areaId) + ".json");
          },
          SecondsNow)
    , _marketRules(CatalogueFile(data, "rsshop.json"), data.Neighbours(), SecondsNow,
          [this](std::string_view uid) {
              // Looks in the player store only. The sample neighbours are handed to the market
              // rules separately, just above, so a uid known only from them gives null here. For a
              // stored player the result is the record itself, not a copy, so a change made
              // through it lands in the store's data.
              Player* stored = _players.Find(uid);
              return stored != nullptr ? &stored->Record : nullptr;
          })
    , _teletypeRules(CatalogueFile(data, "tt.json"), [this] { return _marketRules.Sellers(); }, SecondsNow)
    , _grillBarRules(SecondsNow)
    , _estateOrderRules({CatalogueFile(data, "items.json"), CatalogueFile(data, "estate_flights.json")}, SecondsNow)
    , _estate2Rules(SecondsNow)
    , _fairRules({CatalogueFile(data, "fair2.json"), CatalogueFile(data, "items.json")}, SecondsNow)
    , _pvpContestRules({CatalogueFile(data, "fair.json"), CatalogueFile(data, "items.json")}, SecondsNow)
    , _raceRules({CatalogueFile(data, "races_leagues.json"), CatalogueFile(data, "race_animals.json"),
                     CatalogueFile(data, "items.json"), data.Neighbours(), data.Communities()},
          SecondsNow, [this](const Json& record) { return _communityRules.MemberRole(record); })
    , _raceAnimalRules(CatalogueFile(data, "race_animals.json"), SecondsNow)
    , _storyRules({CatalogueFile(data, "areasdata.json"), data.StoryLocations()}, SecondsNow)
    , _bomberOfferRules(SecondsNow)
    , _giftOfferRules(SecondsNow)
    , _packOfferRules(SecondsNow)
    , _onlineBonusRules(SecondsNow)
    , _flowerEventRules(SecondsNow)
    , _flowerWeekRules(SecondsNow)
    , _slotsOfferRules(SecondsNow)
    , _tutorRewardRules(SecondsNow)
    , _partyRules(SecondsNow)
    , _partySubmarineRules({CatalogueFile(data, "items.json"), CatalogueFile(data, "party.json"),
                               CatalogueFile(data, "party_store_levels.json"),
                               CatalogueFile(data, "party_submarine_settings.json"),
                               CatalogueFile(data, "party_submarine.json"), CatalogueFile(data, "party_submarine_maps.json")},
          SecondsNow)
    , _partySubmarineStoreRules(_partySubmarineRules)
    , _partyTaskRules({CatalogueFile(data, "items.json"), CatalogueFile(data, "party_store_levels.json"),
                          CatalogueFile(data, "party.json")},
          SecondsNow)
    , _beautySaloonRules(CatalogueFile(data, "party_beauty_saloon.json"), SecondsNow)
    , _partyRoomRules(SecondsNow)
    , _partyForestRules(CatalogueFile(data, "party_forest_tools.json"), CatalogueFile(data, "party_forest_settings.json"), SecondsNow)
    , _inviteFriendsRules(SecondsNow)
    , _tntOfferRules(SecondsNow)
    , _timedPositionsRules(SecondsNow)
    , _purchaseRewardRules(SecondsNow)
    , _moneyBoxRules(SecondsNow, CatalogueFile(data, "entity.json"))
    , _submarineEventRules({CatalogueFile(data, "submarine.json"), CatalogueFile(data, "submarine_settings.json"),
                               CatalogueFile(data, "submarine_maps.json")},
          _submarineRules, SecondsNow)
    , _submarineFuelRules(CatalogueFile(data, "submarine_settings.json"), _submarineRules, SecondsNow)
    , _itemBuyRules({CatalogueFile(data, "items.json"), CatalogueFile(data, "levels.json")})
    , _itemExchangeRules(CatalogueFile(data, "items.json"))
    , _tapjoyRules(CatalogueFile(data, "items.json"))
    , _marathonRules(SecondsNow)
    , _neighbourRules({CatalogueFile(data, "sett.json"), CatalogueFile(data, "items.json")},
          [this](std::string_view uid) { return OtherPlayerRecord(uid); })
    , _friendRules([this](std::string_view uid) { return OtherPlayerRecord(uid); })
    , _friendTrainRules([this](std::string_view uid) { return OtherPlayerRecord(uid); })
    , _friendRewardRules([this](std::string_view uid) { return OtherPlayerRecord(uid); })
    , _communityRules({CatalogueFile(data, "cmmnt.json"), CatalogueFile(data, "sett.json")}, data.Communities(), SecondsNow)
    , _tutorRules(CatalogueFile(data, "entity.json"))
    , _levelRules(CatalogueFile(data, "levels.json"), CatalogueFile(data, "items.json"))
    , _estateLevelRules(CatalogueFile(data, "estate_levels.json"), CatalogueFile(data, "items.json"))
    , _sawmillRules({CatalogueFile(data, "items.json"), CatalogueFile(data, "sett.json")})
    , _paymentRules(PaymentRules::StoreKeyFromEnvironment())
    , _storageOfferRules(CatalogueFile(data, "items.json"), _mapRules)
    , _boardSkinOfferRules(CatalogueFile(data, "items.json"), SecondsNow)
    , _advertPartnerRules(CatalogueFile(data, "entity.json"), SecondsNow)
    , _forestFieldRules(CatalogueFile(data, "forest_settings.json"), SecondsNow)
    , _forestRewardRules("forest", "lollipop", CatalogueFile(data, "forest_settings.json"), _forestRules, SecondsNow)
    , _forestKeyRules(CatalogueFile(data, "forest_settings.json"), _forestRules, SecondsNow)
    , _newspaperRules(data.Newspaper(), data.Communities(), SecondsNow,
          [this](std::string_view uid) -> Json* {
              // As for the market, only stored players are found and the record itself is handed
              // out. A uid that exists only among the sample neighbours gives null, unlike with
              // OtherPlayerRecord.
              Player* player = _players.Find(uid);
              return player != nullptr ? &player->Record : nullptr;
          })
{
    // Joins the fair to the advert rules without either needing to know the other. The effect
    // works on the same record and answer as the watched advert, so its changes are saved by the
    // RecordCommand that runs "adprtntr" and travel in that one answer.
    _advertPartnerRules.SetPointEffect(
        FairRules::ADVERT_POINT, [this](Json& record, Json& answer) { _fairRules.AdvertSpeedUp(record, answer); });
    // Each entry is an action name, a flag and a handler. "server" is the one entry flagged false,
    // and its handler reads nothing from the call; a new command that uses call.Caller belongs
    // with the entries flagged true. A name can be listed once only. Where one name serves several
    // features, such as "actionrwrs", its handler picks the rule from the record and the request.
    AddUnique({
        {"server", {false, [this](CommandCall& call) { return Server(call); }}},
        {"info", {true, [this](CommandCall& call) { return Info(call); }}},
        {"getfiles", {true, [this](CommandCall& call) { return GetFiles(call); }}},
        {"flash", {true, [this](CommandCall& call) { return SaveSettings(call); }}},
        {"online", {true, Acknowledge}},
        {"sleep", {true, Acknowledge}},
        {"fllogs", {true, [this](CommandCall& call) { return BehaviourLog(call); }}},
        {"uname", {true, RecordHandler(_userNameRules, &UserNameRules::Save)}},
        {"unlink", {true, Unlink}},
        {"changeuid", {true, [this](CommandCall& call) { return ChangeUid(call); }}},
        {"infokeyprofile", {true, [this](CommandCall& call) { return IssueMobileCode(call); }}},
        {"showbankpos", {true, Acknowledge}},
        {"objadd", {true, [this](CommandCall& call) { return TutorBuild(call); }}},
        {"objgetstore", {true, RecordHandler(_mapRules, &MapRules::AddFromStore)}},
        {"objmove", {true, RecordHandler(_mapRules, &MapRules::Move)}},
        {"objputstore", {true, RecordHandler(_mapRules, &MapRules::ToStore)}},
        {"objdel", {true, RecordHandler(_mapRules, &MapRules::Remove)}},
        {"advrmobj", {true, RecordHandler(_mapRules, &MapRules::AdRemove)}},
        {"objhelp", {true, Acknowledge}},
        // The switch between maps is only announced: the map itself comes with "getmap" or "frndinfo".
        {"change_area", {true, Acknowledge}},
        {"contrstrt", {true, [this](CommandCall& call) { return StartContract(call); }}},
        {"contrend", {true, [this](CommandCall& call) { return SlotCommand(call, &ProductionRules::Collect); }}},
        {"contrdel", {true, RecordHandler(_productionRules, &ProductionRules::Cancel)}},
        {"contrendforce", {true, RecordHandler(_productionRules, &ProductionRules::SpeedUp)}},
        {"contrspeedup", {true, RecordHandler(_productionRules, &ProductionRules::SpeedUpByBoost)}},
        {"objaddslot", {true, RecordHandler(_productionRules, &ProductionRules::BuySlot)}},
        {"objgetstar", {true, RecordHandler(_starRules, &StarRules::BuyStar)}},
        {"dropbox", {true, RecordHandler(_starRules, &StarRules::OpenDropBox)}},
        {"newspaper", {true, RecordHandler(_newspaperRules, &NewspaperRules::Newspaper)}},
        {"auction", {true, RecordHandler(_newspaperRules, &NewspaperRules::Bid)}},
        {"buffputstore", {true, RecordHandler(_buffRules, &BuffRules::PutToStore)}},
        {"buffactivation", {true, RecordHandler(_buffRules, &BuffRules::Activate)}},
        {"bufftrash", {true, RecordHandler(_buffRules, &BuffRules::TrashHeld)}},
        {"buffstoretrash", {true, RecordHandler(_buffRules, &BuffRules::TrashStored)}},
        {"buffactivetrash", {true, RecordHandler(_buffRules, &BuffRules::TrashActive)}},
        {"carorderend2", {true, FillingHandler(_carOrderRules, &CarOrderRules::Send, MoneyBoxRules::ORDERS_BOARD)}},
        {"carorderdel2", {true, RecordHandler(_carOrderRules, &CarOrderRules::Remove)}},
        {"carorderup2", {true, RecordHandler(_carOrderRules, &CarOrderRules::SpeedUp)}},
        {"carorderrwrd2", {true, RecordHandler(_carOrderRules, &CarOrderRules::TakeReward)}},
        {"scarinit", {true, RecordHandler(_deliveryRules, &DeliveryRules::Init)}},
        {"scarfind", {true, RecordHandler(_deliveryRules, &DeliveryRules::Find)}},
        {"scarbuyit", {true, RecordHandler(_deliveryRules, &DeliveryRules::Buy)}},
        {"scarcancel", {true, RecordHandler(_deliveryRules, &DeliveryRules::Cancel)}},
        {"scargetit", {true, RecordHandler(_deliveryRules, &DeliveryRules::Take)}},
        {"scarup", {true, RecordHandler(_deliveryRules, &DeliveryRules::SpeedUp)}},
        {"infotrainorders", {true, RecordHandler(_trainOrderRules, &TrainOrderRules::Info)}},
        {"trainorderend", {true, RecordHandler(_trainOrderRules, &TrainOrderRules::FillBox)}},
        {"trainorderup", {true, RecordHandler(_trainOrderRules, &TrainOrderRules::SpeedUp)}},
        {"trainorderhelp", {true, RecordHandler(_trainOrderRules, &TrainOrderRules::AskHelp)}},
        {"trainorderrwrd", {true, FillingHandler(_trainOrderRules, &TrainOrderRules::TakeReward, MoneyBoxRules::TRAIN)}},
        {"trainorderdel", {true, RecordHandler(_trainOrderRules, &TrainOrderRules::Remove)}},
        {"frndtrainhelp", {true, [this](CommandCall& call) { return HelpFriendTrain(call); }}},
        {"guestorderend", {true, FillingHandler(_characterOrderRules, &CharacterOrderRules::Complete, MoneyBoxRules::PERS_ORDER)}},
        {"guestorderdel", {true, RecordHandler(_characterOrderRules, &CharacterOrderRules::Remove)}},
        {"adprtntr", {true, RecordHandler(_advertPartnerRules, &AdvertPartnerRules::Watched)}},
        {"adprtntr_cancel", {true, RecordHandler(_advertPartnerRules, &AdvertPartnerRules::Cancel)}},
        {"objbuild_speedup", {true, RecordHandler(_advertPartnerRules, &AdvertPartnerRules::SpeedUpBuild)}},
        {"advert_start_show", {true, Acknowledge}},
        {"expansion", {true, RecordHandler(_expansionRules, &ExpansionRules::Buy)}},
        {"lotteryrwrd", {true, RecordHandler(_lotteryRules, &LotteryRules::TakeReward)}},
        {"academyupd", {true, RecordHandler(_academyRules, &AcademyRules::Upgrade)}},
        {"objreward", {true, RecordHandler(_rewardBoxRules, &RewardBoxRules::Open)}},
        // A slots offer's building choice, else a dynamic bank's picks.
        {"actionset", {true, [this](CommandCall& call) {
             // The choice of rule is made inside RecordCommand, on the record as it stands when
             // the command runs, so whichever rule answers gets the same level check and save.
             return RecordCommand(call, [this](Json& record, const Json& request) {
                 return SlotsOfferRules::Serves(record, request) ? _slotsOfferRules.Select(record, request)
                                                                 : _packOfferRules.Select(record, request);
             });
         }}},
        // A farmer pass season's start, else a slots offer's.
        {"actioninit", {true, [this](CommandCall& call) {
             return RecordCommand(call, [this](Json& record, const Json& request) {
                 // ServesSeason is asked about the request alone, while the other shared commands
                 // also consult the record. Whatever is not a season goes to the slots rules
                 // untested, so they also answer a request that neither side knows.
                 return _farmerPassRules.ServesSeason(request) ? _farmerPassRules.InitSeason(record, request)
                                                               : _slotsOfferRules.Init(record, request);
             });
         }}},
        {"actionrwrs", {true, [this](CommandCall& call) {
             return RecordCommand(call, [this](Json& record, const Json& request) {
                 // The first rule that claims the request wins and the rest are not asked, so the
                 // order decides whenever two tests could accept the same request. Each test sees
                 // both the record and the request. A new kind of offer has to be tested before
                 // the final return, which takes whatever is left.
                 if (BomberOfferRules::Serves(record, request)) {
                     return _bomberOfferRules.TakePrize(record, request);
                 }
                 if (GiftOfferRules::Serves(record, request)) {
                     return _giftOfferRules.TakePrize(record, request);
                 }
                 if (PackOfferRules::ServesPrize(record, request)) {
                     return _packOfferRules.TakePrize(record, request);
                 }
                 if (TutorRewardRules::Serves(record, request)) {
                     return _tutorRewardRules.Claim(record, request);
                 }
                 if (DecorOfferRules::Serves(record, request)) {
                     return _decorOfferRules.TakePrize(record, request);
                 }
                 if (OnlineBonusRules::Serves(record, request)) {
                     return _onlineBonusRules.Claim(record, request);
                 }
                 if (FlowerEventRules::Serves(record, request)) {
                     return _flowerEventRules.Claim(record, request);
                 }
                 if (InviteFriendsRules::Serves(record, request)) {
                     return _inviteFriendsRules.Claim(record, request);
                 }
                 // For this offer and the timed positions below, the command buys a position
                 // instead of claiming a prize. Code added around this chain must not assume that
                 // "actionrwrs" only gives things away.
                 if (TntOfferRules::Serves(record, request)) {
                     return _tntOfferRules.BuyPosition(record, request);
                 }
                 if (TimedPositionsRules::Serves(record, request)) {
                     return _timedPositionsRules.BuyPosition(record, request);
                 }
                 // The offer pass and the purchase reward below have a second half in "payment",
                 // whose Credit calls work on the same record. A change to how either keeps its
                 // state has to suit both commands.
                 if (OfferPassRules::Serves(record, request)) {
                     return _offerPassRules.TakeStep(record, request);
                 }
                 if (PurchaseRewardRules::Serves(record, request)) {
                     return _purchaseRewardRules.Claim(record, request);
                 }
                 // The same test guards the social group's step in "actionstep", so a group
                 // recognised there is recognised here too, given the same record and offer.
                 if (StoryOfferRules::ServesSocialGroup(record, request)) {
                     return _storyOfferRules.TakeSocialGroupGift(record, request);
                 }
                 // No test guards the farmer pass: it gets every request that nothing above has
                 // claimed, including one for an unknown offer, and its answer is what the client
                 // sees.
                 return BeagleRules::IsOfferCommand(record, request) ? _beagleRules.OfferPrize(record, request)
                                                                     : _farmerPassRules.TakePrizes(record, request);
             });
         }}},
        {"actionstep", {true, [this](CommandCall& call) {
             return RecordCommand(call, [this](Json& record, const Json& request) {
                 // Worked like the chain of "actionrwrs", first match wins, but with fewer kinds
                 // and in another order. An offer missing from this list is handled as a farmer
                 // pass start.
                 if (FlowerEventRules::Serves(record, request)) {
                     return _flowerEventRules.Step(record, request);
                 }
                 // Pack offers have one test for steps and another for prizes, so an offer may
                 // pass one command's test and fail the other's. Using the prize test here could
                 // send a step on to the wrong rule.
                 if (PackOfferRules::ServesStep(record, request)) {
                     return _packOfferRules.Step(record, request);
                 }
                 if (StoryOfferRules::ServesSocialGroup(record, request)) {
                     return _storyOfferRules.StepSocialGroup(record, request);
                 }
                 // Bomber offers use one test for both their step and their prize. The farmer pass
                 // is again the untested last resort, here with its start.
                 return BomberOfferRules::Serves(record, request) ? _bomberOfferRules.Step(record, request)
                                                                  : _farmerPassRules.Start(record, request);
             });
         }}},
        {"actionrefresh", {true, [this](CommandCall& call) {
             return RecordCommand(call, [this](Json& record, const Json& request) {
                 // Timed positions are not tested here, though "actionrwrs" does test for them:
                 // any refresh that is not a money box's is theirs to answer.
                 return MoneyBoxRules::Serves(record, request) ? _moneyBoxRules.Refresh(record, request)
                                                               : _timedPositionsRules.Refresh(record, request);
             });
         }}},
        {"actionfporder", {true, RecordHandler(_farmerPassRules, &FarmerPassRules::MakeOrder)}},
        {"setnotif", {true, RecordHandler(_notificationRules, &NotificationRules::Save)}},
        {"story_air_balloon_cancel", {true, RecordHandler(_balloonRules, &BalloonRules::Cancel)}},
        {"story_beagle", {true, RecordHandler(_beagleRules, &BeagleRules::TakeReward)}},
        {"beagle_free", {true, RecordHandler(_beagleRules, &BeagleRules::TakeFreeBeagle)}},
        {"gift", {true, RecordHandler(_giftRules, &GiftRules::Take)}},
        {"friendreward", {true, RecordHandler(_friendRewardRules, &FriendRewardRules::Take)}},
        {"story_action_task_end", {true, RecordHandler(_storyOfferRules, &StoryOfferRules::EndTask)}},
        // A party's end, else a story offer's.
        {"story_action_end", {true, [this](CommandCall& call) {
             return RecordCommand(call, [this](Json& record, const Json& request) {
                 return PartyTaskRules::ServesEnd(record, request) ? _partyTaskRules.End(record, request)
                                                                  : _storyOfferRules.End(record, request);
             });
         }}},
        {"story_action_stage", {true, RecordHandler(_partyRules, &PartyRules::EndStage)}},
        {"story_action_battlepass", {true, RecordHandler(_partyRules, &PartyRules::TakePassRewards)}},
        {"story_action_battlepass_totem", {true, RecordHandler(_partyRules, &PartyRules::TakeIdolReward)}},
        {"party_submarine_map_start", {true, RecordHandler(_partySubmarineRules, &PartySubmarineRules::MapStart)}},
        {"party_submarine_map_end", {true, RecordHandler(_partySubmarineRules, &PartySubmarineRules::MapEnd)}},
        {"party_submarine_upgrade", {true, RecordHandler(_partySubmarineRules, &PartySubmarineRules::Upgrade)}},
        {"party_submarine_free", {true, RecordHandler(_partySubmarineRules, &PartySubmarineRules::TakeFreeFuel)}},
        {"party_beauty_saloon", {true, RecordHandler(_beautySaloonRules, &BeautySaloonRules::Save)}},
        {"party_beauty_saloon_end", {true, RecordHandler(_beautySaloonRules, &BeautySaloonRules::End)}},
        {"party_beauty_saloon_speedup", {true, RecordHandler(_beautySaloonRules, &BeautySaloonRules::SpeedUp)}},
        {"party_submarine_store_clear", {true, RecordHandler(_partySubmarineStoreRules, &PartySubmarineStoreRules::Clear)}},
        {"story_action_subtask_end", {true, [this](CommandCall& call) {
             return RecordCommand(call, [this](Json& record, const Json& request) {
                 Json answer = _partyTaskRules.EndSubtask(record, request);
                 // Room progress follows only a finished subtask, and only after it, so
                 // RecordProgress sees the record with the subtask's changes already made. It gets
                 // the same answer object and can add to it. Recording first would count a subtask
                 // that is then refused.
                 if (!answer.contains("error")) {
                     _partyRoomRules.RecordProgress(record, request, answer);
                 }
                 return answer;
             });
         }}},
        {"story_action_upd_store", {true, RecordHandler(_partyTaskRules, &PartyTaskRules::UpgradeStorage)}},
        {"story_action_clear_store", {true, RecordHandler(_partyTaskRules, &PartyTaskRules::ClearStorage)}},
        {"story_action_rating", {true, RecordHandler(_partyRoomRules, &PartyRoomRules::Rating)}},
        {"story_action_room_save_progress", {true, RecordHandler(_partyRoomRules, &PartyRoomRules::SaveProgress)}},
        {"story_action_room_reward", {true, RecordHandler(_partyRoomRules, &PartyRoomRules::TakeRoomReward)}},
        {"story_action_rating_reward", {true, RecordHandler(_partyRoomRules, &PartyRoomRules::TakeRatingReward)}},
        {"party_forest_map_gen", {true, RecordHandler(_partyForestRules, &PartyForestRules::GenerateMap)}},
        {"party_forest_map_clean", {true, RecordHandler(_partyForestRules, &PartyForestRules::Clean)}},
        {"party_forest_map_reward", {true, RecordHandler(_partyForestRules, &PartyForestRules::Reward)}},
        {"party_forest_chest", {true, RecordHandler(_partyForestRules, &PartyForestRules::OpenChest)}},
        {"party_forest_chest_speedup", {true, RecordHandler(_partyForestRules, &PartyForestRules::SpeedupChest)}},
        {"party_forest_pack", {true, RecordHandler(_partyForestRules, &PartyForestRules::TakePack)}},
        {"submarine_init", {true, RecordHandler(_submarineRules, &MiniGameRules::Init)}},
        {"forest_init", {true, RecordHandler(_forestRules, &MiniGameRules::Init)}},
        {"forest_map_gen", {true, RecordHandler(_forestFieldRules, &ForestFieldRules::Generate)}},
        {"forest_map_clean", {true, RecordHandler(_forestFieldRules, &ForestFieldRules::Clean)}},
        {"forest_map_reward", {true, RecordHandler(_forestFieldRules, &ForestFieldRules::Reward)}},
        {"forest_threshold_reward", {true, RecordHandler(_forestRewardRules, &MiniGameRewardRules::ThresholdReward)}},
        {"forest_reward", {true, RecordHandler(_forestRewardRules, &MiniGameRewardRules::RoomReward)}},
        {"forest_rating_reward", {true, RecordHandler(_forestRewardRules, &MiniGameRewardRules::RatingReward)}},
        {"forest_end", {true, RecordHandler(_forestRewardRules, &MiniGameRewardRules::End)}},
        {"forest_rating", {true, RecordHandler(_forestRewardRules, &MiniGameRewardRules::Rating)}},
        {"forest_free", {true, RecordHandler(_forestKeyRules, &ForestRules::Free)}},
        {"forest_start_contract", {true, RecordHandler(_forestKeyRules, &ForestRules::StartContract)}},
        {"forest_speedup_contract", {true, RecordHandler(_forestKeyRules, &ForestRules::SpeedupContract)}},
        {"forest_save_res", {true, RecordHandler(_forestKeyRules, &ForestRules::SaveRes)}},
        {"submarine_map_start", {true, RecordHandler(_submarineEventRules, &SubmarineRules::MapStart)}},
        {"submarine_map_end", {true, RecordHandler(_submarineEventRules, &SubmarineRules::MapEnd)}},
        {"submarine_upgrade", {true, RecordHandler(_submarineEventRules, &SubmarineRules::Upgrade)}},
        {"submarine_threshold_reward", {true, RecordHandler(_submarineEventRules, &SubmarineRules::ThresholdReward)}},
        {"submarine_reward", {true, RecordHandler(_submarineEventRules, &SubmarineRules::RoomReward)}},
        {"submarine_rating_reward", {true, RecordHandler(_submarineEventRules, &SubmarineRules::RatingReward)}},
        {"submarine_end", {true, RecordHandler(_submarineEventRules, &SubmarineRules::End)}},
        {"submarine_rating", {true, RecordHandler(_submarineEventRules, &SubmarineRules::Rating)}},
        {"submarine_save_res", {true, RecordHandler(_submarineEventRules, &SubmarineRules::SaveRes)}},
        {"submarine_start_contract", {true, RecordHandler(_submarineFuelRules, &SubmarineFuelRules::StartContract)}},
        {"submarine_speedup_contract", {true, RecordHandler(_submarineFuelRules, &SubmarineFuelRules::SpeedupContract)}},
        {"submarine_free", {true, RecordHandler(_submarineFuelRules, &SubmarineFuelRules::Free)}},
        {"story_start_contract", {true, RecordHandler(_storyProductionRules, &StoryProductionRules::Start)}},
        {"story_end_contract", {true, RecordHandler(_storyProductionRules, &StoryProductionRules::Collect)}},
        {"story_speedup_contract", {true, RecordHandler(_storyProductionRules, &StoryProductionRules::SpeedUp)}},
        {"story_buy_slot", {true, RecordHandler(_storyProductionRules, &StoryProductionRules::BuySlot)}},
        {"story_energy_start_contract", {true, RecordHandler(_energyContractRules, &EnergyContractRules::Start)}},
        {"story_energy_end_contract", {true, RecordHandler(_energyContractRules, &EnergyContractRules::Collect)}},
        {"story_energy_speedup_contract",
            {true, RecordHandler(_energyContractRules, &EnergyContractRules::SpeedUp)}},
        {"story_object_remove", {true, [this](CommandCall& call) { return RemoveStoryObject(call); }}},
        {"story_bomb", {true, RecordHandler(_storyObjectRules, &StoryObjectRules::Bomb)}},
        {"frndobjhelp", {true, [this](CommandCall& call) { return HelpFriendTrees(call); }}},
        {"wish_tree_select", {true, RecordHandler(_wishDecorRules, &WishDecorRules::Select)}},
        {"wish_tree_restart", {true, RecordHandler(_wishDecorRules, &WishDecorRules::Restart)}},
        {"story_task_end", {true, RecordHandler(_storyQuestRules, &StoryQuestRules::EndTask)}},
        {"story_quest_end", {true, RecordHandler(_storyQuestRules, &StoryQuestRules::EndQuest)}},
        {"estate_task_end", {true, RecordHandler(_estateQuestRules, &StoryQuestRules::EndTask)}},
        {"estate_quest_end", {true, RecordHandler(_estateQuestRules, &StoryQuestRules::EndQuest)}},
        {"estate2_task_end", {true, RecordHandler(_estateQuestRules, &StoryQuestRules::EndTask)}},
        {"estate2_quest_end", {true, RecordHandler(_estateQuestRules, &StoryQuestRules::EndQuest)}},
        {"achievrwrd", {true, RecordHandler(_achievementRules, &AchievementRules::TakePrize)}},
        {"questrwrd2", {true, RecordHandler(_questRules, &QuestRules::TakeReward)}},
        {"collrwrd", {true, RecordHandler(_museumRules, &MuseumRules::TakeReward)}},
        {"zoodayrwrd", {true, RecordHandler(_expeditionRules, &ExpeditionRules::TakeDailyReward)}},
        {"expdtnbuyslot", {true, RecordHandler(_expeditionRules, &ExpeditionRules::BuySlot)}},
        {"zoounlock", {true, RecordHandler(_expeditionRules, &ExpeditionRules::UnlockAviary)}},
        {"zooprodinit", {true, RecordHandler(_expeditionRules, &ExpeditionRules::StartProduction)}},
        {"zooprodforce", {true, RecordHandler(_expeditionRules, &ExpeditionRules::SpeedUpProduction)}},
        {"zoorwrd", {true, RecordHandler(_expeditionRules, &ExpeditionRules::TakeReward)}},
        {"estate_object_set_level", {true, RecordHandler(_estateRules, &EstateRules::SetLevel)}},
        {"estate2_object_set_level", {true, RecordHandler(_estateRules, &EstateRules::SetLevel2)}},
        {"estate_speed_up", {true, RecordHandler(_estateRules, &EstateRules::SpeedUp)}},
        {"estate_levelup_reward", {true, RecordHandler(_estateLevelRules, &EstateLevelRules::TakeReward)}},
        {"estate_unlock_level", {true, RecordHandler(_estateRules, &EstateRules::Unlock)}},
        {"estate2_unlock_level", {true, RecordHandler(_estateRules, &EstateRules::Unlock2)}},
        {"estate_set_state", {true, RecordHandler(_estateRules, &EstateRules::SetState)}},
        {"estate2_set_state", {true, RecordHandler(_estateRules, &EstateRules::SetState2)}},
        {"estate_view_obj", {true, RecordHandler(_estateRules, &EstateRules::ViewObject)}},
        {"estate2_view_obj", {true, RecordHandler(_estateRules, &EstateRules::ViewObject2)}},
        {"estate_view_reg", {true, RecordHandler(_estateRules, &EstateRules::ViewRegions)}},
        {"estate2_view_reg", {true, RecordHandler(_estateRules, &EstateRules::ViewRegions2)}},
        {"rsshopinfo", {true, [this](CommandCall& call) {
                            return RecordCommand(call, [this](Json& record, const Json& request) { return _marketRules.Info(record, request); });
                        }}},
        {"rsshopaddit", {true, RecordHandler(_marketRules, &MarketRules::Sell)}},
        {"rsshopaddslot", {true, RecordHandler(_marketRules, &MarketRules::AddSlot)}},
        {"rsshopadbuy", {true, RecordHandler(_marketRules, &MarketRules::BuyPromotion)}},
        {"rsshopadadd", {true, RecordHandler(_marketRules, &MarketRules::Promote)}},
        {"rsshopclnslot", {true, RecordHandler(_marketRules, &MarketRules::ClearSlot)}},
        {"rsshoprwrd", {true, RecordHandler(_marketRules, &MarketRules::TakeReward)}},
        {"rsshopbuy", {true, [this](CommandCall& call) {
                           // RecordCommand passes the buyer's record only; the lookup given to
                           // _marketRules in the constructor is its way to another stored player.
                           return RecordCommand(call, [this](Json& record, const Json& request) { return _marketRules.Buy(record, request); });
                       }}},
        {"teletypeup", {true, RecordHandler(_teletypeRules, &TeletypeRules::Refresh)}},
        {"grillbar_order_end", {true, RecordHandler(_grillBarRules, &GrillBarRules::CompleteOrder)}},
        {"grillbar_order_speedup", {true, RecordHandler(_grillBarRules, &GrillBarRules::SpeedUp)}},
        {"estate_order_activation", {true, RecordHandler(_estateOrderRules, &EstateOrderRules::Activate)}},
        {"estate_order_end", {true, RecordHandler(_estateOrderRules, &EstateOrderRules::End)}},
        {"estate_order_delete", {true, RecordHandler(_estateOrderRules, &EstateOrderRules::Delete)}},
        {"estate_order_speedup", {true, RecordHandler(_estateOrderRules, &EstateOrderRules::SpeedUp)}},
        {"estate_order_reward", {true, RecordHandler(_estateOrderRules, &EstateOrderRules::Reward)}},
        {"estate_order_free", {true, RecordHandler(_estateOrderRules, &EstateOrderRules::Free)}},
        {"estate_order_buy", {true, RecordHandler(_estateOrderRules, &EstateOrderRules::Buy)}},
        {"estate2_order_end", {true, RecordHandler(_estate2Rules, &Estate2Rules::EndOrder)}},
        {"estate2_order_global_speedup", {true, RecordHandler(_estate2Rules, &Estate2Rules::SpeedUp)}},
        {"estate2_order_cancel", {true, RecordHandler(_estate2Rules, &Estate2Rules::Cancel)}},
        {"estate2_order_restart", {true, RecordHandler(_estate2Rules, &Estate2Rules::Restart)}},
        {"estate2_order_reward", {true, RecordHandler(_estate2Rules, &Estate2Rules::TakeReward)}},
        {"estate2_battlepass", {true, RecordHandler(_estate2Rules, &Estate2Rules::PassReward)}},
        {"estate2_restorer_orders_init", {true, RecordHandler(_estate2Rules, &Estate2Rules::InitRestorerOrders)}},
        {"estate2_restorer_order_end", {true, RecordHandler(_estate2Rules, &Estate2Rules::EndRestorerOrder)}},
        {"bankpack", {true, RecordHandler(_bankPackRules, &BankPackRules::Take)}},
        {"payment", {true, [this](CommandCall& call) {
             return RecordCommand(call, [this](Json& record, const Json& request) {
                 Json answer = _paymentRules.Pay(record, request);
                 // A refused payment must credit nothing, so this test stands before all the
                 // Credit calls. RecordCommand looks for the same "error" key and then skips the
                 // save.
                 if (!answer.contains("error")) {
                     // All seven Credit calls run for each accepted payment, with no choice
                     // between them: every one is told the bought position and has to decide for
                     // itself whether it is concerned. A request without "pos" passes 0. They
                     // share one answer, so a later call sees what an earlier one has put there.
                     _storageOfferRules.Credit(record, IntegerField(request, "pos").value_or(0), answer);
                     _boardSkinOfferRules.Credit(record, IntegerField(request, "pos").value_or(0), answer);
                     _purchaseRewardRules.Credit(record, IntegerField(request, "pos").value_or(0), answer);
                     _offerPassRules.Credit(record, IntegerField(request, "pos").value_or(0), answer);
                     _forestKeyRules.Credit(record, IntegerField(request, "pos").value_or(0), answer);
                     _submarineEventRules.Credit(record, IntegerField(request, "pos").value_or(0), answer);
                     _forestRewardRules.Credit(record, IntegerField(request, "pos").value_or(0), answer);
                 }
                 return answer;
             });
         }}},
        {"fair2init", {true, RecordHandler(_fairRules, &FairRules::Enter)}},
        {"fair2goodssend", {true, RecordHandler(_fairRules, &FairRules::Send)}},
        {"fair2speedup", {true, RecordHandler(_fairRules, &FairRules::SpeedUp)}},
        {"fair2addcpct", {true, RecordHandler(_fairRules, &FairRules::AddCapacity)}},
        {"fair2rwrd", {true, RecordHandler(_fairRules, &FairRules::TakePrize)}},
        {"fair2clrstore", {true, RecordHandler(_fairRules, &FairRules::ClearStore)}},
        {"fairinit", {true, RecordHandler(_pvpContestRules, &PvpContestRules::Enter)}},
        {"fairgoodssend", {true, RecordHandler(_pvpContestRules, &PvpContestRules::Send)}},
        {"fairgoodsget", {true, RecordHandler(_pvpContestRules, &PvpContestRules::SpeedUp)}},
        {"fairordend", {true, RecordHandler(_pvpContestRules, &PvpContestRules::Collect)}},
        {"fairaddcpct", {true, RecordHandler(_pvpContestRules, &PvpContestRules::AddCapacity)}},
        {"fairrwrd", {true, RecordHandler(_pvpContestRules, &PvpContestRules::TakePrize)}},
        {"fairclrstore", {true, RecordHandler(_pvpContestRules, &PvpContestRules::ClearStore)}},
        {"cmmntraceinit", {true, RecordHandler(_raceRules, &RaceRules::Join)}},
        {"cmmnttskinit", {true, RecordHandler(_raceRules, &RaceRules::TakeTask)}},
        {"cmmnttskbuy", {true, RecordHandler(_raceRules, &RaceRules::BuySlot)}},
        {"cmmnttskup", {true, RecordHandler(_raceRules, &RaceRules::SpeedUp)}},
        {"cmmnttskdel", {true, RecordHandler(_raceRules, &RaceRules::RemoveTask)}},
        {"cmmnttskgldel", {true, RecordHandler(_raceRules, &RaceRules::RemoveGlobalTask)}},
        {"cmmnttskend", {true, RecordHandler(_raceRules, &RaceRules::EndTask)}},
        {"cmmntraceinfo", {true, RecordHandler(_raceRules, &RaceRules::CommunityInfo)}},
        {"cmmntgenrwrd", {true, RecordHandler(_raceRules, &RaceRules::GenerateReward)}},
        {"cmmntgenrwrd2", {true, RecordHandler(_raceRules, &RaceRules::MixReward)}},
        {"cmmntrwrd", {true, RecordHandler(_raceRules, &RaceRules::TakeReward)}},
        {"cmmntrwrdthr", {true, RecordHandler(_raceRules, &RaceRules::TakeThresholdRewards)}},
        {"raceaniminit", {true, RecordHandler(_raceAnimalRules, &RaceAnimalRules::Buy)}},
        {"raceanimupgr", {true, RecordHandler(_raceAnimalRules, &RaceAnimalRules::Upgrade)}},
        {"raceanimupgrcalcel", {true, RecordHandler(_raceAnimalRules, &RaceAnimalRules::CancelUpgrade)}},
        {"raceanimforce", {true, RecordHandler(_raceAnimalRules, &RaceAnimalRules::ForceUpgrade)}},
        {"inforatings", {true, RecordHandler(_ratingRules, &RatingRules::Info)}},
        {"getmap", {true, [this](CommandCall& call) { return GetMap(call); }}},
        {"story_init", {true, RecordHandler(_storyRules, &StoryRules::Init)}},
        {"story_end", {true, RecordHandler(_storyRules, &StoryRules::End)}},
        // A premium dish's star reaches the party and its room, not this answer: the client adds it when the dish is taken.
        {"itembuy", {true, [this](CommandCall& call) {
             return RecordCommand(call, [this](Json& record, const Json& request) {
                 Json answer = _itemBuyRules.Buy(record, request);
                 if (!answer.contains("error")) {
                     // The stars are added only once the purchase has gone through, because
                     // AddPremiumDishStars changes the record on the strength of the request alone
                     // and is not told whether Buy succeeded.
                     if (const auto party = _partyTaskRules.AddPremiumDishStars(record, request)) {
                         // RecordProgress takes the party from the "aid" of its request. The
                         // purchase request is not passed on; a small one is made up with the
                         // party that AddPremiumDishStars returned. If it returned none, the
                         // purchase stands and no room progress is recorded.
                         _partyRoomRules.RecordProgress(record, Json{{"aid", *party}}, answer);
                     }
                 }
                 return answer;
             });
         }}},
        {"to_exp", {true, RecordHandler(_itemExchangeRules, &ItemExchangeRules::Exchange)}},
        {"tapjoy", {true, RecordHandler(_tapjoyRules, &TapjoyRules::Convert)}},
        {"marathon", {true, RecordHandler(_marathonRules, &MarathonRules::TakeDailyReward)}},
        {"marathon_week", {true, RecordHandler(_marathonRules, &MarathonRules::TakeWeekReward)}},
        {"marathon_days", {true, RecordHandler(_marathonRules, &MarathonRules::TakeChest)}},
        {"nghbrs", {true, RecordHandler(_neighbourRules, &NeighbourRules::Neighbours)}},
        {"frndinfo", {true, RecordHandler(_neighbourRules, &NeighbourRules::FriendInfo)}},
        {"nghbrbuyslot", {true, RecordHandler(_neighbourRules, &NeighbourRules::BuySlot)}},
        {"nghbradd", {true, RecordHandler(_neighbourRules, &NeighbourRules::Add)}},
        {"nghbrdel", {true, RecordHandler(_neighbourRules, &NeighbourRules::Remove)}},
        {"frnd", {true, RecordHandler(_friendRules, &FriendRules::Friends)}},
        {"cmmntchat", {true, RecordHandler(_communityRules, &CommunityRules::Chat)}},
        {"cmmntenter", {true, RecordHandler(_communityRules, &CommunityRules::Enter)}},
        {"cmmntexit", {true, RecordHandler(_communityRules, &CommunityRules::Exit)}},
        {"cmmntinit", {true, RecordHandler(_communityRules, &CommunityRules::Init)}},
        {"cmmntupd", {true, RecordHandler(_communityRules, &CommunityRules::Change)}},
        {"cmmntrole", {true, RecordHandler(_communityRules, &CommunityRules::SetRole)}},
        {"cmmntlist", {true, RecordHandler(_communityRules, &CommunityRules::Search)}},
        {"cmmntinfo", {true, RecordHandler(_communityRules, &CommunityRules::Info)}},
        {"cmmntrqst", {true, RecordHandler(_communityRules, &CommunityRules::AnswerRequest)}},
        {"cmmntsndrqst", {true, RecordHandler(_communityRules, &CommunityRules::AskToEnter)}},
        {"cmmntsndinvt", {true, RecordHandler(_communityRules, &CommunityRules::Invite)}},
        {"cmmntinvt", {true, RecordHandler(_communityRules, &CommunityRules::AnswerInvite)}},
        {"cmmnt_request_send", {true, RecordHandler(_communityRules, &CommunityRules::AskItems)}},
        {"cmmnt_request_get_items", {true, RecordHandler(_communityRules, &CommunityRules::CollectItems)}},
        {"cmmnt_request_add_items", {true, RecordHandler(_communityRules, &CommunityRules::GiveItem)}},
        {"cmmntfixmsg", {true, RecordHandler(_communityRules, &CommunityRules::PinMessage)}},
        {"cmmnt_request_speedup", {true, RecordHandler(_communityRules, &CommunityRules::SpeedUpRequest)}},
        {"frndtraininfo", {true, RecordHandler(_friendTrainRules, &FriendTrainRules::TrainInfo)}},
        {"buffuse", {true, [this](CommandCall& call) { return UseTrainFillBuff(call); }}},
        {"shop_unlock", {true, RecordHandler(_shopUnlockRules, &ShopUnlockRules::Unlock)}},
        {"story_decor_buy", {true, RecordHandler(_storyDecorRules, &StoryDecorRules::Buy)}},
        {"story_decor_unlock", {true, RecordHandler(_storyDecorRules, &StoryDecorRules::Unlock)}},
        {"objupgr", {true, RecordHandler(_mapRules, &MapRules::Upgrade)}},
        {"objbuild", {true, RecordHandler(_mapRules, &MapRules::SpeedUpBuild)}},
        {"decor_reward", {true, RecordHandler(_decorRewardRules, &DecorRewardRules::Take)}},
        // Story keys of the estates.
        {"estate_set_key", {true, RecordHandler(_estateRules, &EstateRules::SetKey)}},
        {"estate2_set_key", {true, RecordHandler(_estateRules, &EstateRules::SetKey2)}},
        {"woodclrstore", {true, RecordHandler(_sawmillRules, &SawmillRules::ClearStore)}},
    });
    // The collector rules supply their own action names, so an action added there is served
    // without a new entry in the table above. These names go through AddUnique as well, and one
    // that clashes with the table stops the construction.
    for (const std::string& action : _collectorRules.Actions()) {
        // The handler copies the action name because the loop's variable is gone by the time a
        // client calls. The inner lambda may refer to that copy, since RecordCommand runs it
        // before returning.
        AddUnique({{action, {true, [this, action](CommandCall& call) {
                                 return RecordCommand(call, [this, &action](Json& record, const Json& request) {
                                     return _collectorRules.Run(action, record, request);
                                 });
                             }}}});
    }
}

// Insertion into the table leaves an existing entry alone and reports it through the second part
// of its result. Without the check a repeated name would quietly keep its first handler and the
// second would never run.
void ApiCommands::AddUnique(std::initializer_list<std::pair<const std::string, Command>> commands)
{
    for (const auto& command : commands) {
        // Throwing leaves the constructor unfinished, so a doubled name shows up at start-up and
        // not when some client happens to send the command.
        if (!_commands.insert(command).second) {
            throw std::logic_error("devserver: the command \"" + command.first + "\" is registered twice");
        }
    }
}

// Gives the rules that push messages their way out. It is separate from the constructor, so the
// hub can be made after this object. The lambdas hold the hub by reference, so it has to outlive
// every command that may publish.
void ApiCommands::SetPushHub(PushHub& hub)
{
    _fairRules.SetPublisher([&hub](std::string_view channel, const std::string& message) { hub.Publish(channel, message); });
    _communityRules.SetPublisher([&hub](std::string_view channel, const std::string& message) { hub.Publish(channel, message); });
    _partyRoomRules.SetPublisher([&hub](std::string_view channel, const std::string& message) { hub.Publish(channel, message); });
}

// Null means the action is unknown and the caller must check for it. The pointer leads into the
// table itself, so it must not be kept longer than this object. Searching with a string_view works
// only while the table's comparator accepts one; a plain map of strings would not compile.
const ApiCommands::Command* ApiCommands::Find(std::string_view action) const
{
    const auto found = _commands.find(action);
    return found == _commands.end() ? nullptr : &found->second;
}

// Takes nothing from the call: the answer is made from the sample settings and the addresses this
// server listens on. It starts from a copy, so the settings keep their own values and each request
// builds the answer afresh.
std::vector<Json> ApiCommands::Server(CommandCall&) const
{
    Json answer = _data.ServerSettings();
    answer["server"] = _addresses.BaseUrl();
    answer["crash_url"] = _addresses.BaseUrl();
    // Settings that name a content address keep it. Only when it is missing or empty does the
    // client get this server's own content folder.
    if (TextField(answer, "addressables").empty()) {
        answer["addressables"] = _addresses.BaseUrl() + std::string(ContentFiles::FolderName);
    }
    answer["msrv"] = {{"servers", PushServers()},
        {"cmd", {{"subscribe", PushProtocol::SubscribeWord}, {"unsubscribe", PushProtocol::UnsubscribeWord}}}};
    answer["wss"] = WebSocketServer();
    // The overrides come last so that they can replace anything set above, the addresses included.
    // A field added to the answer after this call could not be overridden.
    _overrides.ApplyTo(answer);
    return {answer};
}

// Builds the start-up answer in an order that matters: the session, then the filling of the car
// orders and the train, then a copy of the record, then the sections that travel beside it.
// Filling after the copy would send the client a board and a train without the new orders. The
// handler needs call.Caller to be set.
std::vector<Json> ApiCommands::Info(CommandCall& call)
{
    Player& player = *call.Caller;
    const bool relogin = IntegerField(call.Request, "relogin").value_or(0) == 1;
    // A session is kept only when the client says "relogin" 1 and the player still has a key. A
    // missing "relogin", or one other than 1, starts a new session, and so does a key of 0, which
    // is what Unlink leaves behind. StartedSession tells whoever runs the command which of the two
    // happened.
    if (!relogin || player.SessionKey == 0) {
        _players.StartSession(player);
        call.StartedSession = true;
    }
    _carOrderRules.FillBoard(player.Record);
    _trainOrderRules.FillTrain(player.Record);
    Json users = Json::object();
    // A copy of the record. The sections erased further down disappear from the answer only, and
    // the stored record keeps them for the next start.
    users[player.Uid] = player.Record;
    Json answer{{"users", std::move(users)}};
    // The windows the player is shown at start-up and the game-wide section (the lottery's last jackpot)
    // travel beside the record, as the game server sends them.
    for (const char* beside : {"windows", "global"}) {
        const auto section = player.Record.find(beside);
        // Only an array or object is moved out. Anything else under that name, such as a null or a
        // number, stays inside the player's record in the answer and no section is made for it.
        if (section != player.Record.end() && (section->is_array() || section->is_object())) {
            answer[beside] = *section;
            // The erasing works on the answer's copy, so "section", which points into the stored
            // record, remains valid.
            answer["users"][player.Uid].erase(beside);
        }
    }
    // Asked first because operator[] would create an empty "global" that the record never had. The
    // call comes before the mini-games are added, so ForClient works only on what the record
    // itself held.
    if (answer.contains("global")) {
        PartyRoomRules::ForClient(answer["global"]);
    }
    AddSupportDesk(player, answer);
    _communityRules.AddToInfo(player.Record, answer);
    // The mini-game events are game-wide too: each travels in "global" under its name.
    for (const MiniGameRules* rules : {&_submarineRules, &_forestRules}) {
        // A null section means there is nothing to send for that game, and then neither its name
        // nor a "global" is created for it. Otherwise "global" is made on the spot when the record
        // brought none.
        Json section = rules->Section(player.Record);
        if (!section.is_null()) {
            answer["global"][rules->Event()] = std::move(section);
        }
    }
    return {std::move(answer)};
}

// A record's "support" section names the desk by a file of this server
// ("support.php"); the player gets it as this server's address.
void ApiCommands::AddSupportDesk(const Player& player, Json& answer) const
{
    // Without a "support" object the answer stays as it is. With one, "users" must already hold
    // the player's record, since the section is taken out of it at the end; Info calls this after
    // filling "users" for that reason.
    const Json* support = ObjectField(player.Record, "support");
    if (support == nullptr) {
        return;
    }
    Json section = *support;
    const std::string url = TextField(section, "url");
    // An "url" that already starts with "http" is kept, as a prefix would run two addresses
    // together. An empty one is kept too, otherwise it would turn into the bare address of this
    // server.
    if (!url.empty() && !url.starts_with("http")) {
        section["url"] = _addresses.BaseUrl() + url;
    }
    answer["support"] = std::move(section);
    answer["users"][player.Uid].erase("support");
}

// Answers the wanted files either in one line or, with "split", in one line per file in the order
// asked for. Three wanted files of which one is unknown give two lines when split and one line
// with two entries when not. Each entry leaves out the contents when the client's CRC is current.
// A request without a "files" list is refused.
std::vector<Json> ApiCommands::GetFiles(CommandCall& call) const
{
    const auto files = call.Request.find("files");
    if (files == call.Request.end() || !files->is_array()) {
        return {ErrorAnswer("getfiles needs a \"files\" list")};
    }
    const bool split = BoolField(call.Request, "split");
    std::vector<Json> lines;
    Json together = Json::object();
    for (const auto& wanted : *files) {
        const std::string name = TextField(wanted, "name");
        const StaticFile* file = _data.FindFile(name);
        if (file == nullptr) {
            continue; // unknown files are left out: the client keeps what it has
        }
        // The tutorial settings may replace this one file. Its entry is then made from the changed
        // version and that version's CRC, so a client holding the unchanged file is sent the new
        // contents.
        const std::optional<StaticFile> changed = name == TutorSettings::FileName ? _tutorSettings.Changed(*file) : std::nullopt;
        Json entry = FileEntry(changed ? *changed : *file, IntegerField(wanted, "crc32").value_or(0));
        if (split) {
            Json one = Json::object();
            one[name] = std::move(entry);
            // A name wanted twice gives two lines here, while in the combined answer below the
            // second entry replaces the first.
            lines.push_back(FilesAnswer(std::move(one)));
        } else {
            together[name] = std::move(entry);
        }
    }
    // True for an unsplit request, and also for a split one in which no wanted file was known.
    // Either way the client gets at least one line, if need be with an empty "files".
    if (lines.empty()) {
        lines.push_back(FilesAnswer(std::move(together)));
    }
    return lines;
}

// Merges the sent settings into the record and leaves the ones not sent to PlayerSettings. It
// saves for itself instead of using RecordCommand, so no level check is made. A "sett" that is not
// an object is refused before anything is touched.
std::vector<Json> ApiCommands::SaveSettings(CommandCall& call)
{
    const auto settings = call.Request.find("sett");
    if (settings == call.Request.end() || !settings->is_object()) {
        return {ErrorAnswer("flash needs a \"sett\" object")};
    }
    PlayerSettings::Merge(call.Caller->Record, *settings);
    _players.Save();
    return {Json::object()};
}

// Makes a handler from a rule member function, so that a rule taking the record and the request
// needs no lambda of its own in the table. It accepts const member functions only; a rule of
// another shape has to be wrapped around RecordCommand by hand.
template <class Rules>
ApiCommands::Handler ApiCommands::RecordHandler(const Rules& rules, Json (Rules::*rule)(Json&, const Json&) const)
{
    // The rule object is held by reference and called long after this function has returned. It
    // must therefore be a member of this object or something that lives as long, never a
    // temporary.
    return [this, &rules, rule](CommandCall& call) {
        return RecordCommand(call, [&rules, rule](Json& record, const Json& request) { return (rules.*rule)(record, request); });
    };
}

// Like RecordHandler, but a successful command also puts one count into the money box under the
// given trigger, as a sent car order does with ORDERS_BOARD.
template <class Rules>
ApiCommands::Handler ApiCommands::FillingHandler(const Rules& rules, Json (Rules::*rule)(Json&, const Json&) const, int trigger)
{
    return [this, &rules, rule, trigger](CommandCall& call) {
        return RecordCommand(call, [this, &rules, rule, trigger](Json& record, const Json& request) {
            Json answer = (rules.*rule)(record, request);
            // The filling happens within the rule that RecordCommand runs, so it is covered by the
            // same save and can add to the same answer. Refused commands fill nothing.
            if (!answer.contains("error")) {
                _moneyBoxRules.Fill(record, trigger, 1, answer);
            }
            return answer;
        });
    };
}

// Starts a contract and, only if that worked, lets the tutorial react and then fills the money
// box. All three share one record, one answer and one save.
std::vector<Json> ApiCommands::StartContract(CommandCall& call)
{
    return RecordCommand(call, [this](Json& record, const Json& request) {
        Json answer = _productionRules.Start(record, request);
        if (!answer.contains("error")) {
            _tutorRules.AfterSlotCommand(record);
            // ContractTrigger gives 0 for a contract that does not count towards the money box.
            // Any other value is the trigger to fill, and unlike with FillingHandler it depends on
            // the request.
            if (const int trigger = _moneyBoxRules.ContractTrigger(record, request)) {
                _moneyBoxRules.Fill(record, trigger, 1, answer);
            }
        }
        return answer;
    });
}

// The money box is filled with the energy the removal really cost. That is measured on the record
// around the rule rather than taken from the answer, so the rule need not report it.
std::vector<Json> ApiCommands::RemoveStoryObject(CommandCall& call)
{
    return RecordCommand(call, [this](Json& record, const Json& request) {
        // Works on a copy of "info", so measuring the energy cannot change the record. A record
        // without "info" is measured as an empty one.
        const auto energy = [&record] {
            Json info = record.value("info", Json::object());
            return StoryEnergy(info, SecondsNow()).Held();
        };
        // Must be read before the removal, as the old amount cannot be had from the record
        // afterwards. With 50 before and 38 after, the money box is filled by 12.
        const std::int64_t before = energy();
        Json answer = _storyObjectRules.Remove(record, request);
        if (!answer.contains("error")) {
            _moneyBoxRules.Fill(record, MoneyBoxRules::REMOVE_ENERGY, before - energy(), answer);
        }
        return answer;
    });
}

// Helps with a friend's trees. It does not go through RecordCommand, which works on the caller's
// record alone, so no level check follows.
std::vector<Json> ApiCommands::HelpFriendTrees(CommandCall& call)
{
    const std::string uid = TextField(call.Request, "fid");
    Player* owner = _players.Find(uid);
    // A stored player takes precedence over a sample neighbour with the same uid. The owner
    // pointer is kept as well as the record, because it tells the two cases apart further down.
    Json* record = owner != nullptr ? &owner->Record : SampleNeighbour(uid);
    // Refuses an unknown friend and also the caller's own uid, so that nobody helps themselves.
    if (record == nullptr || owner == call.Caller) {
        return {ErrorAnswer("frndobjhelp needs a friend's \"fid\"")};
    }
    // The friend's record comes first and the helper's second, the reverse of HelpFriend for
    // trains. Both are plain Json references, so swapping them would still compile.
    Json answer = _wishRules.HelpTrees(*record, call.Caller->Record, call.Request);
    if (!answer.contains("error") && owner != nullptr) {
        _players.Save();
    }
    return {answer};
}

// Shows a map of the player named by "fuid", or of the caller when none is named. Only stored
// players have one here: a sample neighbour's uid is refused like an unknown one.
std::vector<Json> ApiCommands::GetMap(CommandCall& call)
{
    const std::string uid = TextField(call.Request, "fuid");
    Player* owner = uid.empty() ? call.Caller : _players.Find(uid);
    if (owner == nullptr) {
        return {ErrorAnswer("getmap names no stored player")};
    }
    // Seeding comes before the map is read, so a map made just now is already in this answer.
    // SeedEstateMap tells whether it changed the record, and without a change nothing is saved.
    // The change goes to the owner's record, even when someone else asks.
    if (_storyRules.SeedEstateMap(owner->Record, call.Request)) {
        _players.Save();
    }
    return {_storyRules.GetMap(owner->Record, call.Request)};
}

// The common path of commands that change the caller's record. The rule gets the stored record
// itself and not a copy, so a rule has to refuse before it changes anything: with an "error"
// nothing is saved here, but a change already made would remain in the record in memory.
std::vector<Json> ApiCommands::RecordCommand(CommandCall& call, const std::function<Json(Json&, const Json&)>& rule)
{
    // Both experience values are taken before the rule runs, since it may raise them in place. If
    // it takes the farm's from 90 to 120, AfterCommand is handed 90 beside a record that already
    // says 120 and can tell what was gained.
    const std::int64_t experience = _levelRules.Experience(call.Caller->Record);
    const std::int64_t estateExperience = _estateLevelRules.Experience(call.Caller->Record);
    Json answer = rule(call.Caller->Record, call.Request);
    if (!answer.contains("error")) {
        // The level rules run after the rule and before the save, so what they change is stored
        // along with the command and what they add to the answer reaches the client at once.
        _levelRules.AfterCommand(call.Caller->Record, experience, answer);
        _estateLevelRules.AfterCommand(call.Caller->Record, estateExperience, answer);
        _players.Save();
    }
    return {answer};
}

// Puts help into a friend's train. It works on two records, so it looks up the friend and saves by
// itself instead of going through RecordCommand, and no level check follows.
std::vector<Json> ApiCommands::HelpFriendTrain(CommandCall& call)
{
    Json* owner = OtherPlayerRecord(TextField(call.Request, "fid"));
    // The record addresses are compared, not the uids: OtherPlayerRecord returns the stored record
    // itself, so the caller's own uid leads to the very same address and is refused.
    if (owner == nullptr || owner == &call.Caller->Record) {
        return {ErrorAnswer("frndtrainhelp: no such friend")};
    }
    // The helper's record comes first and the train owner's second. Keep that order, as the
    // compiler cannot tell the two apart.
    Json answer = _trainOrderRules.HelpFriend(call.Caller->Record, *owner, call.Request);
    if (!answer.contains("error")) {
        _players.Save();
    }
    return {answer};
}

// Fills the train through a running buff. The buff is checked first, so without one of the right
// type the train rules are not reached and the record stays as it was. The filling itself gets
// only the record, as the request merely serves to find the buff.
std::vector<Json> ApiCommands::UseTrainFillBuff(CommandCall& call)
{
    return RecordCommand(call, [this](Json& record, const Json& request) {
        if (!_buffRules.IsActiveOfType(record, request, TrainFillBuffType)) {
            return ErrorAnswer("buffuse: no such train-fill buff is running");
        }
        return _trainOrderRules.FillByBuff(record);
    });
}

// Finds the record of a player by uid, first among the stored players and then among the sample
// neighbours. The result may be changed in place; null means neither knows the uid. Several rule
// objects got this as their lookup in the constructor.
Json* ApiCommands::OtherPlayerRecord(std::string_view uid)
{
    if (Player* stored = _players.Find(uid)) {
        return &stored->Record;
    }
    return SampleNeighbour(uid);
}

// The neighbours are an object keyed by uid, and the result points at the entry inside it. A
// change made through it stays with this object's neighbours and is not part of the player store,
// so PlayerStore's Save has no hand in it.
Json* ApiCommands::SampleNeighbour(std::string_view uid)
{
    const auto sample = _neighbours.find(uid);
    return sample != _neighbours.end() ? &*sample : nullptr;
}

// For commands that need no change on the server: the empty object has no "error", which is the
// key that marks a refusal here.
std::vector<Json> ApiCommands::Acknowledge(CommandCall&)
{
    return {Json::object()};
}

// The client gets the same empty answer whatever it logs. Log tells whether the entry changed the
// record, so the frequent entries that change nothing cost no save.
std::vector<Json> ApiCommands::BehaviourLog(CommandCall& call)
{
    if (_tutorRules.Log(call.Caller->Record, call.Request)) {
        _players.Save();
    }
    return {Json::object()};
}

// Places a building and then lets the tutorial react to it. AfterBuild gets the answer as well, so
// it can add to what the client is told, and it is skipped when the building was refused.
std::vector<Json> ApiCommands::TutorBuild(CommandCall& call)
{
    return RecordCommand(call, [this](Json& record, const Json& request) {
        Json answer = _mapRules.Add(record, request);
        if (!answer.contains("error")) {
            _tutorRules.AfterBuild(record, request, answer);
        }
        return answer;
    });
}

// Runs a production rule on a slot and follows it up for the tutorial and the flower week. The
// rule is passed as a member pointer, so another slot command can share the follow-up; "contrend"
// uses it with Collect.
std::vector<Json> ApiCommands::SlotCommand(CommandCall& call, Json (ProductionRules::*rule)(Json&, const Json&) const)
{
    return RecordCommand(call, [this, rule](Json& record, const Json& request) {
        // A copy taken before the rule, because the rule changes the items in place.
        // CountCollected needs the old amounts to see what came in: 3 of an item before and 5
        // afterwards means 2 collected. A record without items counts from an empty object.
        const Json itemsBefore = record.value("items", Json::object());
        Json answer = (_productionRules.*rule)(record, request);
        if (!answer.contains("error")) {
            _tutorRules.AfterSlotCommand(record);
            _flowerWeekRules.CountCollected(record, itemsBefore, answer);
        }
        return answer;
    });
}

// Moves an account link from "old_uid" to the calling farm. The new uid is taken from the caller
// and not from the request, so a client can link only to the farm it is playing.
std::vector<Json> ApiCommands::ChangeUid(CommandCall& call)
{
    // The order is the old uid, the account, the new uid. Link reports failure by false, and then
    // the client gets an error in place of "success".
    if (!_accountLinks.Link(TextField(call.Request, "old_uid"), TextField(call.Request, "nsn"), call.Caller->Uid)) {
        return {ErrorAnswer("changeuid: old_uid is not the farm that looked the account up")};
    }
    return {Json{{"success", true}}};
}

// Issues a code for the calling farm's account. The present time is passed in, as the code comes
// with a "ttl", and no code is issued for a farm that has not signed in.
std::vector<Json> ApiCommands::IssueMobileCode(CommandCall& call)
{
    const auto code = _accountLinks.IssueCode(call.Caller->Uid, TextField(call.Request, "sn"), SecondsNow());
    if (!code) {
        return {ErrorAnswer("infokeyprofile: the farm has not signed in")};
    }
    // The pair holds the code and its "ttl". They are nested under "users", the uid and "pkey",
    // the same "users" by uid layout that Info answers with.
    return {Json{{"users", {{call.Caller->Uid, {{"pkey", {{"key", code->first}, {"ttl", code->second}}}}}}}}};
}

// Any non-empty "confirm" text counts as a yes. Without it nothing changes and "success" is false,
// which is a normal answer and not an "error".
std::vector<Json> ApiCommands::Unlink(CommandCall& call)
{
    const bool confirmed = !TextField(call.Request, "confirm").empty();
    if (confirmed) {
        // With the key at 0 the next "info" starts a new session even if the client claims a
        // "relogin".
        call.Caller->SessionKey = 0;
    }
    return {Json{{"success", confirmed}}};
}

// Lists the push servers by id, all with this server's host and TCP port. Settings that announce
// two ids give two entries with the same endpoint.
Json ApiCommands::PushServers() const
{
    Json servers = Json::object();
    const Json endpoint = {{"host", ServerAddresses::Host}, {"port", _addresses.TcpPort}};
    const auto msrv = _data.ServerSettings().find("msrv");
    if (msrv != _data.ServerSettings().end() && msrv->contains("servers") && (*msrv)["servers"].is_object()) {
        // Only the ids are taken over. They have to survive because player records name a push
        // server by its id, and a channel whose id was missing here would have no server to
        // connect to.
        for (const auto& [id, ignored] : (*msrv)["servers"].items()) {
            servers[id] = endpoint; // every announced push server is this one
        }
    }
    // Reached when the settings have no "msrv", no "servers" object in it or an empty one. The
    // client then still gets one server, under the default id.
    if (servers.empty()) {
        servers[DefaultPushServerId] = endpoint;
    }
    return servers;
}

// The WebSocket endpoint has the same host as the push servers but a port of its own, and the
// virtual host comes from the sample data.
Json ApiCommands::WebSocketServer() const
{
    // Each element is a pair that starts with a string, which is why the JSON library makes an
    // object of the list. One element of another form would turn the whole answer into an array.
    return {{"host", ServerAddresses::Host}, {"port", _addresses.WsPort}, {"vhost", _data.WebSocketVhost()}};
}

} // namespace devserver
