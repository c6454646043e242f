/*
 * Reads the current player once and walks through groups of rows, each of which turns levels,
 * saved keys and game state into a condition for one tutorial. Rows that pass build the tutorial
 * and hand it to the controller, through StartIfIdle where a running one of the same type must
 * block it and through StartIf where the condition alone decides. The farmer pass and zoo rows
 * instead call tutorials the controller already holds. The order of the calls is the order of
 * registration, so moving a row changes which tutorial comes first. The helicopter, mini game and
 * party checks can also be called on their own.
 */
#include "Tutors/TutorStartCheck.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Static/Story/Actions/Base/SetTutorKeyAction.h"
#include "Tutors/ChangePosition/ChangePositionTutor.h"
#include "Tutors/Estate2/AfterEstate2Tutor.h"
#include "Tutors/Estate2/DonkeyShirtTutor.h"
#include "Tutors/Estate2/EstateCatTutor.h"
#include "Tutors/Estate2/GrillBarTutor.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "Tutors/Estate2/RestorerTutor.h"
#include "Tutors/Estate2/TeletypeSkinTutor.h"
#include "Tutors/EstateTutor.h"
#include "Tutors/Events/FlowersTutor.h"
#include "Tutors/Events/Forest1Tutor.h"
#include "Tutors/Events/ForestFirstRewardTutor.h"
#include "Tutors/Events/ForestKeysTutor.h"
#include "Tutors/Events/FW2Tutor.h"
#include "Tutors/Events/FW3Tutor.h"
#include "Tutors/Events/FW4Tutor.h"
#include "Tutors/Events/FW5Tutor.h"
#include "Tutors/Events/FW6Tutor.h"
#include "Tutors/Events/Meta1Tutor_OBSOLETE.h"
#include "Tutors/Events/Submarine1Tutor.h"
#include "Tutors/Events/Submarine2Tutor.h"
#include "Tutors/Events/SubmarineBatteryTutor.h"
#include "Tutors/Events/SubmarineBoostTutor.h"
#include "Tutors/Events/SubmarineFuelTutor.h"
#include "Tutors/Events/SubmarineUpgradeTutor.h"
#include "Tutors/HelicopterTutor.h"
#include "Tutors/Party/PartyForestFlowerTutor.h"
#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "Tutors/Story/StoryTutor.h"
#include "Tutors/TutorAcademy.h"
#include "Tutors/TutorAirshipBuild.h"
#include "Tutors/TutorAlice.h"
#include "Tutors/TutorAnimalUpgrader.h"
#include "Tutors/TutorBuff.h"
#include "Tutors/TutorCommunity.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorDelivery.h"
#include "Tutors/TutorFarmerPass.h"
#include "Tutors/TutorFishFarm.h"
#include "Tutors/TutorMarket.h"
#include "Tutors/TutorNotify.h"
#include "Tutors/TutorOfferOnline.h"
#include "Tutors/TutorPanda.h"
#include "Tutors/TutorPet.h"
#include "Tutors/TutorRacing.h"
#include "Tutors/TutorSpeedUpHouse.h"
#include "Tutors/TutorStoryMap.h"
#include "Tutors/TutorTeletype.h"
#include "Tutors/TutorTrain.h"
#include "Tutors/TutorZoo.h"
#include "UI/OffersController.h"
#include "User/Buffs/UserBuffs.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// Holds references into the user and the static settings, so it must not be kept beyond the check
// that made it. Level is a copy, 0 for a user without a level.
struct TutorStartCheck::Player {
    const UserData& User;
    const UserSettings& Keys;
    const ::Settings& Settings;
    int Level = 0;
};

namespace {

// A value guarantees that the user, the saved keys and the static settings exist, so the rows use
// them without null tests. It does not cover Offers or Buffs, which the rows test themselves.
std::optional<TutorStartCheck::Player> StartCheckPlayer()
{
    const UserData* user = Game::User.get();
    const ::Settings* settings = Game::Settings();
    if (user == nullptr || user->Settings == nullptr || settings == nullptr) {
        return std::nullopt;
    }
    return TutorStartCheck::Player{*user, *user->Settings, *settings, user->Level != nullptr ? user->Level->Id : 0};
}

// Calls the given check through a member pointer; without Game::Checks the answer is false, so the
// row that asked starts nothing.
bool StartCheckHas(bool (GameChecks::*check)() const)
{
    return Game::Checks != nullptr && (*Game::Checks.*check)();
}

bool StartCheckEstate2Available() { return Game::Checks != nullptr && Game::Checks->IsEstate2Available(false); }

// Only on the own farm: the party and zoo maps have no upgrader of the player's.
bool StartCheckAnimalUpgraderBuilt()
{
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    const MapObject* upgrader = home != nullptr && home->IsHome() ? home->GetAnimalUpgrader() : nullptr;
    return upgrader != nullptr && upgrader->IsBuilt();
}

bool StartCheckOnOwnFarm()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsHome() && map->IsFarm();
}

} // namespace

// The tutorial is constructed before the controller sees it, so T's constructor runs even when the
// controller refuses a duplicate.
template <class T, class... Args>
void TutorStartCheck::Start(Args&&... args)
{
    _controller.AddTutorAndStart(std::make_shared<T>(std::forward<Args>(args)...));
}

template <class T, class... Args>
void TutorStartCheck::StartIf(bool condition, Args&&... args)
{
    if (condition) {
        Start<T>(std::forward<Args>(args)...);
    }
}

// The running tutorials are searched only when the condition holds. The condition itself is worked
// out by the caller beforehand, so its own null tests must come first within it.
template <class T, class... Args>
void TutorStartCheck::StartIfIdle(bool condition, Args&&... args)
{
    StartIf<T>(condition && !_controller.TutorsHasType<T>(), std::forward<Args>(args)...);
}

// Without a player no row is tried, not even those that read nothing from it. The keys are
// references, so a later row sees a key that an earlier row's tutorial has just saved, while the
// level stays as it was when the check began.
void TutorStartCheck::Run(bool afterLevelUp, bool firstTutorCheck)
{
    const std::optional<Player> player = StartCheckPlayer();
    if (!player) {
        return;
    }
    StoryOfferRow();
    FirstFarmRows(*player);
    BuildingRows(*player, afterLevelUp);
    CharacterRows(*player);
    EstateRows(*player);
    StartIfIdle<TutorAirshipBuild>(player->Level >= player->Settings.LEVEL_NEED_AIRSHIP && !player->Keys.WasAirshipTutor());
    FlowerEventRows();
    LaterFarmRows(*player);
    FarmerPassRow(firstTutorCheck);
    ZooRows(*player);
    RunMiniGameTutors();
}

// The first story offer's tutorial takes over from the two that would stand in its way.
void TutorStartCheck::StoryOfferRow()
{
    // The second test keeps repeated checks from stopping and starting things again while the
    // offer's tutorial already runs.
    if (OffersController::GetStoryOfferMeta1() == nullptr || _controller.TutorsHasType<Meta1Tutor_OBSOLETE>()) {
        return;
    }
    _controller.StopTutorIfItExist<TutorSpeedUpHouse>();
    _controller.StopTutorIfItExist<TutorPanda>();
    Start<Meta1Tutor_OBSOLETE>();
}

void TutorStartCheck::FirstFarmRows(const Player& player)
{
    const UserSettings& keys = player.Keys;
    // Either of the two keys being set is enough to keep this tutorial away.
    StartIfIdle<TutorPanda>(keys.WasPandaTutor() == 0 && keys.OldPandaTutor() == 0);
    // One tutorial type teaches all three houses, so the row stays due until every key is 1. With
    // the thresher key at 1 and the pump house key at 0 it starts again, and SelectModelId picks
    // the pump house. The story offer is not tested here, because the tutorial's own Start holds
    // back while that offer is on.
    StartIfIdle<TutorSpeedUpHouse>(keys.WasTresherTutor() != 1 || keys.WasPumpHouseTutor() != 1 || keys.WasVagonTutor() != 1);
    const bool onlineOffer = player.User.Offers != nullptr && player.User.Offers->GetByType<UserOfferOnlineBonus>() != nullptr;
    // The step count must be below the setting: with a setting of 3, steps 0 to 2 still start it
    // and step 3 no longer does. The offer must also be among the user's offers.
    StartIfIdle<TutorOfferOnline>(player.Level >= player.Settings.LEVEL_NEED_TIME_IN_GAME_TUTOR
        && keys.PlayTimeTutorStep() < player.Settings.STEPS_NEED_TIME_IN_GAME_TUTOR && onlineOffer);
}

// Only the delivery tutorial cares whether a level-up screen has just closed.
void TutorStartCheck::BuildingRows(const Player& player, bool afterLevelUp)
{
    const UserSettings& keys = player.Keys;
    const ::Settings& settings = player.Settings;
    const int level = player.Level;
    StartIfIdle<TutorTeletype>(level >= settings.LEVEL_NEED_TELETYPE && !keys.WasTeletypeTutor());
    StartIfIdle<TutorMarket>(level >= settings.LEVEL_NEED_MARKET && !keys.WasMarketTutor());
    // afterLevelUp is not part of the condition; it is passed on to the tutorial's constructor.
    StartIfIdle<TutorDelivery>(level >= settings.LEVEL_NEED_DELIVERY && !keys.WasDeliveryTutor(), afterLevelUp);
    StartIfIdle<TutorAcademy>(level >= settings.LEVEL_NEED_ACADEMY && !player.User.Meta2Enabled && keys.WasAcademyTutor() == 0);
    StartIfIdle<TutorAlice>(level >= UserSettings::LEVEL_NEED_ALICE_TUTOR && keys.WasAliceTutor() == 0);
    StartIfIdle<TutorTrain>(level >= settings.LEVEL_NEED_TRAIN && !keys.WasTrainTutor());
    // The tutorial has two keys, and the row stays due while either is unset: with the first saved
    // and the second not, it still starts.
    StartIfIdle<TutorCommunity>(
        level >= settings.LEVEL_NEED_COMMUNITY && (!keys.WasCommunityTutor() || !keys.WasCommunityTutor2()));
    StartIfIdle<TutorRacing>(level >= settings.LEVEL_NEED_RACING && !keys.WasRacingTutor());
}

void TutorStartCheck::CharacterRows(const Player& player)
{
    StartIfIdle<TutorPet>(player.Keys.WasPetTutor() == 0 && TutorPet::IsPetOnMap());
    StartIfIdle<TutorNotify>(
        SocialNetwork::HaveNotify && player.Level >= UserSettings::LEVEL_NEED_NOTIFY_TUTOR && player.Keys.WasNotifyTutor() == 0);
}

// The second estate's tutorials guard themselves against a second run.
void TutorStartCheck::EstateRows(const Player& player)
{
    const UserSettings& keys = player.Keys;
    const ::Settings& settings = player.Settings;
    const int level = player.Level;
    // A required level of 0 or less switches this row off. Without that test a setting of 0 would
    // let every player through, since even the level 0 of a player without one passes 0 >= 0.
    StartIfIdle<EstateTutor>(level >= settings.LEVEL_NEED_ESTATE && settings.LEVEL_NEED_ESTATE > 0
        && !player.User.IsEstate2Enabled && keys.EstateTutor() == 0);
    // Asked once and shared by the postman, after-estate and cat rows; the restorer has its own
    // availability check.
    const bool estate2 = StartCheckEstate2Available();
    StartIf<PostmanTutor>(!PostmanTutor::WasTutor() && estate2);
    StartIf<AfterEstate2Tutor>(AfterEstate2Tutor::NeedTutor() && estate2);
    StartIf<RestorerTutor>(
        RestorerTutor::NeedTutor() && !RestorerTutor::WasTutor() && StartCheckHas(&GameChecks::IsEstateRestorerAvailable));
    StartIf<GrillBarTutor>(GrillBarTutor::NeedTutor() && !GrillBarTutor::WasTutor());
    // As with the community row, one unset key of the two keeps it due.
    StartIfIdle<TutorAnimalUpgrader>(level >= settings.LEVEL_NEED_ANIMAL_UPGRADER
        && (!keys.WasAnimalUpgraderTutor() || !keys.WasAnimalUpgraderTutor2()));
    // The level alone is not enough here: the upgrader must also stand built on the player's own
    // home map, so the row starts nothing elsewhere.
    StartIfIdle<DonkeyShirtTutor>(
        DonkeyShirtTutor::NeedTutor() && level >= settings.LEVEL_NEED_ANIMAL_UPGRADER && StartCheckAnimalUpgraderBuilt());
    StartIfIdle<TeletypeSkinTutor>(TeletypeSkinTutor::NeedTutor() && level >= settings.LEVEL_NEED_TELETYPE);
    StartIf<EstateCatTutor>(EstateCatTutor::NeedTutor() && estate2);
    CheckHelicopterTutor();
}

// Takes its own player rather than a parameter, because it is also callable outside Run, where
// none has been read yet.
void TutorStartCheck::CheckHelicopterTutor()
{
    const std::optional<Player> player = StartCheckPlayer();
    if (!player) {
        return;
    }
    // Needs two keys in opposite states: the unlock key already set and the helicopter tutorial's
    // own key still 0.
    StartIfIdle<HelicopterTutor>(player->Level >= player->Settings.LEVEL_NEED_ESTATE
        && player->Keys.WasTutor(std::string(SetTutorKeyAction::HELICOPTER_UNLOCK))
        && player->Keys.EstateHelicopterTutor() == 0);
}

void TutorStartCheck::FlowerEventRows()
{
    // These rows have no idle test, so what keeps a flower tutorial from being built again is its
    // game check turning false or the controller's duplicate guard.
    StartIf<FlowersTutor>(StartCheckHas(&GameChecks::NeedFlowersTutor));
    StartIf<FW2Tutor>(StartCheckHas(&GameChecks::NeedFlowers2Tutor));
    StartIf<FW3Tutor>(StartCheckHas(&GameChecks::NeedFlowers3Tutor));
    StartIf<FW4Tutor>(StartCheckHas(&GameChecks::NeedFlowers4Tutor));
    StartIf<FW5Tutor>(StartCheckHas(&GameChecks::NeedFlowers5Tutor));
    StartIf<FW6Tutor>(StartCheckHas(&GameChecks::NeedFlowers6Tutor));
}

void TutorStartCheck::LaterFarmRows(const Player& player)
{
    const UserSettings& keys = player.Keys;
    const ::Settings& settings = player.Settings;
    const int level = player.Level;
    StartIfIdle<ChangePositionTutor>(ChangePositionTutor::NeedTutor());
    // Buffs may be null even for a valid Player, so it is tested before NeedTutor is called on it.
    StartIfIdle<TutorBuff>(level >= settings.LEVEL_NEED_BUFFS && player.User.Buffs != nullptr && player.User.Buffs->NeedTutor());
    StartIfIdle<TutorFishFarm>(
        level >= settings.LEVEL_NEED_FISH_STORAGE && (!keys.WasFishStorageTutor() || !keys.WasFishStorageTutor2()));
    // The farm test belongs here because TutorStoryMap::Start ends itself at once off the own
    // farm; without it, each check elsewhere would build a tutorial only to drop it.
    StartIfIdle<TutorStoryMap>(!keys.WasStoryMapTutor() && keys.Meta1TutorStep() > 0 && StartCheckOnOwnFarm());
    StartIf<StoryTutor>(StoryTutor::NeedTutor() && !StoryTutor::WasTutor());
}

void TutorStartCheck::FarmerPassRow(bool firstTutorCheck)
{
    const MapBase* map = Game::Map();
    // Limited to the first check, so later checks in the same run of the controller do not bring
    // the board up again. It uses the controller's lasting FarmerPass object, so no duplicate
    // guard is involved.
    if (map != nullptr && map->IsHome() && firstTutorCheck && StartCheckHas(&GameChecks::IsFarmerPassAvailable)) {
        _controller.FarmerPass->StartFarmerPassBoardTutor();
    }
}

void TutorStartCheck::ZooRows(const Player& player)
{
    const MapBase* map = Game::Map();
    if (map == nullptr || !map->IsZoo()) {
        return;
    }
    // The steps are methods of one zoo tutorial owned by the controller, called in order on each
    // check made on a zoo map. No saved key is tested here, so whether a step has anything to show
    // is left to the step.
    TutorZoo& zoo = _controller.Zoo();
    zoo.ZooTutor1();
    zoo.ZooTutor2();
    zoo.ZooTutor3();
    zoo.ZooTutor4();
    // The aviary step waits until the first story event is neither needed nor on offer; the steps
    // around it do not.
    if (!player.User.NeedMeta1 && OffersController::GetStoryOfferMeta1() == nullptr) {
        zoo.ZooAviaryUnlockTutor();
    }
    zoo.ZooAttractionBuildTutor();
}

// The submarine and forest games' tutorials end themselves when shown.
void TutorStartCheck::RunMiniGameTutors()
{
    // Each row rests on its class's NeedTutor alone and reads no player, so this can be called
    // apart from Run without one.
    StartIf<Submarine1Tutor>(Submarine1Tutor::NeedTutor());
    StartIf<Submarine2Tutor>(Submarine2Tutor::NeedTutor());
    StartIf<SubmarineUpgradeTutor>(SubmarineUpgradeTutor::NeedTutor());
    StartIf<SubmarineBoostTutor>(SubmarineBoostTutor::NeedTutor());
    StartIf<SubmarineBatteryTutor>(SubmarineBatteryTutor::NeedTutor());
    StartIf<SubmarineFuelTutor>(SubmarineFuelTutor::NeedTutor());
    StartIf<Forest1Tutor>(Forest1Tutor::NeedTutor());
    StartIf<ForestKeysTutor>(ForestKeysTutor::NeedTutor());
    StartIf<ForestFirstRewardTutor>(ForestFirstRewardTutor::NeedTutor());
}

// Not one of Run's rows: it has to be called separately, as does the party forest check.
void TutorStartCheck::CheckPartySubmarineTutor() { StartIfIdle<PartySubmarineTutor>(PartySubmarineTutor::NeedTutor()); }

void TutorStartCheck::CheckPartyForestTutor()
{
    // Both are tried in one call, the start tutorial first, so it registers ahead of the flower
    // one if both are due.
    StartIfIdle<PartyForestStartTutor>(PartyForestStartTutor::NeedTutor());
    StartIfIdle<PartyForestFlowerTutor>(PartyForestFlowerTutor::NeedTutor());
}
