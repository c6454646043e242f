/*
 * Init wires the tool's success event to OnRepair, which closes the panel and then upgrades the
 * object it was opened on.
 */
#include "UI/Floating/RepairPanel.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "Tutors/TutorController.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

engine::GameObject& RepairPanel::Init(::MapObject* obj)
{
    if (DragItemButton* tool = repair.Get()) {
        // Init can run again on a shown panel; without this, one success would call OnRepair once
        // per Init.
        tool->ClearEventSubscriptions();
        tool->SuccessEvent.Add([this](DragItemButton&) { OnRepair(); });
        TutorController* tutor = Game::Tutor();
        if (tutor != nullptr && tutor->IsMainTutor()) {
            DragItem* item = tool->drag.Get();
            SetGreenColor(item != nullptr ? item->GetGameObject().GetComponent<engine::Image>() : nullptr);
        }
    }
    return UiPanelBase::Init(obj, true);
}

// Closed through the host, so the behaviour log hears of the close as of any other.
void RepairPanel::OnRepair()
{
    // Taken before closing and held by handle, so the upgrade is skipped if the object is gone.
    engine::Handle<::MapObject> target(MapObject());
    VariablePanelLoader::CloseThroughHost(*this);
    if (::MapObject* building = target.Get()) {
        building->Upgrade();
    }
}
