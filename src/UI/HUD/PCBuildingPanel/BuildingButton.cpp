/*
 * Switches the building mode on a click and keeps the button's marks, the map editor and the
 * action sub-panel in step with one reactive flag. Bind finds the widgets, Init wires the click
 * and settles the closed state, and Toggle carries out the changes after that.
 */
#include "UI/HUD/PCBuildingPanel/BuildingButton.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

BuildingButton* BuildingButton::Bind(engine::GameObject* container)
{
    engine::GameObject* node = container != nullptr ? container->Find("buildingButton") : nullptr;
    if (node == nullptr) {
        return nullptr;
    }
    auto& button = node->AddComponent<BuildingButton>();
    button.BuildingButtonContainer = container;
    button.arrowImage = Utils::GetChildComponentByName<engine::Image>(*node, "arrowImage");
    button.cancelImage = Utils::GetChildComponentByName<engine::Image>(*node, "cancelImage");
    button.panel = BuildingSubPanel::Bind(container->Find("panel"));
    return &button;
}

void BuildingButton::Init()
{
    if (_isInited) {
        return;
    }
    _isInited = true;
    IsBuildingState.SetValue(false);
    ShowMark(false);
    _subscriptions.Add(onClick().Subscribe([this](engine::Unit) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundClickIcons();
        }
        Toggle(!IsBuildingState.Value(), EditorTouchAction::None, false);
    }));
    if (panel) {
        panel->Init();
    }
    // The flag is already false here, so the marks and the editor are left alone; the call serves
    // to hide a sub-panel that starts out active.
    Toggle(false, EditorTouchAction::None, false);
}

void BuildingButton::OnDestroy()
{
    _subscriptions.Dispose();
    BasicButton::OnDestroy();
}

void BuildingButton::Toggle(bool buildingState, EditorTouchAction state, bool onlyVisual)
{
    const bool wasBuilding = IsBuildingState.Value();
    if (buildingState != wasBuilding) {
        ShowMark(buildingState);
    }
    // The editor is reset before the flag changes, so whoever reacts to the flag turning false
    // finds the reset already requested.
    if (wasBuilding && !buildingState) {
        if (MapBase* map = Game::Map(); map != nullptr && map->Editor != nullptr) {
            map->Editor->SetState(EditorController::State::NONE);
        }
    }
    IsBuildingState.SetValue(buildingState);
    if (!panel) {
        return;
    }
    engine::GameObject& subPanel = panel->GetGameObject();
    // A change of visibility passes the action on even when it is None. With visibility unchanged,
    // None is dropped: Toggle(true, None, false) on an open sub-panel leaves its state as it was.
    if (subPanel.ActiveSelf() != buildingState) {
        subPanel.SetActive(buildingState);
        panel->SetState(state, onlyVisual);
    } else if (state != EditorTouchAction::None) {
        panel->SetState(state, onlyVisual);
    }
}

void BuildingButton::ShowMark(bool building) const
{
    if (arrowImage) {
        arrowImage->GetGameObject().SetActive(!building);
    }
    if (cancelImage) {
        cancelImage->GetGameObject().SetActive(building);
    }
}
