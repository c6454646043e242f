#pragma once
// The desktop building menu's choice of action: store, rotate or move. The
// chosen button shines and the map editor takes the matching desktop action.

#include "Map/Editor/MapEditorChooseTouchActionController.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

class BuildingSubPanel : public engine::Component {
public:
    using EditorTouchAction = MapEditorChooseTouchActionController::EditorTouchAction;

    static constexpr float HINT_APPEAR_DELAY = 0.6f;
    static constexpr float HINT_OFFSET_X = -75.0f;

    engine::Handle<engine::Button> storeButton, rotateButton, moveButton;
    engine::Handle<engine::GameObject> shineAnimation;

    // Adds the sub-panel to the node, its widgets found by their field names.
    static BuildingSubPanel* Bind(engine::GameObject* node);

    engine::Button* MoveButton() const { return moveButton.Get(); }
    EditorTouchAction CurrentState() const { return _currentState; }

    // Once only: a second call adds no handlers.
    void Init();
    void OnDestroy() override;
    // Only visual: the shine moves, the editor keeps its state.
    void SetState(EditorTouchAction newState, bool onlyVisual);

private:
    engine::Button* ButtonOf(EditorTouchAction state) const;
    static void SetEditorState(EditorTouchAction state);

    EditorTouchAction _currentState = EditorTouchAction::None;
    engine::CompositeDisposable _subscriptions;
    bool _isInited = false;
};
