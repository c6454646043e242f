/*
 * Supplies the planting part of the shared fields scene: it watches a free slot of each field and
 * points the finger at the first seed in the panel, once that seed's image has loaded.
 */
#include "Tutors/TutorBegin/TutorScene4.h"

#include "Map/MapObjects/MapObjectField.h"
#include "UI/Floating/PlantingItemView.h"
#include "UI/Floating/PlantingPanel.h"
#include "UI/General/DragItem.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"

TutorScene4::TutorScene4(TutorBegin& tutorBegin)
    : TutorSceneFieldsBase(tutorBegin, {BubbleThoughtsText, "7_garden_click", "8_wheat_plant", "Planted ", cameraTargetPos})
{
}

std::shared_ptr<UserMapObjectSlot> TutorScene4::WatchedSlot(MapObjectField& field) const
{
    auto production = std::dynamic_pointer_cast<UserMapObjectProduction>(field.UserMapObject);
    if (production == nullptr) {
        return nullptr;
    }
    const auto free = production->GetFreeSlots();
    // Null when no slot is free, as on a field already planted.
    return free.empty() ? nullptr : free.front();
}

void TutorScene4::PointInPanel(PlantingPanel& panel)
{
    PlantingItemView* seed = panel.GetDragItem(0);
    if (seed == nullptr) {
        return;
    }
    // Set at once, before the image is ready, so the tool is known even if the player drags it
    // before the finger shows.
    dragItem = seed->dragItem;
    // The panel may close during the load, so the seed is held by a handle and tested again in the
    // callback.
    engine::Handle<PlantingItemView> heldSeed(seed);
    // No load promise counts as already loaded. The empty Then drops the sprite, which gives both
    // branches the same promise type.
    auto loaded = seed->LoadImagePromise ? seed->LoadImagePromise->Then([](const std::optional<engine::Sprite>&) {})
                                         : engine::Promise<void>::Resolved();
    loaded.Done(_alive.Wrap([this, heldSeed] {
        if (PlantingItemView* shown = heldSeed.Get(); shown != nullptr && shown->dragItem) {
            ShowFingerOn(*shown->dragItem.Get());
        }
    }));
}
