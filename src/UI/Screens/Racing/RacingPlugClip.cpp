/*
 * Works out from the player's community, the race's participants and the schedules which message
 * and button to show, and carries out what the button offers. Init resets the buttons and
 * backgrounds, tests the cases in a fixed order and writes both texts at the end, from strings
 * that the Show methods fill. While a coming race is counted down, the window's timer event
 * rewrites the first text. Joining a race closes the window first and opens it again once the join
 * has succeeded.
 */
#include "UI/Screens/Racing/RacingPlugClip.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectAnimalUpgrader.h"
#include "Map/MapObjects/MapObjectCommunity.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Entities/EntityLevel.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/Racing/EventSchedule.h"
#include "User/Racing/EventSchedules.h"
#include "User/Racing/RacingCommunity.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr const char* LINE_BREAK = "\r\n";
constexpr float COMMUNITY_CAMERA_SECONDS = 0.7f;
constexpr float UPGRADER_HAND_INTERVAL = 4.0f;
constexpr float UPGRADER_ZOOM = 3.0f;
constexpr float UPGRADER_ZOOM_SECONDS = 0.25f;

bool Contains(const std::vector<std::string>& uids, const std::string& uid)
{
    return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

std::shared_ptr<EventSchedule> ActiveSchedule()
{
    return Game::User != nullptr && Game::User->RacingSchedules != nullptr ? Game::User->RacingSchedules->GetFirstActiveSchedule()
                                                                           : nullptr;
}

std::shared_ptr<EventSchedule> ComingSchedule()
{
    return Game::User != nullptr && Game::User->RacingSchedules != nullptr ? Game::User->RacingSchedules->GetNearestSchedule()
                                                                           : nullptr;
}

std::string TimeLeftText(const EventSchedule& schedule)
{
    return Utils::Localize("racing_plug_desc_time_left", {TextFormatting::GetNumericTime(schedule.TimeLeftToStart(), true, true)});
}

void ClearRacingShowed()
{
    UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // The setter is called just when the flag is set, so showing the plug repeatedly does not
    // write the setting each time.
    if (settings != nullptr && settings->WasRacingShowed()) {
        settings->SetWasRacingShowed(false);
    }
}

// The player's animal upgrader on any of the maps, or none.
std::shared_ptr<UserMapObject> PlayersAnimalUpgrader()
{
    return Game::User != nullptr && Game::User->Maps != nullptr
        ? Game::User->Maps->GetUserMapObjectByModelId<UserMapObject>(std::string(EntityConst::ENTITY_ANIMAL_UPGRADER))
        : nullptr;
}

// An object without a level counts as level 0, which is below the levels that OnChoose and
// OnUpgrade ask for.
int LevelIdOf(const UserMapObject& object) { return object.Level != nullptr ? object.Level->Id : 0; }

void SetShown(const engine::Handle<engine::Image>& image, bool shown) { WindowLayout::SetActive(image ? &image->GetGameObject() : nullptr, shown); }
void SetShown(const engine::Handle<engine::Text>& text, bool shown) { WindowLayout::SetActive(text ? &text->GetGameObject() : nullptr, shown); }
void SetShown(const engine::Handle<ButtonText>& button, bool shown)
{
    WindowLayout::SetActive(button ? &button->GetGameObject() : nullptr, shown);
}

} // namespace

RacingPlugClip* RacingPlugClip::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& plug = node->AddComponent<RacingPlugClip>();
    plug.back = WindowLayout::ImageAt(*node, "back");
    plug.backBig = WindowLayout::ImageAt(*node, "backBig");
    plug.text = WindowLayout::TextAt(*node, "text");
    plug.text2 = WindowLayout::TextAt(*node, "text2");
    plug.enterBtn = WindowLayout::ButtonAt(*node, "enterBtn");
    plug.chooseBtn = WindowLayout::ButtonAt(*node, "chooseBtn");
    plug.upgBtn = WindowLayout::ButtonAt(*node, "upgBtn");
    return &plug;
}

void RacingPlugClip::Init(RacingWindow* window)
{
    racingWindow = engine::Handle<RacingWindow>(window);
    std::string first;
    std::string second;
    Racing = window != nullptr ? window->Racing : nullptr;
    SetShown(back, false);
    SetShown(backBig, true);
    if (backBig) {
        IconPlacer::LoadFromAssets(backBig.Get(), "img/racing_plug").Catch([](const std::exception_ptr&) {});
    }
    // The plug is filled again at each showing, so the buttons of the previous case are hidden
    // before the new case offers its own.
    SetShown(enterBtn, false);
    SetShown(chooseBtn, false);
    SetShown(upgBtn, false);

    const UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    const std::shared_ptr<UserCommunity> mine = communities != nullptr ? communities->Community() : nullptr;
    const std::string uid = Game::User != nullptr ? Game::User->Uid() : std::string();
    // Running needs both: the player is among the active participants and the race has time left.
    const bool running = Racing != nullptr && Contains(Racing->ActiveParticipants, uid) && Racing->TimeLeft() > 0;
    const bool rewardWaiting = Racing != nullptr && !Racing->ThresholdsReward.empty() && !Racing->IsThresholdsRewardTaken();

    // This case comes first because it also catches missing communities: `mine` is null then, so
    // the next condition can use `communities` without a test of its own.
    if (window == nullptr || window->Community == nullptr || mine == nullptr) {
        ShowNoCommunity(first);
    } else if (!running && !communities->UserCanJoinToRacing()) {
        // A player who is still running is not turned away here, even when the community check
        // says that no one can join.
        ShowLate(first, second);
    } else if (mine->RacingId.empty() || Racing == nullptr || (Racing->IsCounted && !rewardWaiting)) {
        // There is no race to speak of, or it is counted with nothing left to collect. A counted
        // race whose thresholds reward is untaken goes on to the cases below; once the reward is
        // taken it lands here.
        ShowSchedule(first, second);
    } else if (!Contains(Racing->Participants, uid)) {
        // Racing is set from here on, since the case above takes a null one. The community has a
        // race, but this player is not in it.
        ShowLate(first, second);
    } else if (rewardWaiting) {
        first = Utils::Localize("racing_plug_desc_racing_finished_reward");
    }
    // A participant whose race is not counted and has no reward waiting matches no case; both
    // texts are then written empty.
    WindowLayout::SetText(text, first);
    WindowLayout::SetText(text2, second);
}

void RacingPlugClip::ShowNoCommunity(std::string& first)
{
    first = Utils::Localize("racing_plug_desc_without_community");
    Offer(enterBtn, "community_enter", _enterClick, &RacingPlugClip::OnEnterCommunityClick);
    SetShown(chooseBtn, false);
}

void RacingPlugClip::ShowLate(std::string& first, std::string& second)
{
    SetShown(chooseBtn, false);
    SetShown(enterBtn, false);
    first = Utils::Localize("racing_plug_desc_late_comin");
    const std::shared_ptr<EventSchedule> coming = ComingSchedule();
    if (coming == nullptr) {
        // With no race coming there is nothing to count down to, so this message replaces the late
        // one and no timer is subscribed.
        first = Utils::Localize("racing_plug_desc_without_racing");
        return;
    }
    if (racingWindow) {
        racingWindow->SetTopForNearest();
    }
    ClearRacingShowed();
    NearestSchedule = coming;
    first += LINE_BREAK + TimeLeftText(*coming);
    // The earlier subscription ends before a new one starts, so repeated showings do not pile up
    // updates on the window's timer.
    _lateUpdater.Dispose();
    if (racingWindow) {
        _lateUpdater = racingWindow->OnTimerEvent.Subscribe([this] { UpdateLateText(); });
    }
    second = Utils::Localize("racing_plug_desc_pause");
    SetShown(text2, true);
}

void RacingPlugClip::ShowSchedule(std::string& first, std::string& second)
{
    // A race that can be joined now wins over a coming one. Its message goes into the second text
    // alone, so the first is hidden.
    if (const std::shared_ptr<EventSchedule> active = ActiveSchedule()) {
        SetShown(text, false);
        SetShown(text2, true);
        Offer(chooseBtn, "racing_plug_run", _chooseClick, &RacingPlugClip::OnChoose);
        const UserGlobalRacing* model = Game::User != nullptr ? Game::User->GlobalRacing.get() : nullptr;
        // The player's own race model decides whether the type is named, but the name comes from
        // the schedule: type 2 looks up "race_type_2_genitive".
        second = model != nullptr && model->TypeId != 0
            ? Utils::Localize("racing_plug_desc_started_type",
                  {Utils::Localize("race_type_" + std::to_string(active->Type) + "_genitive")})
            : Utils::Localize("racing_plug_desc_started");
        SetShown(back, true);
        if (back) {
            IconPlacer::LoadFromAssets(back.Get(), "img/racing_started").Catch([](const std::exception_ptr&) {});
        }
        SetShown(backBig, false);
        return;
    }
    const std::shared_ptr<EventSchedule> coming = ComingSchedule();
    if (coming == nullptr) {
        first = Utils::Localize("racing_plug_desc_without_racing");
        return;
    }
    if (racingWindow) {
        racingWindow->SetTopForNearest();
    }
    ClearRacingShowed();
    // The pause offers the upgrader just to a player who has one; the countdown below is set up
    // either way.
    if (PlayersAnimalUpgrader() != nullptr) {
        Offer(upgBtn, "upgrade_animal", _upgClick, &RacingPlugClip::OnUpgrade);
        second = Utils::Localize("racing_plug_desc_pause");
        SetShown(text, true);
    }
    NearestSchedule = coming;
    first = TimeLeftText(*coming);
    _pauseUpdater.Dispose();
    if (racingWindow) {
        _pauseUpdater = racingWindow->OnTimerEvent.Subscribe([this] { UpdatePauseText(); });
    }
}

void RacingPlugClip::UpdateLateText()
{
    std::string first = Utils::Localize("racing_plug_desc_late_comin");
    // The schedule is looked up again at each tick, so the countdown moves on to the next race, or
    // drops out when none is coming. UpdatePauseText instead keeps to the schedule stored when the
    // plug was shown.
    if (const std::shared_ptr<EventSchedule> coming = ComingSchedule()) {
        first += LINE_BREAK + TimeLeftText(*coming);
    }
    WindowLayout::SetText(text, first);
}

void RacingPlugClip::UpdatePauseText()
{
    if (NearestSchedule != nullptr) {
        WindowLayout::SetText(text, TimeLeftText(*NearestSchedule));
    }
}

void RacingPlugClip::Offer(
    const engine::Handle<ButtonText>& button, const char* key, engine::Disposable& click, void (RacingPlugClip::*action)())
{
    if (!button) {
        return;
    }
    SetShown(button, true);
    button->SetText(Utils::Localize(key));
    // Ending the last subscription first keeps one tap to one action when the same button is
    // offered again.
    click.Dispose();
    click = button->onClick().Subscribe([this, action](engine::Unit) { (this->*action)(); });
}

void RacingPlugClip::OnEnterCommunityClick()
{
    // The window closes first so that the map is in view for the building. Nothing of the plug is
    // used after this, as it may go with the window.
    if (racingWindow) {
        racingWindow->Close();
    }
    MapBase* map = Game::Map();
    MapObjectCommunity* building = map != nullptr ? map->GetByType<MapObjectCommunity>() : nullptr;
    if (building == nullptr) {
        return;
    }
    // A building still under construction is not clicked; the camera moves to it instead.
    if (building->UserMapObject != nullptr && building->UserMapObject->IsUnderConstruction()) {
        if (map->ViewPort) {
            map->ViewPort->MoveTo(building, COMMUNITY_CAMERA_SECONDS, 0.0f, engine::Vector3{}).Catch([](const std::exception_ptr&) {});
        }
        return;
    }
    building->OnClick();
}

void RacingPlugClip::OnChoose()
{
    WindowsController* windows = Game::Windows();
    if (windows != nullptr && racingWindow) {
        // The action names the window, so it is dispatched while the window is still open.
        windows->DispatchSomeWindowAction(racingWindow.Get());
    }
    // Closing may take this plug with the window: nothing of it is used after.
    if (racingWindow) {
        racingWindow->Close();
    }
    const std::shared_ptr<UserMapObject> upgrader = PlayersAnimalUpgrader();
    // An upgrader of level 1, or one of level 3 that is under construction, joins with animal 1 at
    // once; a finished one of level 2 opens the choice.
    if (upgrader == nullptr || LevelIdOf(*upgrader) < CHOOSE_ANIMAL_LEVEL || upgrader->IsUnderConstruction()) {
        Join(1);
        return;
    }
    // The handler captures nothing, because the plug may be gone by the time an animal is picked;
    // this is why Join is static. Resolving with no animal joins nothing.
    TrainingBaseWindow::Of(true)
        .Then([](const std::shared_ptr<UserRacingAnimal>& animal) {
            if (animal != nullptr) {
                Join(animal->Id());
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void RacingPlugClip::Join(int animalId)
{
    UserGlobalRacing* model = Game::User != nullptr ? Game::User->GlobalRacing.get() : nullptr;
    if (model == nullptr) {
        return;
    }
    // The racing window opens again after the join has gone through. If the join fails, a warning
    // is logged and the window stays closed.
    model->Init(animalId).Then([] { RacingWindow::Of(false, false); }).Catch([](const std::exception_ptr&) {
        GameLogger::warning("[RacingPlugClip] The race was not joined");
    });
}

void RacingPlugClip::OnUpgrade()
{
    const std::shared_ptr<UserMapObject> upgrader = PlayersAnimalUpgrader();
    // A finished upgrader above level 1 leads straight to the training base, the same bound at
    // which OnChoose lets the player pick an animal.
    if (upgrader != nullptr && LevelIdOf(*upgrader) > 1 && !upgrader->IsUnderConstruction()) {
        TrainingBaseWindow::Of(false).Catch([](const std::exception_ptr&) {});
        return;
    }
    MapBase* map = Game::Map();
    MapObjectAnimalUpgrader* building = map != nullptr ? map->GetByType<MapObjectAnimalUpgrader>() : nullptr;
    if (building == nullptr) {
        return;
    }
    // This takes a finished level 1 upgrader, or a building with no user object behind it, and
    // leaves the next step to the building's own click.
    if (building->UserMapObject == nullptr || !building->UserMapObject->IsUnderConstruction()) {
        building->OnClick();
        return;
    }
    // What remains is an upgrader under construction. The screens close so that the hand and the
    // camera move on the map can be seen.
    if (WindowsController* windows = Game::Windows()) {
        windows->CloseAllScreens("RacingPlugClip.OnUpgrade");
    }
    TutorHand::CreateHand(building, UPGRADER_HAND_INTERVAL).Catch([](const std::exception_ptr&) {});
    if (map->ViewPort) {
        map->ViewPort->ZoomAndMove(UPGRADER_ZOOM, building->Position(), UPGRADER_ZOOM_SECONDS).Catch([](const std::exception_ptr&) {});
    }
}

void RacingPlugClip::OnDestroy()
{
    // All five subscriptions hold a bare `this`, so they must end with the plug; a later timer
    // tick or tap would otherwise reach a destroyed object.
    _lateUpdater.Dispose();
    _pauseUpdater.Dispose();
    _enterClick.Dispose();
    _chooseClick.Dispose();
    _upgClick.Dispose();
}
