/*
 * Keeps an airship object, its animator and a board label in step with the competition's time
 * left, and routes taps to the matching window. A content update leads through
 * UpdateAirshipObject, which loads the ship asynchronously, to RefreshAir, which sets the starting
 * state. After that OnTimer compares CurState with the values it saw last and lets SetAirshipState
 * start a flight when one is due. Both paths share curState, so RefreshAir sets it before it calls
 * OnTimer. The asynchronous callbacks hold handles, because the hangar may be destroyed before
 * they run.
 */
#include "Map/MapObjects/MapObjectAirShip.h"

#include "Core/ButtonPrefab.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Bank/UserBank.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Settings.h"
#include "Static/Items/SkinItem.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "UI/Utils/AnimationFromSkeleton.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserSkin.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPTime.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AnimatorAnimationController.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/Text.h"

namespace {

// Level 1 is the hangar still to be bought; the airship stands there from level 2.
constexpr int AIRSHIP_UNBOUGHT_LEVEL = 1;
// Added to the hangar's own sorting order: a hangar at 10 gets its airship at 12.
constexpr int AIRSHIP_SORTING_ABOVE = 2;
constexpr const char* AIRSHIP_BANK_REF = "airship_upgrade";

UserAirship* FairOfCurrentPlayer() { return Game::User != nullptr ? Game::User->Airship.get() : nullptr; }

// The PvP contest runs, rather than the fair.
bool IsPvpContest() { return Game::User != nullptr && Game::User->IsPVPAvailable(); }

void OpenAirshipWindow(const std::string& window) { MapObjectWindows::Instance().Open(window).Done(); }

} // namespace

UserSkinObjectComponent* MapObjectAirShip::UserSkinComponent() const
{
    return UserMapObject != nullptr ? UserMapObject->GetUserMapComponent<UserSkinObjectComponent>() : nullptr;
}

// Gives 0 when the model or its level is missing. IsHidden treats that like an unbought hangar,
// while CheckAlarm, which wants exactly level 1, raises no alarm for it.
int MapObjectAirShip::LevelId() const
{
    return UserMapObject != nullptr && UserMapObject->Level != nullptr ? UserMapObject->Level->Id : 0;
}

bool MapObjectAirShip::IsOwnerCurrent() const { return MapObjectFeatures::IsOwnerCurrent(*this); }

bool MapObjectAirShip::IsHidden() const
{
    return LevelId() <= AIRSHIP_UNBOUGHT_LEVEL || UserMapObject == nullptr || UserMapObject->IsUnderConstruction();
}

engine::GameObject* MapObjectAirShip::OnReloadContent() { return InstantiateMapObjectLoader(); }

void MapObjectAirShip::AfterInit()
{
    MapObject::AfterInit();
    // The level is read once, at init. A hangar bought later keeps the component, and CheckAlarm
    // then answers false for it.
    if (!IsOwnerCurrent() || LevelId() > AIRSHIP_UNBOUGHT_LEVEL) {
        return;
    }
    engine::Handle<MapObjectAirShip> self(this);
    AddMapComponent<MapObjectAlarmBaseComponent>().Init(
        std::nullopt,
        [self] {
            const MapObjectAirShip* hangar = self.Get();
            return hangar != nullptr && hangar->CheckAlarm();
        },
        [](MapObject& owner) { return MapObjectPanels::Instance().SpawnBubbleBuildPanel(owner); });
}

// The level test has to come before the construction test: level 1 proves that UserMapObject is
// not null, which the last line relies on.
bool MapObjectAirShip::CheckAlarm() const
{
    return IsOwnerCurrent() && LevelId() == AIRSHIP_UNBOUGHT_LEVEL
        && MapObjectFeatures::PlayerLevel() >= MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_AIRSHIP)
        && !UserMapObject->IsUnderConstruction();
}

// With the name "airContainer" and a last skin whose ModelId is "x" the result is
// "Entities/airContainer_x"; without a skin or its item it is "Entities/airContainer".
// UpdateAirshipObject also uses the result to notice a change of skin.
std::string MapObjectAirShip::GetSkinName(const std::string& name) const
{
    std::string path = "Entities/" + name;
    UserSkinObjectComponent* skins = UserSkinComponent();
    const std::shared_ptr<UserSkin> last = skins != nullptr ? skins->LastSkin() : nullptr;
    const std::shared_ptr<SkinItem> item = last != nullptr ? last->Item() : nullptr;
    if (item != nullptr) {
        path += "_" + item->ModelId;
    }
    return path;
}

// The PvP contest never reports waiting. For the fair, time counts only while the offer has a
// current player, but the waiting flag is passed on regardless, so {0, true} is a possible answer
// and means that the airship is away.
std::pair<std::int64_t, bool> MapObjectAirShip::CurState() const
{
    if (IsPvpContest()) {
        const UserPVP* pvp = MapObjectFeatures::Instance().PVP();
        return {pvp != nullptr && pvp->Offer != nullptr ? pvp->Offer->AirshipTimeLeft() : 0, false};
    }
    const UserAirship* fair = FairOfCurrentPlayer();
    if (fair == nullptr) {
        return {0, false};
    }
    const bool hasPlayer = fair->Offer != nullptr && fair->Offer->CurrentPlayer() != nullptr;
    return {hasPlayer ? fair->Offer->AirshipTimeLeft() : 0, fair->WaitingForMultyQuery};
}

void MapObjectAirShip::UpdateAfterContent()
{
    MapObject::UpdateAfterContent();
    if (Disposed || Content() == nullptr) {
        return;
    }
    // The board and its label belong to the content, so they are looked up again after each
    // content update. Content without them leaves the handles empty, and the later uses test for
    // that.
    _board = Content()->Find("st_1/board");
    engine::GameObject* label = _board ? _board->Find("timer") : nullptr;
    timer = label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
    _curTime = -1;
    if (IsHidden()) {
        HideAirship();
        return;
    }
    // The listener outlives content updates, so a second one is not started while the first still
    // runs. On another player's farm there is no listener, and the state is then set through
    // RefreshAir alone.
    if (IsOwnerCurrent() && TimerListener.IsDisposed()) {
        engine::Handle<MapObjectAirShip> self(this);
        TimerListener = Utils::ForEachSecond([self] {
            if (MapObjectAirShip* hangar = self.Get()) {
                hangar->OnTimer();
            }
        });
    }
    UpdateAirshipObject();
}

void MapObjectAirShip::HideAirship()
{
    if (airShip) {
        airShip->SetActive(false);
    }
    if (timer) {
        timer->GetGameObject().SetActive(false);
    }
}

void MapObjectAirShip::UpdateAirshipObject()
{
    const std::string path = GetSkinName("airContainer");
    // The same skin with a living airship needs no load, just a fresh state. If the airship is
    // gone, or has not arrived yet, it is loaded even though the path is unchanged.
    if (lastSkinName == path && airShip) {
        RefreshAir();
        return;
    }
    lastSkinName = path;
    MapBase* map = Container();
    if (map == nullptr || map->Disposed || Content() == nullptr) {
        return;
    }
    engine::Handle<MapObjectAirShip> self(this);
    map->AssetManagerLocal.Create(path, Content()).Then([self, path](const engine::Handle<engine::GameObject>& ship) {
        MapObjectAirShip* hangar = self.Get();
        if (hangar == nullptr || hangar->Disposed) {
            // Nobody is left to own the airship, so it is destroyed here instead of staying behind
            // on the map.
            if (ship) {
                engine::Object::Destroy(ship.Get());
            }
            return;
        }
        hangar->OnAirshipArrived(ship.Get(), path);
    });
}

void MapObjectAirShip::OnAirshipArrived(engine::GameObject* ship, const std::string& path)
{
    if (ship == nullptr) {
        GameLogger::warning("[MapObjectAirShip] No airship at " + path);
        return;
    }
    // The old airship goes only now that its replacement is here, so a change of skin leaves no
    // gap, and a failed load keeps the old one.
    if (airShip) {
        engine::Object::Destroy(airShip.Get());
    }
    airShip = ship;
    ship->GetTransform().SetPosition(GetTransform().Position());
    auto* group = ship->GetComponent<engine::SortingGroup>();
    if (group == nullptr) {
        group = &ship->AddComponent<engine::SortingGroup>();
    }
    group->SetSortingLayerName("Default");
    group->SetSortingOrder(SortingOrder() + AIRSHIP_SORTING_ABOVE);
    RefreshAir();
}

// Sets the state directly, without a flight, so that a hangar built in the middle of a competition
// shows its airship already away. It cannot leave this to OnTimer: a tick may have stored the same
// values before the airship arrived, and OnTimer would then return early.
void MapObjectAirShip::RefreshAir()
{
    engine::GameObject* ship = airShip.Get();
    if (ship == nullptr) {
        return;
    }
    if (!moveAnimator) {
        auto* controller = ship->GetComponent<AnimatorAnimationController>();
        moveAnimator = controller != nullptr ? controller : &ship->AddComponent<AnimatorAnimationController>();
        moveAnimator->Init(ship->GetComponentInChildren<engine::Animator>(true));
    }
    if (engine::GameObject* aero = ship->Find("aero")) {
        auto* bridge = aero->GetComponent<AnimationFromSkeleton>();
        if (bridge == nullptr) {
            bridge = &aero->AddComponent<AnimationFromSkeleton>();
        }
        bridge->anim = aero->GetComponent<engine::SkeletonAnimation>();
    }
    const auto [timeLeft, waiting] = CurState();
    // Waiting counts as away even with no time left: {90, false} and {0, true} both give
    // STATE_OUT, {0, false} gives STATE_IDLE.
    curState = timeLeft > 0 || waiting ? STATE_OUT : STATE_IDLE;
    HangAirship(curState == STATE_OUT);
    moveAnimator->SetPlayOnInvisible(true);
    moveAnimator->SetInteger("state", curState);
    OnTimer();
}

// Runs once a second and at the end of RefreshAir. Unchanged values stop here, which also keeps
// SetAirshipState from restarting the flight each second while the fair waits at {0, true}.
void MapObjectAirShip::OnTimer()
{
    const auto [timeLeft, waiting] = CurState();
    if (timeLeft == _curTime && waiting == _curWaitingForMulty) {
        return;
    }
    _curTime = timeLeft;
    _curWaitingForMulty = waiting;
    SetAirshipState(timeLeft, waiting);
    UpdateTimerText(timeLeft);
}

void MapObjectAirShip::UpdateTimerText(std::int64_t timeLeft)
{
    if (timer) {
        // At zero the label is emptied rather than showing a zero time.
        timer->SetText(timeLeft >= 1 ? TextFormatting::GetNumericTime(timeLeft) : std::string());
    }
}

// Starts a flight when the competition and curState disagree. A count-down going from 1 to 0 with
// STATE_OUT calls FlyIn; a new time of 90 with STATE_IDLE or STATE_IN calls FlyOut. After landing
// curState stays STATE_IN until RefreshAir sets it again, so the outward test asks for "not out"
// rather than for "idle".
void MapObjectAirShip::SetAirshipState(std::int64_t timeLeft, bool waiting)
{
    engine::GameObject* ship = airShip.Get();
    if (ship == nullptr) {
        return;
    }
    // Asked again on each change, because construction can begin while the listener is running.
    if (IsHidden()) {
        HideAirship();
        return;
    }
    // Undoes HideAirship, which switches off the label together with the airship.
    if (!ship->ActiveSelf()) {
        ship->SetActive(true);
        if (timer) {
            timer->GetGameObject().SetActive(true);
        }
    }
    const bool away = curState == STATE_OUT;
    if (timeLeft > 0 || waiting) {
        // A fair that waits for the server sends the airship out again, whatever it did.
        if (!away || (timeLeft == 0 && waiting)) {
            FlyOut();
        }
    } else if (timeLeft == 0 && curState != STATE_IDLE) {
        FlyIn();
    }
}

void MapObjectAirShip::FlyOut()
{
    // The state is stored even without an animator, so that the next change is still judged
    // against the right one.
    curState = STATE_OUT;
    if (moveAnimator) {
        moveAnimator->SetPlayOnInvisible(false);
        moveAnimator->SetInteger("state", STATE_OUT);
        CullWhenLanded(moveAnimator->Play("go_out", false));
    }
    HangAirship(true);
}

void MapObjectAirShip::FlyIn()
{
    curState = STATE_IN;
    if (moveAnimator) {
        // The return flight also plays off screen; CullWhenLanded switches that off when it ends.
        moveAnimator->SetPlayOnInvisible(true);
        moveAnimator->SetInteger("state", STATE_IN);
        CullWhenLanded(moveAnimator->Play("go_in", false));
    }
    HangAirship(false);
}

void MapObjectAirShip::CullWhenLanded(engine::Promise<void> flight)
{
    // The flight may outlast the airship, so the callback keeps a handle to the animator and tests
    // it.
    engine::Handle<AnimatorAnimationController> animator = moveAnimator;
    flight
        .Then([animator] {
            if (animator) {
                animator->SetPlayOnInvisible(false);
            }
        })
        // A flight that another one replaced leaves the culling to that one.
        .Catch([](const std::exception_ptr&) {});
}

void MapObjectAirShip::HangAirship(bool away)
{
    engine::GameObject* ship = airShip.Get();
    MapBase* map = Container();
    engine::GameObject* mapContainer = map != nullptr && map->ObjectsContainer ? map->ObjectsContainer.Get() : nullptr;
    // Without a parent to move to, the airship stays where it hangs, but the board still follows
    // the state.
    engine::GameObject* parent = away ? mapContainer : Content();
    if (ship != nullptr && parent != nullptr) {
        ship->SetParent(parent, true);
    }
    if (_board) {
        _board->SetActive(away);
    }
}

void MapObjectAirShip::OnClick()
{
    MapObject::OnClick();
    // Unlike a tap that is merely refused by the level, a missing Game::Checks also ends the tap
    // here, before a window is chosen.
    if (!IsOwnerCurrent() || Game::Checks == nullptr || !Game::Checks->IsAirshipAvailable(true)) {
        return;
    }
    if (LevelId() <= AIRSHIP_UNBOUGHT_LEVEL) {
        // The purchase is offered only if the running competition has times; otherwise the message
        // takes its place.
        if (!TryShowNoOffer()) {
            BuyAirship();
        }
        return;
    }
    if (IsPvpContest()) {
        OnPVPClick();
    } else {
        OnAirshipClick();
    }
}

void MapObjectAirShip::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundAirShip();
    }
}

// True means that the case is dealt with and the caller must stop. A missing PvP or fair model
// counts as having no times. While the PvP contest runs, false also means that its AllTimes has an
// entry.
bool MapObjectAirShip::TryShowNoOffer()
{
    bool noTimes = true;
    if (IsPvpContest()) {
        const UserPVP* pvp = MapObjectFeatures::Instance().PVP();
        noTimes = pvp == nullptr || pvp->AllTimes.empty();
    } else {
        const UserAirship* fair = FairOfCurrentPlayer();
        noTimes = fair == nullptr || fair->AllTimes.empty();
    }
    if (noTimes) {
        ShowNeedBuyMessage();
    }
    return noTimes;
}

void MapObjectAirShip::ShowNeedBuyMessage()
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::info("[MapObjectAirShip] No windows for the message airship_need_buy");
        return;
    }
    if (InfoScreen* box = InfoScreenExtensions::OpenInfoWindow(*windows, "airship_window_title", "airship_need_buy", true,
            std::nullopt, false)) {
        box->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok")).FinishAddingButtons();
    }
}

void MapObjectAirShip::BuyAirship()
{
    const std::string window = IsPvpContest() ? "PvpAirshipBuyWindow.Of" : "AirshipBuyWindow.Of";
    // The window gets the hangar's id as its argument: id 7 gives "AirshipBuyWindow.Of(7)".
    OpenAirshipWindow(window + "(" + std::to_string(Id()) + ")");
}

void MapObjectAirShip::OnBuyAirship()
{
    if (UserMapObject != nullptr && UserMapObject->CanUpgrade(false)) {
        Upgrade();
        return;
    }
    if (Game::User != nullptr && Game::User->Bank != nullptr) {
        // The reference is set before the bank page opens.
        Game::User->Bank->SetRef(AIRSHIP_BANK_REF);
    }
    if (Game::Checks != nullptr) {
        Game::Checks->Windows().OpenBank(GameChecksWindows::BankPage::Money);
    }
}

void MapObjectAirShip::OnPVPClick() { PvpClick(false); }

// An offer that has ended leads first to the finish window, until its prize is taken. After that a
// next time that is running opens the entry window, one that is already over does nothing, and one
// still to start, or none at all, falls through to the process window of the old offer. With
// afterEntry set this whole branch is skipped.
void MapObjectAirShip::PvpClick(bool afterEntry)
{
    const UserPVP* pvp = MapObjectFeatures::Instance().PVP();
    const std::shared_ptr<UserPVPOffer> offer = pvp != nullptr ? pvp->Offer : nullptr;
    engine::Handle<MapObjectAirShip> self(this);
    if (offer != nullptr && offer->TimeLeft() <= 0 && !afterEntry) {
        if (!offer->isGotPrize()) {
            OpenAirshipWindow("PvpFinishWindow.Of");
            return;
        }
        if (TryShowNoOffer()) {
            return;
        }
        const std::shared_ptr<UserPVPTime> next = pvp->NextTime();
        if (next != nullptr && next->TimeLeftToStart() == 0) {
            if (next->TimeLeftToEnd() > 0) {
                MapObjectWindows::Instance().Open("PvpEnterWithPrizeWindow.Of(" + std::to_string(next->Id) + ")").Then([self] {
                    if (MapObjectAirShip* hangar = self.Get()) {
                        hangar->PvpClick(true);
                    }
                });
            }
            return;
        }
    }
    // Reached with an offer still running, with an ended one that has no successor open yet, or
    // after the entry window.
    if (offer != nullptr) {
        ShowProcessWindow();
        return;
    }
    if (TryShowNoOffer()) {
        return;
    }
    // Taking the front relies on TryShowNoOffer having found at least one time just before.
    const std::shared_ptr<UserPVPTime>& first = pvp->AllTimes.front();
    if (first->TimeLeftToStart() > 0) {
        OpenAirshipWindow("PvpEnterInfoWindow.Of(" + std::to_string(first->Id) + ")");
    } else if (first->TimeLeftToEnd() > 0) {
        MapObjectWindows::Instance().Open("PvpEnterWithPrizeWindow.Of(" + std::to_string(first->Id) + ")").Then([self] {
            if (MapObjectAirShip* hangar = self.Get()) {
                hangar->ShowProcessWindow();
            }
        });
    }
}

void MapObjectAirShip::OnAirshipClick()
{
    UserAirship* fair = FairOfCurrentPlayer();
    if (fair == nullptr) {
        return;
    }
    // The copied pointer keeps the offer alive for the whole method, even if the fair replaces its
    // own.
    const std::shared_ptr<UserAirshipOffer> offer = fair->Offer;
    const bool isCurrentPlayer = offer != nullptr && offer->CurrentPlayer() != nullptr;
    if (isCurrentPlayer && offer->TimeLeft() > 0) {
        ShowProcessWindow();
        return;
    }
    // An ended fair has to give its prize before the next one can be entered.
    if (isCurrentPlayer && !offer->GotPrize()) {
        OpenAirshipWindow("AirshipRewardWindow.Of");
        return;
    }
    const std::shared_ptr<UserPVPTime> next = fair->GetNextTime();
    if (next == nullptr) {
        ShowNeedBuyMessage();
        return;
    }
    // An offer with a room that does not include the player is logged and opens nothing, so no new
    // fair is entered over it.
    if (offer != nullptr && !offer->RoomId.empty() && !isCurrentPlayer) {
        GameLogger::warning("Can't open AirshipWindow. Player " + (Game::User != nullptr ? Game::User->Uid() : std::string())
            + " is not in the current fair2 room");
        return;
    }
    if (next->TimeLeftToEnd() > 0) {
        engine::Handle<MapObjectAirShip> self(this);
        // The fair is entered without an entry window in between; the process window follows once
        // Enter calls back.
        fair->Enter(*next, [self] {
                if (MapObjectAirShip* hangar = self.Get()) {
                    hangar->ShowProcessWindow();
                }
            })
            .Done();
    }
}

// Looks the offer up again instead of taking it as a parameter, because it also runs from
// callbacks, when the competition may have moved on.
void MapObjectAirShip::ShowProcessWindow()
{
    if (IsPvpContest()) {
        const UserPVP* pvp = MapObjectFeatures::Instance().PVP();
        if (pvp != nullptr && pvp->Offer != nullptr) {
            showRatingWindow(*pvp->Offer);
        }
        return;
    }
    const UserAirship* fair = FairOfCurrentPlayer();
    const UserAirshipOffer* offer = fair != nullptr ? fair->Offer.get() : nullptr;
    if (offer != nullptr && offer->TimeLeft() <= 0 && !offer->GotPrize()) {
        OpenAirshipWindow("AirshipRewardWindow.Of");
        return;
    }
    OpenAirshipWindow("AirshipWindow.Of(" + std::to_string(Id()) + ")");
    // The reward and PvP branches return earlier and leave SearchedItem as it was.
    SearchedItem = nullptr;
}

void MapObjectAirShip::showRatingWindow(const UserPVPOffer& offer)
{
    OpenAirshipWindow("PvpRatingWindow.Of(" + std::to_string(offer.Type) + ")");
}

void MapObjectAirShip::OnDestroy()
{
    TimerListener.Dispose();
    // While away the airship hangs under the map's container, so it would not go with the hangar's
    // content and has to be destroyed here.
    if (airShip) {
        engine::Object::Destroy(airShip.Get());
    }
    MapObject::OnDestroy();
}
