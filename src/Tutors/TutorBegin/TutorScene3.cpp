/*
 * Supplies the harvest's part of the shared fields scene: which slot of a field to watch and which
 * tool the finger shows.
 */
#include "Tutors/TutorBegin/TutorScene3.h"

#include "Map/MapObjects/MapObjectField.h"
#include "UI/Floating/PlantingPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"

TutorScene3::TutorScene3(TutorBegin& tutorBegin)
    : TutorSceneFieldsBase(tutorBegin, {BubbleThoughtsText, "5_wheat_click", "6_wheat_harvest", "Collected ", cameraTargetPos})
{
}

std::shared_ptr<UserMapObjectSlot> TutorScene3::WatchedSlot(MapObjectField& field) const
{
    auto production = std::dynamic_pointer_cast<UserMapObjectProduction>(field.UserMapObject);
    if (production == nullptr) {
        return nullptr;
    }
    const auto& completed = production->GetCompletedSlots();
    // A field with nothing ripe gives null; the test also guards front, which must not be called
    // on an empty list.
    return completed.empty() ? nullptr : completed.front();
}

void TutorScene3::PointInPanel(PlantingPanel& panel)
{
    DragItemButton* collect = panel.DragItem();
    // With no collect button the handle is emptied, so a tool from an earlier panel is not kept.
    dragItem = collect != nullptr ? collect->drag : engine::Handle<DragItem>();
    if (DragItem* drag = dragItem.Get()) {
        ShowFingerOn(*drag);
    }
}
