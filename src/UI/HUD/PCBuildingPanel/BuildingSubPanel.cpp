#include "UI/HUD/PCBuildingPanel/BuildingSubPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseEnter.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include <string>
#include <string_view>
#include <tuple>

namespace {

engine::Handle<engine::Button> SubPanelButton(engine::GameObject& node, std::string_view name)
{
    engine::GameObject* found = node.Find(name);
    return found != nullptr ? engine::Handle<engine::Button>(found->GetComponent<engine::Button>()) : engine::Handle<engine::Button>();
}

void SubPanelHint(engine::Button* button, const std::string& headerKey)
{
    if (button == nullptr) {
        return;
    }
    HintBuilder::SetupHintShower<HintDisplayMouseEnter, HeaderTextHint>("HeaderTextHint", button->GetGameObject(),
        [headerKey](HeaderTextHint& hint) {
            hint.SetAppearDelay(BuildingSubPanel::HINT_APPEAR_DELAY);
            hint.SetData(HeaderTextHintData(Game::Localize(headerKey), "", BuildingSubPanel::HINT_WIDTH));
        })
        .SetPosition(DisplayPosition::Mouse)
        .SetStaticOffset(BuildingSubPanel::HINT_OFFSET_X, BuildingSubPanel::HINT_OFFSET_Y)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDelayAppear(true);
}

} // namespace

BuildingSubPanel* BuildingSubPanel::Bind(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& panel = node->AddComponent<BuildingSubPanel>();
    panel.storeButton = SubPanelButton(*node, "storeButton");
    panel.rotateButton = SubPanelButton(*node, "rotateButton");
    panel.moveButton = SubPanelButton(*node, "moveButton");
    panel.shineAnimation = node->Find("shineAnimation");
    return &panel;
}

void BuildingSubPanel::Init()
{
    for (auto [button, state, hint] : {std::tuple{storeButton.Get(), EditorTouchAction::Store, "hint_btn_to_store"},
             std::tuple{rotateButton.Get(), EditorTouchAction::Rotate, "hint_btn_rotate"},
             std::tuple{moveButton.Get(), EditorTouchAction::Move, "hint_btn_move"}}) {
        if (button == nullptr) {
            continue;
        }
        button->OnClick().Subscribe([this, state = state](engine::Unit) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickIcons();
            }
            SetState(state, false);
        });
        SubPanelHint(button, hint);
    }
}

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
    const State editing = state == EditorTouchAction::Store ? State::PC_STORE_OBJECT
        : state == EditorTouchAction::Rotate                ? State::PC_ROTATE_OBJECT
                                                            : State::PC_MOVE_OBJECT;
    map->Editor->SetState(editing);
}
