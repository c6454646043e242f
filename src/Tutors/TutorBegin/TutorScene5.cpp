/*
 * Runs the order board step as a chain of callbacks: the walk, a tap on the board, a click on the
 * first card, a click on send. Prepare subscribes to the window events, OnOpenWindow arms
 * _cardClick, OnCardClick arms _sendClick, and OnSendClick ends the scene. Both click
 * subscriptions are made only once their hand exists, and the window is kept in a handle across
 * that wait. The finished flag tells OnCloseWindow whether the closing belongs to the end of the
 * scene or the player has to be led back to the board.
 */
#include "Tutors/TutorBegin/TutorScene5.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Network/Logs/ServerLogs.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/OrdersBoard/BoardOrderView.h"
#include "UI/Screens/OrdersBoard/OrderItemView.h"
#include "UI/Screens/OrdersBoard/OrdersBoardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

namespace {

constexpr float BOARD_CAMERA_TIME = 2.0f;

// Locking becomes SetLock(true, false, true) and unlocking SetLock(false, true, true); a null
// button is skipped, so callers pass handle contents unchecked.
void BoardSetLock(BasicButton* button, bool locked)
{
    if (button != nullptr) {
        button->SetLock(locked, !locked, true);
    }
}

} // namespace

engine::Promise<void> TutorScene5::Prepare()
{
    mapObjectOrdersBoard = engine::Handle<MapObjectOrdersBoard>(FindOnMap<MapObjectOrdersBoard>());
    mapObjectOrdersBoardCar = engine::Handle<MapObjectOrdersBoardCar>(FindOnMap<MapObjectOrdersBoardCar>());
    if (MapObjectOrdersBoardCar* car = mapObjectOrdersBoardCar.Get()) {
        car->SetIsShowed(true);
        // The usual destination is saved before it is overwritten, because Free writes the saved
        // cell back into the car.
        MapObjectOrdersBoardCarDefaultToPosition = car->TO_POSITION;
        car->TO_POSITION = TutorCarToPosition;
    }
    if (WindowsController* windows = Game::Windows()) {
        _windowOpened = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnOpenWindow(window); }));
        _windowClosed = windows->WindowClosedEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnCloseWindow(window); }));
    }
    return engine::Promise<void>::Resolved();
}

void TutorScene5::Play()
{
    // The walk and the camera start together, but only the end of the walk leads to ProcessTutor;
    // the camera is not waited for.
    WalkPlayer(playerTargetPos).Done(_alive.Wrap([this] { ProcessTutor(); }));
    MoveCamera(cameraTargetPos, BOARD_CAMERA_TIME).Done();
}

void TutorScene5::ProcessTutor()
{
    CreatePlayerBubbleThoughts(Utils::Localize(BubbleThoughtsText));
    PlayPlayerAnim("alarm_1");
    CreateTutorHand(mapObjectOrdersBoard.Get()).Done(_alive.Wrap([this] {
        ReleaseInput();
        SetTouchable(mapObjectOrdersBoard.Get(), true);
    }));
}

void TutorScene5::OnOpenWindow(AbstractWindow* window)
{
    auto* board = dynamic_cast<OrdersBoardWindow*>(window);
    if (board == nullptr) {
        return;
    }
    ServerLogs::TutorStep("9_board_click");
    if (HUD* hud = Game::HUD.Get()) {
        hud->HideInitLogin();
    }
    RemovePlayerBubbleThoghts();
    PlayPlayerAnim("stay_1");
    RemoveTutorHand();
    BoardSetLock(board->deleteOrderButton.Get(), true);
    BoardSetLock(board->sendOrderButton.Get(), true);
    BoardSetLock(board->buttonInfo.Get(), true);
    // OnSendClick sets this back to true before it calls Close.
    board->CanClose.SetValue(false);
    board->SelectElementMainTutor();
    BoardOrderView* card = board->GetBoardOrderView(0);
    if (card == nullptr || !card->selectButton) {
        return;
    }
    engine::Handle<OrdersBoardWindow> heldBoard(board);
    CreateTutorHand(&card->selectButton->GetTransform()).Done(_alive.Wrap([this, heldBoard] {
        // The hand is made asynchronously, so the window and its first card are looked up again
        // rather than reusing the card pointer from before the wait.
        OrdersBoardWindow* shown = heldBoard.Get();
        BoardOrderView* first = shown != nullptr ? shown->GetBoardOrderView(0) : nullptr;
        if (first == nullptr || !first->selectButton) {
            return;
        }
        // The window may have been opened earlier in this scene; dropping the older subscription
        // keeps one click from reaching OnCardClick twice.
        _cardClick.Dispose();
        _cardClick = first->selectButton->onClick().Subscribe(_alive.Wrap([this, heldBoard](engine::Unit) {
            if (OrdersBoardWindow* clicked = heldBoard.Get()) {
                OnCardClick(*clicked);
            }
        }));
    }));
}

void TutorScene5::OnCardClick(OrdersBoardWindow& window)
{
    _cardClick.Dispose();
    RemoveTutorHand();
    if (BoardOrderView* card = window.GetBoardOrderView(0); card != nullptr && card->selectButton) {
        card->selectButton->SetButtonEnabled(false);
    }
    BoardSetLock(window.sendOrderButton.Get(), false);
    BoardSetLock(window.deleteOrderButton.Get(), true);
    // Only the front order item loses its click listeners; an empty list skips this step.
    if (OrderItemView* needed = !window.orderItemsViews.empty() ? window.orderItemsViews.front().Get() : nullptr) {
        if (auto* button = needed->GetGameObject().GetComponent<BasicButton>()) {
            button->RemoveAllClickListeners();
        }
    }
    // The flag is set within the card click, so the car already carries it when the send click
    // arrives.
    if (MapObjectOrdersBoardCar* car = mapObjectOrdersBoardCar.Get()) {
        car->IsTutor = true;
    }
    ButtonText* send = window.sendOrderButton.Get();
    if (send == nullptr) {
        return;
    }
    engine::Handle<OrdersBoardWindow> heldBoard(&window);
    CreateTutorHand(&send->GetTransform()).Done(_alive.Wrap([this, heldBoard] {
        OrdersBoardWindow* shown = heldBoard.Get();
        if (shown == nullptr || !shown->sendOrderButton) {
            return;
        }
        // Added after the window's own send, so the car has left when it runs.
        _sendClick.Dispose();
        _sendClick = shown->sendOrderButton->onClick().Subscribe(_alive.Wrap([this, heldBoard](engine::Unit) {
            if (OrdersBoardWindow* sent = heldBoard.Get()) {
                OnSendClick(*sent);
            }
        }));
    }));
}

void TutorScene5::OnSendClick(OrdersBoardWindow& window)
{
    _sendClick.Dispose();
    RemoveTutorHand();
    // This must precede Close: with finished still false, OnCloseWindow would put a new hand over
    // the board. KeepHand reads the same flag to drop a hand that arrives late.
    finished = true;
    window.CanClose.SetValue(true);
    window.Close();
    // Completion waits a frame, so the scene is freed and the driver advanced outside the click
    // that is still being handled.
    Utils::NextFrame().Done(_alive.Wrap([this] {
        ServerLogs::TutorStep("10_board_done");
        CompleteTutorial();
    }));
}

void TutorScene5::OnCloseWindow(AbstractWindow* window)
{
    if (dynamic_cast<OrdersBoardWindow*>(window) == nullptr) {
        return;
    }
    RemoveTutorHand();
    if (!finished) {
        CreateTutorHand(mapObjectOrdersBoard.Get()).Done();
    }
}

engine::Promise<void> TutorScene5::Free()
{
    if (MapObjectOrdersBoardCar* car = mapObjectOrdersBoardCar.Get()) {
        car->TO_POSITION = MapObjectOrdersBoardCarDefaultToPosition;
    }
    _windowOpened.Dispose();
    _windowClosed.Dispose();
    // The click hooks can still be armed here when the scene is freed before the player has
    // reached send.
    _cardClick.Dispose();
    _sendClick.Dispose();
    return engine::Promise<void>::Resolved();
}
