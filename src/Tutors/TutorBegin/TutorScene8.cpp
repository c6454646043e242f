/*
 * Leads the player from the chicken house to its animals panel and shows there how to drag the
 * purchase. ProcessTutor points at the house and then listens for panels; OnOpenPanel shows the
 * finger and starts a per-frame watch on the house's slots. The watch, not the drag itself,
 * decides that the step is done. Closing the panel early stops the watch and brings the hand back,
 * so the cycle can start again.
 */
#include "Tutors/TutorBegin/TutorScene8.h"

#include "Map/MapObjects/MapObjectCote.h"
#include "Network/Logs/ServerLogs.h"
#include "UI/Animals/AnimalsPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <optional>

namespace {

constexpr float CHICKEN_CAMERA_TIME = 0.5f;

} // namespace

engine::Promise<void> TutorScene8::Prepare()
{
    mapObjectCote = engine::Handle<MapObjectCote>(FindOnMap<MapObjectCote>());
    return engine::Promise<void>::Resolved();
}

void TutorScene8::Play()
{
    MoveCamera(cameraTargetPos, CHICKEN_CAMERA_TIME).Done(_alive.Wrap([this] { ProcessTutor(); }));
}

void TutorScene8::ProcessTutor()
{
    ThinkOf(BubbleThoughtsText);
    // The panel handlers are added in the continuation, after the hand has settled and the house
    // has become touchable.
    PointAtAndRelease(mapObjectCote.Get()).Done(_alive.Wrap([this] {
        AddPanelHandlers([this](UiPanelBase* panel) { OnOpenPanel(panel); }, [this](UiPanelBase* panel) { OnClosePanel(panel); });
    }));
}

void TutorScene8::OnOpenPanel(UiPanelBase* panel)
{
    auto* animals = dynamic_cast<AnimalsPanel*>(panel);
    if (animals == nullptr) {
        return;
    }
    RemoveTutorHand();
    StopThinking();
    currentPanel = engine::Handle<AnimalsPanel>(animals);
    DragItemButton* buy = animals->AnimalDragBuy();
    engine::Handle<DragItem> drag = buy != nullptr ? buy->drag : engine::Handle<DragItem>();
    auto loaded = animals->LoadAnimalImagePromise ? animals->LoadAnimalImagePromise->Then([](const std::optional<engine::Sprite>&) {})
                                                  : engine::Promise<void>::Resolved();
    engine::Handle<AnimalsPanel> opened(animals);
    // The finger waits for the animal picture first and for a steady panel second. If the panel is
    // gone by then, a promise that nobody resolves is returned, so no finger is made.
    auto steady = loaded.Then([opened] { return opened ? WhenSteady(opened->GetTransform()) : engine::Promise<void>(); });
    steady.Done(_alive.Wrap([this, drag] {
        AnimalsPanel* shown = currentPanel.Get();
        DragItem* buyDrag = drag.Get();
        engine::RectTransform* dragging = buyDrag != nullptr ? buyDrag->draggingItem.Get() : nullptr;
        if (shown == nullptr || dragging == nullptr) {
            return;
        }
        engine::RectTransform* zone = buyDrag->successFinishZone.Get();
        // Without a finish zone the finger's destination falls back to the dragged element's own
        // position.
        const engine::Vector3 destination = zone != nullptr ? zone->Position() : dragging->Position();
        CreateTutorFinger(dragging->GetGameObject(), destination, shown->AnimalIcon(), {}).Done();
    }));
    // The panel can be opened more than once in this scene, so an older watch ends before the new
    // one replaces it.
    everyUpdateSubscribe.Dispose();
    everyUpdateSubscribe = engine::FrameStreams::EveryFrame(_alive.Wrap([this] { OnUpdateSubscribe(); }));
}

void TutorScene8::OnUpdateSubscribe()
{
    const MapObjectCote* cote = mapObjectCote.Get();
    auto production = cote != nullptr ? std::dynamic_pointer_cast<UserMapObjectProduction>(cote->UserMapObject) : nullptr;
    // A count of 0 keeps the watch running; the first frame with a count of 1 or more completes
    // the step. A missing house or a model that is not a production also just waits.
    if (production == nullptr || production->GetFreeSlotsCount() == 0) {
        return;
    }
    RemoveTutorFinger();
    everyUpdateSubscribe.Dispose();
    // Set before Close, so that OnClosePanel returns early instead of placing a new hand, and a
    // finger still being made is removed on arrival.
    finished = true;
    if (AnimalsPanel* shown = currentPanel.Get()) {
        shown->Close();
    }
    ServerLogs::TutorStep("15_hen_bought");
    CompleteTutorial();
}

void TutorScene8::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<AnimalsPanel*>(panel) == nullptr || finished) {
        return;
    }
    RemoveTutorFinger();
    CreateTutorHand(mapObjectCote.Get()).Done();
    everyUpdateSubscribe.Dispose();
}

engine::Promise<void> TutorScene8::Free()
{
    everyUpdateSubscribe.Dispose();
    SetTouchable(mapObjectCote.Get(), false);
    RemovePanelHandlers();
    return engine::Promise<void>::Resolved();
}
