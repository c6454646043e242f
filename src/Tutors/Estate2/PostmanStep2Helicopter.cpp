/*
 * Guides the player through a helicopter order and on to a complete first puzzle. Two promises
 * carry the progress: _waitEndContract for the order and _waitDropPuzzles for the puzzle. OnTimer
 * polls the game state and resolves them, while the chain built by Run waits on them between its
 * dialogues. Because a resolved promise stays resolved, progress made during a dialogue or a
 * camera move is not lost. Alongside the chain, panel and order events move the hand between the
 * helicopter and the controls inside its panel.
 */
#include "Tutors/Estate2/PostmanStep2Helicopter.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/HelicopterMapObjectProduction.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Static/Items/Items.h"
#include "Static/Items/PuzzleItem.h"
#include "Static/StaticData.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"
#include "Tutors/StepsTutor/TutorActions/PersTpTutorAction.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "UI/Production/DragItemContract.h"
#include "UI/Production/ProductionSlotViewActive.h"
#include "UI/Production/ProductionView.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <exception>

namespace {

constexpr int PUZZLE_AREA = 1;
constexpr float HELICOPTER_CHECK_SECONDS = 1.0f;

bool IsFirstEstatePuzzleComplete()
{
    const std::shared_ptr<PuzzleItem> puzzle =
        Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->EstateFirstPuzzle() : nullptr;
    // The amount is compared with the size of the picture: with 9 pieces in it, 8 owned are not
    // enough and 9 are.
    return puzzle != nullptr && puzzle->UserAmount(PUZZLE_AREA, false) >= puzzle->PuzzlesInPicture;
}

void ResolveHelicopterWait(engine::Promise<void>& promise)
{
    if (promise.IsPending()) {
        promise.Resolve();
    }
}

// Picks what the hand should point at from the production's present state: the speed-up button
// while an order runs, otherwise the first order card. The result is null when a part of that path
// is missing; a working production without a button does not fall back to the card.
engine::Transform* HelicopterPanelHandTarget(const ProductionView& view, const UserMapObjectProduction* model)
{
    if (model != nullptr && model->IsWorking()) {
        const ProductionSlotViewActive* slot = view.activeSlot.Get();
        const BasicButton* speedUp = slot != nullptr ? slot->speedupButton.Get() : nullptr;
        return speedUp != nullptr ? &speedUp->GetGameObject().GetTransform() : nullptr;
    }
    const DragItemContract* card = !view.dragContracts.empty() ? view.dragContracts.front().Get() : nullptr;
    const DragItem* drag = card != nullptr ? card->drag.Get() : nullptr;
    return drag != nullptr ? drag->draggingItem.Get() : nullptr;
}

} // namespace

PostmanStep2Helicopter::~PostmanStep2Helicopter() { RemoveListeners(); }

engine::Promise<void> PostmanStep2Helicopter::Run()
{
    if (PostmanTutor::Home() == nullptr) {
        return Refuse("no home map");
    }
    // Every check of this step reads the helicopter: without one the step cannot end.
    if (Tutor().Helicopter() == nullptr) {
        return Refuse("no helicopter on the farm");
    }
    Tutor().HideStaged(true, true, true);
    // Listeners must be added before the direct OnTimer call. With the puzzle already complete
    // OnTimer removes them, and in the reverse order they would be added after that and stay on.
    AddListeners();
    OnTimer();
    // Taken before the camera moves, this decides whether the first dialogue and the order wait
    // are left out. If the order ends during the move, the longer branch still runs, but Dialogue1
    // returns at once and the wait is already over.
    const bool contractEnded = !_waitEndContract.IsPending();
    return ShowTutorPostmanByHelicopter().Then(WhileAlive([this, contractEnded] {
        if (contractEnded) {
            return Dialogue2().Then(WhileAlive([this] { return WaitPuzzlesWithHand(); }));
        }
        return Dialogue1()
            .Then(WhileAlive([this] {
                AddTutorHandTo(Tutor().Helicopter());
                return _waitEndContract;
            }))
            .Then(WhileAlive([this] {
                RemoveTutorHandFrom(Tutor().Helicopter());
                return Dialogue2();
            }))
            .Then(WhileAlive([this] { return WaitPuzzlesWithHand(); }));
    }));
}

void PostmanStep2Helicopter::OnTimer()
{
    const bool puzzleComplete = IsFirstEstatePuzzleComplete();
    HelicopterMapObjectProduction* helicopter = Tutor().Helicopter();
    const UserMapObjectProduction* model = helicopter != nullptr ? helicopter->ProductionModel() : nullptr;
    // The completed order is seen here by polling. Once resolved, the promise keeps that fact even
    // after the model no longer reports a completed order.
    if (model != nullptr && model->HasCompletedContract()) {
        ResolveHelicopterWait(_waitEndContract);
    }
    if (puzzleComplete) {
        // A complete puzzle also ends the order wait. The model may hold no completed order by
        // then, and the chain would otherwise stop before it reached the puzzle wait.
        ResolveHelicopterWait(_waitEndContract);
        ResolveHelicopterWait(_waitDropPuzzles);
        // With both promises resolved there is nothing left to poll, so the timer and the panel
        // listeners stop here, ahead of Dispose.
        RemoveListeners();
    }
}

void PostmanStep2Helicopter::Dispose() { RemoveListeners(); }

void PostmanStep2Helicopter::OnOpenPanel(UiPanelBase* panel)
{
    auto* view = dynamic_cast<ProductionView*>(panel);
    HelicopterMapObjectProduction* helicopter = Tutor().Helicopter();
    // Production panels of other buildings arrive here too; comparing the production keeps the
    // hand out of them.
    if (view == nullptr || helicopter == nullptr || view->Production() != helicopter) {
        return;
    }
    _lastProductionView = view;
    // The previous panel hand goes first, because this method also runs again for a panel that is
    // still open, and two hands would then show.
    KillLastTutorHand();
    _lastTutorHand = TutorHand::CreateHandUI(HelicopterPanelHandTarget(*view, helicopter->ProductionModel()), 0.0f);
    RemoveTutorHandFrom(helicopter);
}

void PostmanStep2Helicopter::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<ProductionView*>(panel) != nullptr) {
        AddTutorHandTo(Tutor().Helicopter());
    }
}

void PostmanStep2Helicopter::OnRunContract(UserMapObjectSlot& /*slot*/)
{
    // Starting an order changes the right target inside the open panel. Running the open handler
    // again picks it afresh, so the hand can pass from the order card to the speed-up button. If
    // the view is gone, nothing happens.
    if (ProductionView* view = _lastProductionView.Get()) {
        OnOpenPanel(view);
    }
}

void PostmanStep2Helicopter::AddListeners()
{
    RemoveListeners();
    _timerListener = Utils::ForEachTime(HELICOPTER_CHECK_SECONDS, _alive.Wrap([this] { OnTimer(); }));
    FloatingPanelsManager* panels = Game::FloatingPanels();
    if (VariablePanelLoader* host = panels != nullptr ? panels->VariablePanelInstance() : nullptr) {
        _panelOpened = host->PanelOpenEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnOpenPanel(panel); }));
        _panelClosed = host->PanelClosedEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnClosePanel(panel); }));
    }
    // The order event belongs to the production model, so without a model the hand does not follow
    // a started order, while the timer still watches for progress.
    HelicopterMapObjectProduction* helicopter = Tutor().Helicopter();
    if (UserMapObjectProduction* model = helicopter != nullptr ? helicopter->ProductionModel() : nullptr) {
        _contractRan = model->RanContractEvent.Subscribe(_alive.Wrap([this](UserMapObjectSlot& slot) { OnRunContract(slot); }));
    }
}

void PostmanStep2Helicopter::RemoveListeners()
{
    _timerListener.Dispose();
    _panelOpened.Dispose();
    _panelClosed.Dispose();
    _contractRan.Dispose();
}

engine::Promise<void> PostmanStep2Helicopter::ShowTutorPostmanByHelicopter()
{
    // Started without waiting, and a failure is swallowed: the staged postman is still hidden, so
    // the jump is not seen and must not stop the step.
    PersTpTutorAction(Tutor().Postman, PostmanNearHelicopterPos, 0.0f).Run().Done([] {}, [](const std::exception_ptr&) {});
    MapHome* home = PostmanTutor::Home();
    IsoViewPort* camera = home != nullptr ? home->ViewPort.Get() : nullptr;
    const engine::Promise<void> moved =
        camera != nullptr ? camera->MoveTo(Tutor().Helicopter(), CAMERA_TIME, 0.0f, {}) : engine::Promise<void>::Resolved();
    // The swap waits for the camera to arrive. The real postman is hidden before the staged one
    // appears, so the two are not shown together.
    return moved.Then(WhileAlive([this] {
        if (MapObjectEstatePostman* real = PostmanTutor::EstatePostman()) {
            real->SetIsShowed(false);
        }
        Tutor().ShowStaged(false, false, true);
        return engine::Promise<void>::Resolved();
    }));
}

engine::Promise<void> PostmanStep2Helicopter::Dialogue1()
{
    // The order may have ended while the camera moved.
    if (!_waitEndContract.IsPending()) {
        return engine::Promise<void>::Resolved();
    }
    auto line = std::make_shared<DialogueBuilder>();
    line->SetLeftPers(POSTMAN_ICON, POSTMAN_NAME).SetLeftActive(true).SetDialogue("es2_pstmn_3_1");
    return Speak(line);
}

engine::Promise<void> PostmanStep2Helicopter::Dialogue2()
{
    HelicopterMapObjectProduction* helicopter = Tutor().Helicopter();
    auto line = std::make_shared<DialogueBuilder>();
    line->SetLeftPers(POSTMAN_ICON, POSTMAN_NAME)
        .SetLeftActive(true)
        .SetDialogue("es2_pstmn_4_1")
        .AddCameraAction(helicopter != nullptr ? helicopter->Position() : IsoCell{}, 0, CAMERA_TIME);
    return Speak(line);
}

engine::Promise<void> PostmanStep2Helicopter::WaitPuzzlesWithHand()
{
    // The hand goes back on the helicopter because the chain took it away before Dialogue2, or had
    // not yet put it there if the order was already over. Further orders may be needed before the
    // puzzle is complete.
    AddTutorHandTo(Tutor().Helicopter());
    return _waitDropPuzzles.Then(WhileAlive([this] {
        RemoveTutorHandFrom(Tutor().Helicopter());
        if (MapObjectEstatePostman* real = PostmanTutor::EstatePostman()) {
            real->SetIsShowed(true);
        }
        return engine::Promise<void>::Resolved();
    }));
}

void PostmanStep2Helicopter::KillLastTutorHand()
{
    // The hand is created asynchronously, so what is stored is its promise. Done covers both
    // cases: a hand that exists is destroyed, and one still being made is destroyed as soon as it
    // arrives.
    if (_lastTutorHand.has_value()) {
        _lastTutorHand->Done(
            [](const engine::Handle<TutorHand>& hand) {
                // The hand may have been destroyed before this runs, for instance along with its
                // panel, so the handle is tested first.
                if (hand) {
                    engine::Object::Destroy(&hand->GetGameObject());
                }
            },
            [](const std::exception_ptr&) {});
    }
    // Dropping the stored promise does not cancel the callback above; it keeps a second call from
    // handling the same hand again.
    _lastTutorHand.reset();
}
