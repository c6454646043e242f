/*
 * Lets the player pick a young animal to breed and starts the breeding on the server. Init builds
 * one page per family, in the book's order, and gives them all the same start callback; a click on
 * a page's button comes back through it to onInitCallback. There the state and the price are
 * checked before the window closes and the request goes out. When the request succeeds, the chosen
 * animal is stored in the settings and the incubator window opens.
 */
#include "UI/Screens/Zoo/ZooIncubatorChoiceWindow.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectZooIncubator.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Zoo/ZooProductionInitOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Areas.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Zoo/ZooBookWindow.h"
#include "UI/Screens/Zoo/ZooIncubatorChoiceItemView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Expedition/UserExpedition.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string>

engine::Promise<void> ZooIncubatorChoiceWindow::Of(std::shared_ptr<ZooAnimalType> startZooAnimalType)
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr
        ? windows->ScreenChange<ZooIncubatorChoiceWindow>(
              false, [&startZooAnimalType](ZooIncubatorChoiceWindow& opened) { opened.Init(startZooAnimalType); })
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void ZooIncubatorChoiceWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    page = WindowLayout::TextAt(root, "page");
    Title = WindowLayout::TextAt(root, "Title");
    leftBtn = WindowLayout::BasicButtonAt(root, "leftBtn");
    rightBtn = WindowLayout::BasicButtonAt(root, "rightBtn");
    Carousel = WindowLayout::ClippedCarouselAt(root, "ScrollView");
    WindowLayout::AddCloser(*this);
}

void ZooIncubatorChoiceWindow::Init(const std::shared_ptr<ZooAnimalType>& startZooAnimalType)
{
    WindowLayout::SetText(Title, Game::Localize("entity_340"));
    // Here -1 means no family was asked for or the one asked for is not in the list; the carousel
    // is then not moved.
    startZooPanel = -1;
    Animals.clear();
    engine::Handle<ZooIncubatorChoiceWindow> self(this);
    // The pages keep this callback, so it holds a handle to the window and a click after the
    // window is gone does nothing.
    const auto start = [self](const std::shared_ptr<ZooAnimalData>& animal) {
        if (ZooIncubatorChoiceWindow* window = self.Get()) {
            window->onInitCallback(animal);
        }
    };
    int counter = 0;
    for (const auto& family : ZooBookWindow::Families()) {
        // With one family per page the family's position is also its page index: the third family
        // gives 2. Families are compared by id, so the caller may pass a different object for the
        // same family.
        if (startZooAnimalType != nullptr && family->Id == startZooAnimalType->Id) {
            startZooPanel = counter;
        }
        Animals.push_back(std::make_shared<ChoicePage>(ChoicePage{family, start}));
        ++counter;
    }
    // The wiring of an earlier Init goes first, or one arrow click would be handled more than
    // once.
    _subscriptions.Clear();
    WindowLayout::WirePages(_subscriptions, Carousel, leftBtn.Get(), rightBtn.Get(), [this] { ShowPages(); });
    // The carousel has laid its pages out by the next frame, so it can move there.
    if (startZooPanel != -1) {
        Utils::NextFrame().Done([self] {
            ZooIncubatorChoiceWindow* window = self.Get();
            if (window != nullptr && window->Carousel.IsAlive()) {
                window->Carousel->GoToPage(window->startZooPanel);
            }
        });
    }
    // Still runs before the move queued above, which waits for the next frame, so the pages exist
    // by then.
    AddPages();
    // ShowPages hands this number to the counter, so it has to be set before the call below.
    maxpage = static_cast<int>(Animals.size());
    ShowPages();
}

void ZooIncubatorChoiceWindow::AddPages()
{
    engine::PageScroller* carousel = Carousel.Get();
    // A missing carousel and a template that fails to load both end as an empty optional, so the
    // one check below covers them.
    const auto pageTemplate = carousel != nullptr
        ? WindowTemplates::Load("Windows/ZooIncubatorChoiceItemView", ZooIncubatorChoiceItemView::Attach)
        : std::nullopt;
    if (!pageTemplate) {
        return;
    }
    for (const auto& choicePage : Animals) {
        if (auto* view = carousel->AddPage(*pageTemplate).GetComponent<ZooIncubatorChoiceItemView>()) {
            view->SetData(choicePage);
        }
    }
}

void ZooIncubatorChoiceWindow::ShowPages()
{
    curpage = WindowLayout::ShowPageCounter(Carousel, page, leftBtn.Get(), rightBtn.Get(), maxpage);
}

// Checks again at the moment of the click, since the state may have changed after the pages were
// drawn. The null tests stand first because the later conditions use both pointers, and a
// production with time left blocks a new one even for an animal that could otherwise be bred.
void ZooIncubatorChoiceWindow::onInitCallback(const std::shared_ptr<ZooAnimalData>& zooAnimalData)
{
    const auto zoo = Game::User != nullptr ? Game::User->Expedition : nullptr;
    if (zooAnimalData == nullptr || zoo == nullptr || !zoo->canInitExpedition(zooAnimalData->Id) || zoo->ProductionTimeLeft() > 0) {
        MapObjectZooIncubator::showNotAvailableWindow();
        return;
    }
    // The price is passed as an array of one. If the check fails the choice stays open, because
    // Close comes after it.
    if (Game::Checks == nullptr || !Game::Checks->EnoughItems(&zooAnimalData->ChildInitPrice, 1, Areas::FARM, true)) {
        return;
    }
    Close();
    const int animalId = zooAnimalData->Id;
    // The callback takes just the id, since the window is already closed when the answer comes. It
    // runs on success alone, so a refused or failed request neither changes the setting nor opens
    // the incubator window from here.
    ZooProductionInit(animalId).Done([animalId] {
        if (Game::User != nullptr && Game::User->Settings != nullptr) {
            Game::User->Settings->SetProducibleAnimalId(animalId);
        }
        MapObjectZooIncubator::showIncubatorWindow(nullptr);
    });
}

// Failures reach the caller as a rejected promise, including a missing request manager, so there
// is one way to handle them.
engine::Promise<void> ZooIncubatorChoiceWindow::ZooProductionInit(int animalId)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("[Zoo] There is no request manager")));
    }
    return Game::Network->QueryManager->RequestPromise(std::make_shared<ZooProductionInitOperation>(animalId), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            // The data in the answer is applied before its error is examined, so the player's
            // state is updated from a refusal as well.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            // A refusal comes as an answer; taking it for a start would store a breeding the server has not.
            if (answer != nullptr && !answer->Error.empty()) {
                throw std::runtime_error("[Zoo] zooprodinit refused: " + answer->Error);
            }
        });
}
