// The map editor's placement menu at the bottom of the HUD.

#include "UI/HUD/HUD.h"

#include "Game.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "UI/HUD/PCBuildingPanel/BuildingPanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

BuildingPanel* HUD::PlacementMenu() const
{
    engine::GameObject* node = Content ? Content->buildingPanel.Get() : nullptr;
    return node != nullptr ? node->GetComponent<BuildingPanel>() : nullptr;
}

engine::Promise<void> HUD::OpenPlacementMenu(EditorController& controller)
{
    WindowsController* windows = Game::Windows();
    engine::Promise<void> closed
        = windows != nullptr ? windows->CloseAllScreensPromise("HUD PlacementMenu") : engine::Promise<void>::Resolved();
    engine::Handle<HUD> self(this);
    // The editor lives as long as its map.
    engine::Handle<MapBase> map(&controller.world);
    EditorController* editor = &controller;
    return closed.Then([self, map, editor] {
        HUD* hud = self.Get();
        if (hud == nullptr || !map || editor->CurrentState == EditorController::State::NONE) {
            return;
        }
        hud->SetOffersPanelsVisibility(false);
        hud->SetButtonsVisibility(false);
        if (BuildingPanel* menu = hud->PlacementMenu()) {
            menu->Open(*editor);
        }
    });
}

void HUD::ClosePlacementMenu()
{
    SetOffersPanelsVisibility(true);
    SetButtonsVisibility(true);
    // The editor's cancel and the menu's own buttons may both close it.
    if (BuildingPanel* menu = PlacementMenu(); menu != nullptr && menu->GetGameObject().ActiveSelf()) {
        menu->Close();
    }
}
