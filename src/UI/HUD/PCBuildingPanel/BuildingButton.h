#pragma once
// The desktop building menu's button: a click enters the building mode (the
// arrow turns into a cancel mark and the action sub-panel opens) or leaves it
// (the map editor stops editing). The HUD keeps its container hidden and
// nothing in the game initialises it; tutorials read its state.

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/PCBuildingPanel/BuildingSubPanel.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

class BuildingButton : public BasicButton {
public:
    using EditorTouchAction = BuildingSubPanel::EditorTouchAction;

    engine::Handle<engine::GameObject> BuildingButtonContainer;
    engine::Handle<engine::Image> arrowImage, cancelImage;
    engine::Handle<BuildingSubPanel> panel;
    engine::ReactiveProperty<bool> IsBuildingState{false};

    // Adds the button to the container's "buildingButton" and its sub-panel
    // to the container's "panel", their widgets found by their field names.
    static BuildingButton* Bind(engine::GameObject* container);

    BuildingSubPanel* Panel() const { return panel.Get(); }

    // Once only: a second call adds no handlers.
    void Init();
    void OnDestroy() override;
    // Enters or leaves the building mode and passes the action to the sub-panel.
    void Toggle(bool buildingState, EditorTouchAction state, bool onlyVisual);

private:
    void ShowMark(bool building) const;

    engine::CompositeDisposable _subscriptions;
    bool _isInited = false;
};
