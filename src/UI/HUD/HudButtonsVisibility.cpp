/*
 * Decides which HUD widgets show, in two steps. Read gathers the map kind, its owner, the
 * tutorial, the connection sign and the feature gates into plain flags; Evaluate turns those flags
 * into one answer per widget and touches no game state. A new rule that needs game state therefore
 * gets its flag in Read first.
 */
#include "UI/HUD/HudButtonsVisibility.h"

#include "BuildSettings/BuildSettings.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Static/Areas/Area.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Tutors/TutorBuff.h"
#include "Tutors/TutorController.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

namespace {

// Ownership counts differently by kind: farm and zoo keep a flag for any owner beside the own one,
// story and party ignore the owner, and the estates are flagged only when they are the player's
// own. A friend's farm gives F without OF; a friend's estate sets none of these flags.
void ReadPlace(const UserMap& userMap, HudButtonsVisibility::Inputs& in)
{
    const Area& area = userMap.Area();
    const bool own = userMap.IsOwnerCurrent();
    in.F = area.IsFarm();
    in.OF = in.F && own;
    in.Z = area.IsZoo();
    in.OZ = in.Z && own;
    in.S = area.IsStory();
    in.P = area.IsParty();
    in.E1 = area.IsEstate() && own;
    in.E2 = area.IsEstate2() && own;
}

void ReadGates(HudButtonsVisibility::Inputs& in)
{
    // Without the checks every gate keeps its default of false, so the widgets that depend on one
    // stay hidden.
    const GameChecks* checks = Game::Checks.get();
    if (checks == nullptr) {
        return;
    }
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // The buff tutorial's hand starts on this button, so it shows while that tutorial runs.
    const TutorController* tutors = Game::Tutor();
    const bool buffTutorRuns = tutors != nullptr && tutors->TutorsHasType<TutorBuff>();
    const bool holdsBuffs = Game::User != nullptr && Game::User->Items != nullptr && Game::User->Items->HaveBuffs(true);
    // The availability check is required in every case; beyond it one reason is enough: the buff
    // tutorial was done, it is running now, or the player holds buffs.
    in.Buffs = checks->IsBuffsAvailable() && ((settings != nullptr && settings->WasBuffTutor()) || buffTutorRuns || holdsBuffs);
    in.Racing = checks->IsRacingAvailable(false);
    in.Community = checks->IsCommunityAvailable(false);
    in.Dynamite = checks->IsDynamiteAvailable() || BuildSettings::GameType() == GameTypeEnum::FarmEditor;
    in.Train = checks->IsTrainAvailable(false);
    in.TrainHasWishes = checks->IsTrainHasWishes();
    in.TreeWishes = checks->IsCurrentUserHasTreeWishes();
    in.HelicopterBase = checks->IsHelicopterBaseAvailable(false);
    in.Airship = checks->IsAirshipAvailable(false);
    in.StoryIslands = checks->IsStoryIslandsAvailable(false);
    const ::Settings* gameSettings = Game::Settings();
    const GameLevel* level = Game::User != nullptr ? Game::User->Level.get() : nullptr;
    // The required level itself already counts: with a requirement of 10, level 10 passes and
    // level 9 does not.
    in.News = gameSettings != nullptr && level != nullptr && level->Id >= gameSettings->LEVEL_NEED_NEWS;
}

} // namespace

HudButtonsVisibility::Inputs HudButtonsVisibility::Read(const MapBase& map, bool badConnection, bool needDrawFPButton)
{
    Inputs in;
    ReadPlace(map.UserMap(), in);
    in.T = Game::Tutor() != nullptr && Game::Tutor()->IsMainTutor();
    in.B = badConnection;
    ReadGates(in);
    const std::optional<std::string> network = Game::Social != nullptr ? Game::Social->Network : std::nullopt;
    // A missing network compares unequal to both names, so the flag is then false.
    in.MobileCodeNetwork = network == "mm" || network == "ok";
    in.NeedDrawFPButton = needDrawFPButton;
    return in;
}

HudButtonsVisibility::Shown HudButtonsVisibility::Evaluate(const Inputs& in)
{
    // Somebody else's farm. OF implies F, so on any farm exactly one of FF and OF holds.
    const bool FF = in.F && !in.OF;
    Shown shown{};
    shown.homeButton = !in.OF;
    shown.btnBackpack = in.S;
    shown.btnBuffs = in.Buffs;
    shown.shopButton = in.OF;
    shown.btnCar = in.OF && !in.T;
    shown.btnRacing = in.OF && in.Racing;
    shown.chatButton = (in.F || in.S || in.Z || in.E1 || in.E2) && in.Community;
    shown.friendsButton = in.F && !in.T;
    shown.btnPlane = in.S;
    shown.btnDynamite = in.S && in.Dynamite;
    shown.trainAlarm = FF && in.TrainHasWishes;
    // On another player's farm the alarm alone brings the button up, whatever the Train gate says;
    // on the player's own farm the alarm is off and the gate decides. This line reads trainAlarm,
    // so it must come after it.
    shown.btnTrain = shown.trainAlarm || (in.OF && in.Train);
    shown.btnTree = FF && in.TreeWishes;
    shown.btnMarket = false;
    shown.btnHelicopter = in.OF && in.HelicopterBase;
    shown.btnAirship = in.OF && in.Airship;
    shown.popInCounters = in.OF;
    shown.btnMap = in.S || (in.OF && in.StoryIslands);
    shown.mapIndicators = in.OF && in.StoryIslands;
    shown.ExpDisplay = !in.E1 && !in.E2 && !in.P;
    // The second estate gets neither experience display, as its level slider comes with
    // estate2Widgets.
    shown.EstateExpDisplay = in.E1;
    shown.btnEstateHelicopter = in.E1 && in.HelicopterBase;
    shown.btnEstateLocations = in.E1 || in.E2;
    shown.estate2Widgets = in.E2;
    shown.partyHUD = in.P;
    shown.btnNews = !in.B && in.OF && in.News;
    shown.btnRating = !in.B && in.OF && in.Airship;
    shown.btnMobileCode = !in.B && in.MobileCodeNetwork;
    shown.badConnectionText = in.B;
    // True means locked, not shown: inviting is open only on the player's own farm with the
    // connection sign down.
    shown.inviteFriendsLocked = !in.OF || in.B;
    shown.farmerPassButton = in.OF && in.NeedDrawFPButton;
    shown.ZooPanel = in.OZ;
    return shown;
}
