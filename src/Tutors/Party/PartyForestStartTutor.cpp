/*
 * Runs the guided forest game as a fixed list of steps and gives those steps their shared tools:
 * hands, fingers, line windows, locks and waits. Init first gets hold of the forest window, and
 * the steps from StepsFactory then reach the field, the tools and the cells through that one
 * handle. Each lookup accepts a window that has gone and returns null. PreProcessTutor locks the
 * window down for a step, and ReleaseWindow reverses this when the tutorial is disposed. The waits
 * return promises settled by game events, and their subscriptions are kept in members so that
 * Dispose can end them.
 */
#include "Tutors/Party/PartyForestStartTutor.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Tutors/Party/PartyForestChestTutor.h"
#include "Tutors/Party/PartyForestTutorGetItem.h"
#include "Tutors/Party/PartyForestTutorSecatorStepDrop.h"
#include "Tutors/Party/PartyForestTutorStep2.h"
#include "Tutors/Party/PartyForestTutorStep4.h"
#include "Tutors/Party/PartyForestTutorStepUseBoost.h"
#include "Tutors/TutorFinger.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

#include <stdexcept>
#include <utility>

// Returns 0, as for a tutorial not yet begun, when the user or the settings are missing.
int PartyForestStartTutor::SavedStep()
{
    if (Game::User == nullptr || Game::User->Settings == nullptr) {
        return 0;
    }
    return Game::User->Settings->GetInt(KEY);
}

PartyForestStartTutor::~PartyForestStartTutor()
{
    _waitForForestScreen.Dispose();
    _dropStart.Dispose();
    _dropFinish.Dispose();
}

// The order of the list is the order of the lesson, and the cells are fixed, so a change to the
// field used here must be matched in these coordinates. Each step keeps a reference to this
// tutorial and must not outlive it.
std::vector<std::unique_ptr<ComplexTutorStep>> PartyForestStartTutor::StepsFactory()
{
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<PartyForestTutorStep2>(*this));
    steps.push_back(std::make_unique<PartyForestTutorStep4>(*this));
    steps.push_back(std::make_unique<PartyForestTutorGetItem>(*this, IsoCell{3, 3}));
    steps.push_back(std::make_unique<PartyForestTutorGetItem>(*this, IsoCell{2, 3}));
    steps.push_back(std::make_unique<PartyForestTutorStepUseBoost>(*this, IsoCell{4, 4}, 1));
    steps.push_back(std::make_unique<PartyForestTutorSecatorStepDrop>(*this, IsoCell{5, 3}));
    steps.push_back(std::make_unique<PartyForestTutorGetItem>(*this, IsoCell{4, 3}));
    steps.push_back(std::make_unique<PartyForestChestTutor>(*this));
    return steps;
}

// Takes the forest window at once if it is already the current screen, and otherwise waits for it
// to become so. Without a windows controller the promise stays pending, so the steps do not begin.
engine::Promise<void> PartyForestStartTutor::Init()
{
    engine::Promise<void> ready;
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return ready;
    }
    if (auto* window = dynamic_cast<PartyForestWindow*>(windows->CurrentScreen.Value().Get())) {
        TakeWindow(*window, ready);
        return ready;
    }
    _waitForForestScreen.Dispose();
    _waitForForestScreen = windows->CurrentScreen.Subscribe(_guard.Wrap([this, ready](const engine::Handle<AbstractWindow>& screen) {
        auto* window = dynamic_cast<PartyForestWindow*>(screen.Get());
        // Other screens may come and go before the forest opens, and a window already taken is not
        // replaced while it lives.
        if (window == nullptr || forestWindow.IsAlive()) {
            return;
        }
        TakeWindow(*window, ready);
        // Dropped once the subscription has handed back its handle.
        Game::ExecuteOnMainThread(_guard.Wrap([this] { _waitForForestScreen.Dispose(); }));
    }));
    return ready;
}

void PartyForestStartTutor::TakeWindow(PartyForestWindow& window, engine::Promise<void> ready)
{
    // Stored before the promise resolves, because the steps find everything through this handle.
    // Resolving a frame later gives the window time to finish opening its first frame.
    forestWindow = &window;
    window.CanClose.SetValue(false);
    Utils::NextFrame().Done([ready] { Utils::ResolveOnce(ready); });
}

void PartyForestStartTutor::OnTutorEnd()
{
    if (PartyForestWindow* window = forestWindow.Get()) {
        // TakeWindow and PreProcessTutor forbid closing, so it has to be allowed again before
        // Close.
        window->CanClose.SetValue(true);
        window->Close();
    }
}

// Subscriptions go first, so no event can bring a hand or a wait back while the rest is torn down.
// The window is released before the base class finishes the tutorial.
void PartyForestStartTutor::Dispose(bool needSave)
{
    _waitForForestScreen.Dispose();
    _dropStart.Dispose();
    _dropFinish.Dispose();
    StopForestClearWait();
    CloseHand();
    CloseTutorFinger();
    ReleaseWindow();
    ComplexTutor::Dispose(needSave);
}

// Undoes what PreProcessTutor, LockTools and TakeWindow set, whichever step was running. It leaves
// the window open; closing it is left to OnTutorEnd.
void PartyForestStartTutor::ReleaseWindow()
{
    PartyForestWindow* window = forestWindow.Get();
    if (window == nullptr) {
        return;
    }
    window->CanClose.SetValue(true);
    for (BasicButton* button : {static_cast<BasicButton*>(window->leftBtn), static_cast<BasicButton*>(window->rightBtn), window->helpBtn}) {
        if (button != nullptr) {
            button->SetLock(false);
        }
    }
    for (int tool = 0; tool < TOOLS_COUNT; ++tool) {
        if (ForestBoostOnPanel* button = Tool(tool)) {
            button->SetLock(false);
        }
    }
    if (window->gameView != nullptr) {
        window->gameView->SetNeedHint(true);
    }
    if (ForestGameFieldView* field = FieldView()) {
        field->SetAllBlocked(false);
    }
}

// Replaces the current hand with one at the given position. A null parent only closes the old
// hand.
void PartyForestStartTutor::CreateHand(engine::Transform* parent, engine::Vector3 position, float rotate)
{
    CloseHand();
    if (parent == nullptr) {
        return;
    }
    ::TutorHand::CreateHandUI(parent, 0)
        .Done(_guard.Wrap([this, position, rotate](const engine::Handle<::TutorHand>& hand) {
            if (::TutorHand* shown = hand.Get()) {
                // Creation is asynchronous, so another hand may have arrived since the request;
                // closing it here keeps tutorHand the only one on screen.
                CloseHand();
                tutorHand = hand;
                shown->GetTransform().SetPosition(position);
                shown->GetTransform().SetLocalRotation(rotate);
            }
        }),
            [](const std::exception_ptr&) {});
}

void PartyForestStartTutor::CloseHand()
{
    if (::TutorHand* hand = tutorHand.Get()) {
        hand->Close();
    }
    tutorHand = {};
}

// The promise resolves when the finger appears and also when it cannot be created: the finger is
// only a hint, and a step waiting on it must still go on.
engine::Promise<void> PartyForestStartTutor::CreateTutorFinger(engine::GameObject& parent, engine::Vector3 destination,
    const engine::Image* itemImage, engine::Vector3 sourcePosition, bool needExpoEase)
{
    engine::Promise<void> shown;
    TutorFinger::CreateTutorFinger(parent, destination, itemImage, sourcePosition, needExpoEase)
        .Done(_guard.Wrap([this, shown](const engine::Handle<TutorFinger>& finger) {
            CloseTutorFinger();
            tutorFinger = finger;
            Utils::ResolveOnce(shown);
        }),
            [shown](const std::exception_ptr&) { Utils::ResolveOnce(shown); });
    return shown;
}

void PartyForestStartTutor::CloseTutorFinger()
{
    if (TutorFinger* finger = tutorFinger.Get()) {
        finger->Close();
    }
    tutorFinger = {};
}

// The one needBack value fills two arguments of the window. The result can be null, and the back's
// alpha is changed only when a value is given.
LineTutorWindow* PartyForestStartTutor::ShowLineTutorWindow(LineTutorWindow::TutorAlign align, const std::string& key,
    std::function<void()> onClose, std::optional<float> alpha, bool needBack)
{
    LineTutorWindow* line = LineTutorWindow::Of(HEAD, Utils::Localize(key), needBack, needBack, std::move(onClose), align);
    if (line != nullptr && alpha.has_value()) {
        line->SetBackAlpha(*alpha);
    }
    return line;
}

void PartyForestStartTutor::PreProcessTutor(std::optional<int> onlyTool)
{
    PartyForestWindow* window = forestWindow.Get();
    if (window == nullptr) {
        return;
    }
    window->CanClose.SetValue(false);
    for (BasicButton* button : {static_cast<BasicButton*>(window->leftBtn), static_cast<BasicButton*>(window->rightBtn), window->helpBtn}) {
        if (button != nullptr) {
            button->SetLock(true);
        }
    }
    // Without an argument tool 0 stays usable, unlike LockTools called with an empty optional,
    // which locks them all. Passing 1 leaves only tool 1 open.
    LockTools(onlyTool.value_or(0));
    if (window->gameView != nullptr) {
        window->gameView->SetNeedHint(false);
    }
    if (ForestGameFieldView* field = FieldView()) {
        field->SetAllBlocked(true);
    }
}

// Sets every tool, so a tool opened by an earlier step is locked again. With 1, tool 1 is unlocked
// and the others are locked; an empty optional equals no index, so nothing stays open.
void PartyForestStartTutor::LockTools(std::optional<int> unlocked)
{
    for (int tool = 0; tool < TOOLS_COUNT; ++tool) {
        if (ForestBoostOnPanel* button = Tool(tool)) {
            button->SetLock(tool != unlocked);
        }
    }
}

// Walks from the window to the field and returns null at the first missing link, since the game
// view and its game need not exist whenever a step asks.
ForestGameFieldView* PartyForestStartTutor::FieldView() const
{
    const PartyForestWindow* window = forestWindow.Get();
    const PartyForestWindowGameView* view = window != nullptr ? window->gameView : nullptr;
    const ForestGame* game = view != nullptr ? view->forestGame : nullptr;
    return game != nullptr && game->View != nullptr ? game->View->gameFieldView : nullptr;
}

// The panel may hold fewer buttons than TOOLS_COUNT, so the loops over all tools rely on this
// range test and on the null it gives.
ForestBoostOnPanel* PartyForestStartTutor::Tool(int index) const
{
    const PartyForestWindow* window = forestWindow.Get();
    const PartyForestWindowGameView* view = window != nullptr ? window->gameView : nullptr;
    if (view == nullptr || index < 0 || index >= static_cast<int>(view->BoostsOnPanel.size())) {
        return nullptr;
    }
    return view->BoostsOnPanel[static_cast<std::size_t>(index)];
}

// The x of the coordinates is the column and y the row in server numbering: {5, 3} is column 5,
// row 3. Null when there is no field.
ForestFieldCellView* PartyForestStartTutor::CellAt(IsoCell coords) const
{
    const ForestGameFieldView* field = FieldView();
    return field != nullptr ? field->GetCellByServerColRow(coords.x, coords.y) : nullptr;
}

// Null both for a view without a cell behind it and for a cell that holds no item.
std::shared_ptr<Item> PartyForestStartTutor::RewardOf(const ForestFieldCellView& cell)
{
    const std::optional<ItemCount> reward = cell.FieldCell != nullptr ? cell.FieldCell->ItemCount() : std::nullopt;
    return reward.has_value() ? reward->GetItem() : nullptr;
}

engine::Promise<void> PartyForestStartTutor::StepFailed(const std::string& why)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[PartyForestStartTutor] " + why)));
}

engine::Promise<void> PartyForestStartTutor::DragToolTo(int tool, ForestFieldCellView& cell)
{
    ForestBoostOnPanel* button = Tool(tool);
    PartyForestWindow* window = forestWindow.Get();
    // Unblocked before the tests below, so the player can use the tool on the cell even when no
    // finger can be shown.
    cell.SetBlock(false);
    if (button == nullptr || window == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return CreateTutorFinger(
        window->GetGameObject(), cell.GetWorldCenter(), button->image, button->GetTransform().Position(), true);
}

// Once the window or its forest has gone, any drop counts, so that a wait in progress can still
// end. Otherwise the ids must match, and a null item matches nothing.
bool PartyForestStartTutor::IsItemDrop(const Item* item, int droppedId) const
{
    const PartyForestWindow* window = forestWindow.Get();
    if (window == nullptr || window->Forest() == nullptr) {
        return true;
    }
    return item != nullptr && item->Id == droppedId;
}

// Points at the cell, opens it and resolves when its item has landed. The start of the drop only
// removes the hand; the end blocks the cell again and completes the wait. Without user items the
// promise stays pending.
engine::Promise<void> PartyForestStartTutor::WaitPickUp(ForestFieldCellView& cell, std::shared_ptr<Item> item)
{
    CreateHand(&cell.GetTransform(), cell.GetWorldCenter(), 0);
    cell.SetBlock(false);
    engine::Promise<void> picked;
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items == nullptr) {
        return picked;
    }
    // The cell's view may be destroyed before the drop lands, so it is reached through a handle.
    const engine::Handle<ForestFieldCellView> target(&cell);
    _dropStart = items->OnDropStartEvent.Subscribe([this, item](const ItemCount& drop) {
        if (IsItemDrop(item.get(), drop.ItemId)) {
            CloseHand();
            _dropStart.Dispose();
        }
    });
    _dropFinish = items->OnDropFinishEvent.Subscribe([this, item, target, picked](const ItemCount& drop) {
        if (!IsItemDrop(item.get(), drop.ItemId)) {
            return;
        }
        if (ForestFieldCellView* shown = target.Get()) {
            shown->SetBlock(true);
        }
        // Dropped before resolving, because what follows may call WaitPickUp again and fill the
        // same member with a new subscription.
        _dropFinish.Dispose();
        Utils::ResolveOnce(picked);
    });
    return picked;
}

engine::Promise<void> PartyForestStartTutor::WaitForestClear()
{
    engine::Promise<void> cleared;
    if (EventController::Instance() == nullptr) {
        return cleared;
    }
    // Ends an earlier wait first, so at most one listener of this tutorial is registered.
    StopForestClearWait();
    _waitsClear = true;
    // The address of _waitsClear, not its value, names the listener, and StopForestClearWait
    // passes the same address to remove it.
    EventController::AddListener(EventController::EventDelegate<GameEvents::OnForestClear>(
        &_waitsClear, _guard.Wrap([this, cleared](const GameEvents::OnForestClear&) {
            StopForestClearWait();
            Utils::ResolveOnce(cleared);
        })));
    return cleared;
}

void PartyForestStartTutor::StopForestClearWait()
{
    // The flag makes repeated calls harmless: only a registered listener is removed. The removal
    // needs no callback, as the event type and the address identify the entry.
    if (_waitsClear && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<GameEvents::OnForestClear>(&_waitsClear, nullptr));
    }
    _waitsClear = false;
}
