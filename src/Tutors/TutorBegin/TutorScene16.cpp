/*
 * Waits for the hen house's eggs to be collected, then completes the step. A check on each frame
 * looks for a completed result item; once there is one, it notes the amount held, subscribes to
 * the count and stops itself. A count above the noted amount leads, one frame later, to a test
 * that no completed slot is left. The panel handlers run beside this and guide the player with the
 * hand, the finger and disabled buttons.
 */
#include "Tutors/TutorBegin/TutorScene16.h"

#include "Map/MapObjects/MapObjectCote.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Items/Item.h"
#include "UI/Animals/AnimalsPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <memory>

namespace {

constexpr float EGGS_CAMERA_TIME = 0.1f;
constexpr int EGGS_HOME_AREA = 1;

} // namespace

engine::Promise<void> TutorScene16::Prepare()
{
    mapObjectCote = engine::Handle<MapObjectCote>(FindOnMap<MapObjectCote>());
    return engine::Promise<void>::Resolved();
}

void TutorScene16::Play()
{
    MoveCamera(cameraTargetPos, EGGS_CAMERA_TIME).Done(_alive.Wrap([this] { ProcessTutor(); }));
}

void TutorScene16::ProcessTutor()
{
    ThinkOf(BubbleThoughtsText);
    ReleaseInput();
    AddPanelHandlers([this](UiPanelBase* panel) { OnOpenPanel(panel); }, [this](UiPanelBase* panel) { OnClosePanel(panel); });
    everyUpdateSubscribe.Dispose();
    everyUpdateSubscribe = engine::FrameStreams::EveryFrame(_alive.Wrap([this] { OnUpdateSubscribe(); }));
}

void TutorScene16::OnUpdateSubscribe()
{
    const std::shared_ptr<Item> egg = CompletedResultItem(mapObjectCote.Get());
    const std::shared_ptr<engine::ReactiveProperty<int>> count = egg != nullptr ? egg->UserReactive() : nullptr;
    // No completed item yet, or no count to follow: the subscription stays and the next frame
    // tries again.
    if (count == nullptr) {
        return;
    }
    // The noted amount stays fixed for the whole step. With 2 noted, a rise to 3 triggers a check;
    // if another slot is still full, a later rise to 4 is also above 2 and checks again.
    const int noted = egg->UserAmount(EGGS_HOME_AREA, false);
    // The count's present value is the noted one: only a later change can rise above it.
    _eggCount = count->SubscribeSkipFirst(_alive.Wrap([this, noted](int value) { OnEggCount(value, noted); }));
    CreateTutorHand(mapObjectCote.Get()).Done(_alive.Wrap([this] { SetTouchable(mapObjectCote.Get(), true); }));
    // The check ends itself from inside its own callback; otherwise the next frame would subscribe
    // and ask for a hand again.
    everyUpdateSubscribe.Dispose();
}

void TutorScene16::OnEggCount(int count, int noted)
{
    if (count > noted) {
        // A slot is emptied only after its eggs are counted: look once it has.
        Utils::NextFrame().Done(_alive.Wrap([this] { OnEggsCounted(); }));
    }
}

void TutorScene16::OnEggsCounted()
{
    // Several rises can queue several checks: the first to pass sets finished and the others stop
    // here. A disposed count means the scene was freed in between, and a slot still completed
    // means waiting for the next rise.
    if (finished || _eggCount.IsDisposed() || HasCompletedSlot(mapObjectCote.Get())) {
        return;
    }
    finished = true;
    if (AnimalsPanel* panel = currentPanel.Get()) {
        SetDragButtonEnabled(panel->dragBuy.Get(), true);
        SetDragButtonEnabled(panel->feed.Get(), true);
    }
    _eggCount.Dispose();
    ServerLogs::TutorStep("27_egg_get");
    CompleteTutorial();
}

void TutorScene16::OnOpenPanel(UiPanelBase* panel)
{
    auto* animals = dynamic_cast<AnimalsPanel*>(panel);
    if (animals == nullptr) {
        return;
    }
    RemoveTutorHand();
    StopThinking();
    currentPanel = engine::Handle<AnimalsPanel>(animals);
    SetGreyed(animals->animalIcon.Get());
    SetDragButtonEnabled(animals->dragBuy.Get(), false);
    SetDragButtonEnabled(animals->feed.Get(), false);
    // Collect is not disabled like the two buttons above, as it is the one this step needs.
    if (DragItemButton* collect = animals->collect.Get(); collect != nullptr && collect->drag.Get() != nullptr) {
        ShowFingerOn(*collect->drag);
    }
}

void TutorScene16::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<AnimalsPanel*>(panel) == nullptr) {
        return;
    }
    RemoveTutorHand();
    RemoveTutorFinger();
    // The hand comes back on the next frame, once the closing panel has gone.
    Utils::NextFrame().Done(_alive.Wrap([this] {
        if (finished) {
            return;
        }
        // The step may finish while the hand is being made, so finished is tested again and a late
        // hand is taken away.
        CreateTutorHand(mapObjectCote.Get()).Done(_alive.Wrap([this] {
            if (finished) {
                RemoveTutorHand();
                RemoveTutorFinger();
            }
        }));
    }));
}

engine::Promise<void> TutorScene16::Free()
{
    RemovePanelHandlers();
    everyUpdateSubscribe.Dispose();
    _eggCount.Dispose();
    return engine::Promise<void>::Resolved();
}
