/*
 * Shows one young animal in either of two states, growing or hatched, and chooses between them by
 * the production time left in the player's expedition data. Of opens the window and gives it the
 * animal through Init, which ends in Draw, and Draw picks DrawProcess or DrawComplete. While the
 * animal grows, a timer reads the time left once a second and calls Draw again when it reaches
 * zero. A confirmed speed-up goes to the server and also comes back to Draw once its answer is
 * applied. The drawing reads zooAnimal without a check, so Init has to come first.
 */
#include "UI/Screens/Zoo/ZooIncubatorWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapZoo.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Zoo/ZooSpeedUpProductionOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Area.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Expedition/UserExpedition.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string>

namespace {

// The load is started and not waited for, so the window is drawn before its pictures arrive. A
// picture field the layout lacks is passed over.
void IncubatorPicture(const engine::Handle<engine::Image>& image, const std::string& path)
{
    if (image.IsAlive()) {
        IconPlacer::LoadFromAssets(image.Get(), path).Done();
    }
}

SoundManager* IncubatorSound() { return Game::Sound.Get(); }

} // namespace

// Without a window controller or an animal nothing opens, and the promise returned is already
// resolved, so a caller waiting for the closing simply goes on. The callback borrows zooAnimal by
// reference and therefore has to run before Of returns.
engine::Promise<void> ZooIncubatorWindow::Of(std::shared_ptr<ZooAnimalData> zooAnimal)
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr && zooAnimal != nullptr
        ? windows->ScreenChange<ZooIncubatorWindow>(false, [&zooAnimal](ZooIncubatorWindow& opened) { opened.Init(zooAnimal); })
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void ZooIncubatorWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    TitleBack = WindowLayout::ImageAt(root, "TitleBack");
    CradleObj = WindowLayout::Node(root, "CradleObj");
    Back = WindowLayout::ImageAt(root, "Back");
    CradleBack = WindowLayout::ImageAt(root, "CradleBack");
    CradleFront = WindowLayout::ImageAt(root, "CradleFront");
    CradleAnimal = WindowLayout::ImageAt(root, "CradleAnimal");
    AnimalCradleName = WindowLayout::TextAt(root, "AnimalCradleName");
    Timer = WindowLayout::TextAt(root, "Timer");
    BtnStart = WindowLayout::IconButtonAt(root, "BtnStart");
    CompleteObj = WindowLayout::Node(root, "CompleteObj");
    CompleteBack = WindowLayout::ImageAt(root, "CompleteBack");
    Desc = WindowLayout::TextAt(root, "Desc");
    AnimalCompleteName = WindowLayout::TextAt(root, "AnimalCompleteName");
    CompleteAnimal = WindowLayout::ImageAt(root, "CompleteAnimal");
    CompleteAnimalBack = WindowLayout::ImageAt(root, "CompleteAnimalBack");
    BtnOk = WindowLayout::ButtonAt(root, "BtnOk");
    WindowLayout::AddCloser(*this);
}

// Both members are set before Draw, which reads them. userExpedition may stay null; Draw then
// treats the breeding as finished.
void ZooIncubatorWindow::Init(std::shared_ptr<ZooAnimalData> animal)
{
    zooAnimal = std::move(animal);
    userExpedition = Game::User != nullptr ? Game::User->Expedition : nullptr;
    WindowLayout::SetText(Title, Game::Localize("entity_340"));
    IncubatorPicture(TitleBack, "img/expedition/incubator/incubator_rainbow_nipple");
    Draw();
}

// A time left of 1 or more shows the cradle, 0 the hatched animal. DrawProcess is called from here
// with expedition data present, which is why it uses userExpedition unchecked.
void ZooIncubatorWindow::Draw()
{
    if (userExpedition == nullptr || userExpedition->ProductionTimeLeft() < 1) {
        DrawComplete();
    } else {
        DrawProcess();
    }
}

void ZooIncubatorWindow::DrawProcess()
{
    // Both halves live in one layout, so each drawing switches its own half on and the other one
    // off.
    WindowLayout::SetActive(CradleObj, true);
    WindowLayout::SetActive(CompleteObj, false);
    WindowLayout::SetText(AnimalCradleName, Game::Localize("island_animal_" + std::to_string(zooAnimal->Id)));
    ZooAviaryWindow::LoadAnimalPicture(CradleAnimal.Get(), *zooAnimal, false).Done();
    IncubatorPicture(Back, "img/expedition/incubator/incubator_room");
    IncubatorPicture(CradleBack, "img/expedition/incubator/incubator_cradle");
    IncubatorPicture(CradleFront, "img/expedition/incubator/incubator_cradle_2");
    if (ButtonTextIcon* button = BtnStart.Get()) {
        // Drawn once here; the click asks the price anew.
        const ItemCount price(zooAnimal->ChildInitForcePrice.ItemId, userExpedition->GetMoney2ForSpeedUpProduction());
        TextFormatting::CheckAsianStringPrice(*button, price, "speed_up", true);
        // A redraw can come between the two taps, so a double tap already begun is reset before
        // the handler is set again.
        button->ResetDoubleClick();
        // The handler keeps a handle instead of this, so a tap that comes after the window is gone
        // finds null and does nothing.
        engine::Handle<ZooIncubatorWindow> self(this);
        button->SetOnDoubleClick([self] {
            if (ZooIncubatorWindow* window = self.Get()) {
                window->OnForce();
            }
        }, std::nullopt, 0);
    }
    // The timer is made before OnTimer runs, because OnTimer stops it when the time is already up;
    // in the other order a new timer would be left running. The direct call also fills in the time
    // text without waiting a second for the first tick.
    AddListeners();
    OnTimer();
}

void ZooIncubatorWindow::DrawComplete()
{
    if (SoundManager* sound = IncubatorSound()) {
        sound->PlaySoundGetPrize();
    }
    WindowLayout::SetActive(CompleteObj, true);
    WindowLayout::SetActive(CradleObj, false);
    IncubatorPicture(CompleteBack, "img/racing_started");
    WindowLayout::SetText(Desc, Game::Localize("zoo_incubator_complete_desc",
        {Game::Localize("island_animal_type_" + std::to_string(zooAnimal->aType))}));
    WindowLayout::SetText(AnimalCompleteName, Game::Localize("island_animal_" + std::to_string(zooAnimal->Id)));
    IncubatorPicture(CompleteAnimal, zooAnimal->getImagePath(false));
    IncubatorPicture(CompleteAnimalBack, zooAnimal->getBackPath());
    if (ButtonText* button = BtnOk.Get()) {
        button->SetText(Game::Localize("ok"));
        // Earlier handlers go first, so that a second drawing doesn't make one tap run onOkClick
        // twice.
        button->onClick().Clear();
        button->onClick().Subscribe([this](engine::Unit) { onOkClick(); });
    }
    if (ButtonTextIcon* start = BtnStart.Get()) {
        start->onClick().Clear();
        start->ResetDoubleClick();
    }
    // Draw also comes here when there is no expedition data, hence the check.
    if (userExpedition != nullptr) {
        userExpedition->SetAnimalInAllMy(zooAnimal->Id);
    }
}

// The earlier timer is stopped first, since DrawProcess runs again after a speed-up answer that
// still leaves time, and one tick a second is enough.
void ZooIncubatorWindow::AddListeners()
{
    TimerListener.Dispose();
    engine::Handle<ZooIncubatorWindow> self(this);
    TimerListener = engine::FrameStreams::Interval(1.0f, [self] {
        if (ZooIncubatorWindow* window = self.Get()) {
            window->OnTimer();
        }
    });
}

// The time is read anew at each tick rather than counted down, so a change made by a server answer
// shows at the next tick. With 75 left the text is rewritten and the timer goes on; at 0, or
// without expedition data, the timer is stopped and Draw is called.
void ZooIncubatorWindow::OnTimer()
{
    const std::int64_t left = userExpedition != nullptr ? userExpedition->ProductionTimeLeft() : 0;
    if (left != 0) {
        WindowLayout::SetText(Timer, TextFormatting::GetNumericTime(left, true, true));
        return;
    }
    TimerListener.Dispose();
    Draw();
}

void ZooIncubatorWindow::OnForce()
{
    const int count = userExpedition != nullptr ? userExpedition->GetMoney2ForSpeedUpProduction() : 0;
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(count, true)) {
        return;
    }
    if (SoundManager* sound = IncubatorSound()) {
        sound->PlaySoundPurchase();
    }
    // The request carries the same count the balance was checked against, even if the price has
    // changed since the button was drawn.
    ZooSpeedUpProduction(count).Done();
}

// The answer is applied before the redraw because Draw takes the time left from the player's data.
// It is applied even when the window has closed meanwhile; just the redraw needs the window alive.
// Without a request manager the promise comes back rejected.
engine::Promise<void> ZooIncubatorWindow::ZooSpeedUpProduction(int money2)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("[Zoo] There is no request manager")));
    }
    engine::Handle<ZooIncubatorWindow> self(this);
    return Game::Network->QueryManager->RequestPromise(std::make_shared<ZooSpeedUpProductionOperation>(money2), true)
        .Then([self](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            if (ZooIncubatorWindow* window = self.Get()) {
                window->Draw();
            }
        });
}

void ZooIncubatorWindow::onOkClick()
{
    if (SoundManager* sound = IncubatorSound()) {
        sound->PlayGettingStars();
    }
    // The window closes whichever way the checks below go. They still read its members, so Close
    // has to leave the object alive until this method returns.
    Close();
    if (userExpedition != nullptr && userExpedition->ProductionTimeLeft() != 0) {
        return;
    }
    // Reached when no time is left or there is no expedition data; a breeding still running keeps
    // its animal id in the settings.
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetProducibleAnimalId(0);
    }
    // Set before the aviary opens, as the new animal is revealed there, and set on other maps too,
    // where the rest is skipped.
    MapZoo::SET_NEW_ANIMAL_ID(zooAnimal->Id);
    MapBase* map = Game::Map();
    if (map == nullptr || map->UserMap().Area().Id != Areas::ZOO) {
        return;
    }
    if (Game::Static != nullptr && Game::Static->ZooTypes != nullptr) {
        ZooAviaryWindow::Of(Game::Static->ZooTypes->Get(zooAnimal->aType)).Done();
    }
    if (auto* zoo = dynamic_cast<MapZoo*>(map)) {
        zoo->CorrectCameraPosition();
    }
}
