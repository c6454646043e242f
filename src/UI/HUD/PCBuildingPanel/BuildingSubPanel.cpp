/*
 * Ties three buttons to the map editor's store, rotate and move states. Bind attaches the
 * component and finds its widgets, and Init then wires the clicks. A click and an outside caller
 * both go through SetState, which moves the shine, passes the choice to the editor unless the call
 * is only visual, and records it in _currentState. That field is also the guard against repeated
 * work, so SetState has to stay the one place that writes it.
 */
#include "UI/HUD/PCBuildingPanel/BuildingSubPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "UI/HUD/HUD.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include <string>
#include <tuple>

BuildingSubPanel* BuildingSubPanel::Bind(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    // A widget that is not found leaves its handle empty, and the later code tests each handle
    // before use, so a layout with fewer buttons still works.
    auto& panel = node->AddComponent<BuildingSubPanel>();
    panel.storeButton = Utils::GetChildComponentByName<engine::Button>(*node, "storeButton");
    panel.rotateButton = Utils::GetChildComponentByName<engine::Button>(*node, "rotateButton");
    panel.moveButton = Utils::GetChildComponentByName<engine::Button>(*node, "moveButton");
    panel.shineAnimation = node->Find("shineAnimation");
    // No action is chosen yet, so nothing shines.
    if (panel.shineAnimation) {
        panel.shineAnimation->SetActive(false);
    }
    return &panel;
}

void BuildingSubPanel::Init()
{
    if (_isInited) {
        return;
    }
    _isInited = true;
    // One row per button keeps its action and hint key together, so a new action needs a row here
    // as well as a case in ButtonOf and a branch in SetEditorState.
    for (auto [button, state, hint] : {std::tuple{storeButton.Get(), EditorTouchAction::Store, "hint_btn_to_store"},
             std::tuple{rotateButton.Get(), EditorTouchAction::Rotate, "hint_btn_rotate"},
             std::tuple{moveButton.Get(), EditorTouchAction::Move, "hint_btn_move"}}) {
        if (button == nullptr) {
            continue;
        }
        // The action is copied into the handler because the loop variables are gone by the time a
        // click comes.
        _subscriptions.Add(button->OnClick().Subscribe([this, state = state](engine::Unit) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickIcons();
            }
            SetState(state, false);
        }));
        // The key is kept as an owned string and localized inside the callback, so the text is
        // looked up when the hint asks for it and not here.
        HUD::AttachHint(&button->GetGameObject(), [key = std::string(hint)] { return Game::Localize(key); }, "",
            HINT_OFFSET_X, HINT_APPEAR_DELAY);
    }
}

void BuildingSubPanel::OnDestroy() { _subscriptions.Dispose(); }

// Choosing the current action again returns at once. A visual call records its state too, so after
// SetState(Move, true) a click on the move button finds Move already current and does not reach
// the editor.
void BuildingSubPanel::SetState(EditorTouchAction newState, bool onlyVisual)
{
    if (newState == _currentState) {
        return;
    }
    engine::Button* chosen = ButtonOf(newState);
    if (shineAnimation) {
        shineAnimation->SetActive(chosen != nullptr);
        if (chosen != nullptr) {
            shineAnimation->GetTransform().SetPosition(chosen->GetGameObject().GetTransform().Position());
        }
    }
    // None only hides the shine; the editor keeps the state it had.
    if (newState != EditorTouchAction::None && !onlyVisual) {
        SetEditorState(newState);
    }
    _currentState = newState;
}

engine::Button* BuildingSubPanel::ButtonOf(EditorTouchAction state) const
{
    switch (state) {
    case EditorTouchAction::Store:
        return storeButton.Get();
    case EditorTouchAction::Rotate:
        return rotateButton.Get();
    case EditorTouchAction::Move:
        return moveButton.Get();
    case EditorTouchAction::None:
        break;
    }
    return nullptr;
}

void BuildingSubPanel::SetEditorState(EditorTouchAction state)
{
    MapBase* map = Game::Map();
    if (map == nullptr || map->Editor == nullptr) {
        return;
    }
    using State = EditorController::State;
    // Whatever is neither Store nor Rotate becomes a move, so None must not get here; SetState
    // filters it out.
    const State editing = state == EditorTouchAction::Store ? State::PC_STORE_OBJECT
        : state == EditorTouchAction::Rotate                ? State::PC_ROTATE_OBJECT
                                                            : State::PC_MOVE_OBJECT;
    map->Editor->SetState(editing);
}
