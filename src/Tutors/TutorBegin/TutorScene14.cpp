/*
 * Has the hens fed by dragging the feed in the animals panel. Once the player has walked over and
 * the hen house has been pointed at, the panel handlers are added. Opening the panel shows the
 * finger and starts a watch on the first free slot, and a contract appearing in that slot
 * completes the scene. Closing the panel earlier ends the watch and brings the hand back.
 */
#include "Tutors/TutorBegin/TutorScene14.h"

#include "Map/MapObjects/MapObjectCote.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Contracts/Contract.h"
#include "UI/Animals/AnimalsPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <memory>

namespace {

constexpr float HENS_FEED_CAMERA_TIME = 2.0f;

} // namespace

engine::Promise<void> TutorScene14::Prepare()
{
    mapObjectCote = engine::Handle<MapObjectCote>(FindOnMap<MapObjectCote>());
    return engine::Promise<void>::Resolved();
}

void TutorScene14::Play()
{
    WalkPlayer(playerTargetPos).Done(_alive.Wrap([this] { ProcessTutor(); }));
    MoveCamera(cameraTargetPos, HENS_FEED_CAMERA_TIME).Done();
}

void TutorScene14::ProcessTutor()
{
    ThinkOf(BubbleThoughtsText);
    PointAtAndRelease(mapObjectCote.Get()).Done(_alive.Wrap([this] {
        // Added only after the pointing is done, so the scene does not react to panels opened
        // during the walk.
        AddPanelHandlers([this](UiPanelBase* panel) { OnOpenPanel(panel); }, [this](UiPanelBase* panel) { OnClosePanel(panel); });
    }));
}

void TutorScene14::OnOpenPanel(UiPanelBase* panel)
{
    auto* animals = dynamic_cast<AnimalsPanel*>(panel);
    if (animals == nullptr) {
        return;
    }
    RemoveTutorHand();
    StopThinking();
    currentPanel = engine::Handle<AnimalsPanel>(animals);
    SetGreyed(animals->animalIcon.Get());
    // Buying is blocked while the feeding is taught; Free enables it again.
    SetDragButtonEnabled(animals->dragBuy.Get(), false);
    if (DragItemButton* feed = animals->feed.Get(); feed != nullptr && feed->drag.Get() != nullptr) {
        ShowFingerOn(*feed->drag);
    }
    WatchFirstFreeSlot();
}

void TutorScene14::WatchFirstFreeSlot()
{
    const MapObjectCote* cote = mapObjectCote.Get();
    auto production = cote != nullptr ? std::dynamic_pointer_cast<UserMapObjectProduction>(cote->UserMapObject) : nullptr;
    const UserMapObjectProduction::SlotList free = production != nullptr ? production->GetFreeSlots() : UserMapObjectProduction::SlotList{};
    // The former watch ends before the check for free slots, so a panel opened with none free
    // leaves no old watch behind.
    runChickenSubscribe.Dispose();
    if (free.empty()) {
        return;
    }
    // Only the first free slot is watched. A null contract means that nothing has been started in
    // it and is ignored; the finished flag keeps a further contract from completing the scene
    // twice.
    runChickenSubscribe = free.front()->Contract.Subscribe(_alive.Wrap([this](const std::shared_ptr<const Contract>& contract) {
        if (contract != nullptr && !finished) {
            OnHensFed();
        }
    }));
}

void TutorScene14::OnHensFed()
{
    // Set before the rest, so that closing the panel from now on does not call the hand back.
    finished = true;
    RemoveTutorFinger();
    RemoveTutorHand();
    runChickenSubscribe.Dispose();
    ServerLogs::TutorStep("25_hen_feed");
    CompleteTutorial();
}

void TutorScene14::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<AnimalsPanel*>(panel) == nullptr) {
        return;
    }
    RemoveTutorFinger();
    if (!finished) {
        // The next opening looks up the free slots anew, since the first free one may be another
        // by then.
        runChickenSubscribe.Dispose();
        CreateTutorHand(mapObjectCote.Get()).Done();
    }
}

engine::Promise<void> TutorScene14::Free()
{
    RemovePanelHandlers();
    // Done whether or not the hens were fed, so a scene freed early does not leave buying blocked
    // in a panel that still exists.
    if (AnimalsPanel* panel = currentPanel.Get()) {
        SetDragButtonEnabled(panel->dragBuy.Get(), true);
    }
    runChickenSubscribe.Dispose();
    return engine::Promise<void>::Resolved();
}
