#pragma once
// The placement menu at the bottom of the HUD while the map editor places,
// moves or builds something: cancel, rotate, stash and confirm, or the bomb's
// own cancel and confirm while a story bomb is placed, over a line with the
// placing price or the editor's title. It follows the editor's updates while
// open (confirm is enabled while the edit can be committed, the bomb's
// confirm pulses then) and any window but the decor store cancels the edit.
// Opened and closed only through the HUD.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Reactive.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class AbstractWindow;
class EditorController;
class LayoutElementWithMaxValues;
class MapBase;

class BuildingPanel : public engine::Component {
public:
    static constexpr float BASE_TEXT_WIDTH = 550.0f;
    static constexpr float PULSE_HALF_PERIOD = 0.75f;
    static constexpr float PULSE_SCALE = 1.2f;

    // True while the menu is open.
    static inline engine::ReactiveProperty<bool> IsVisible{false};

    engine::Handle<engine::Button> cancel, rotate, stash, confirm, dynamite_cancel, dynamite_confirm;
    engine::Handle<LayoutElementWithMaxValues> textElem;
    engine::Handle<engine::RectTransform> panelWithButtons, panelWithText, iconGold, iconDiamonds;
    engine::Handle<engine::Text> textPrice;

    engine::Event<> OnOpenBuildingPanel;
    engine::Event<> OnCloseBuildingPanel;

    // Adds the menu to the HUD's "buildingPanel" node, its widgets found by their field names.
    static BuildingPanel* Bind(engine::GameObject* node);

    // The editor served last; null once its map has gone.
    EditorController* CurrentController() const;
    engine::Button* CancelButton() const { return cancel.Get(); }
    engine::Button* RotateButton() const { return rotate.Get(); }
    engine::Button* StashButton() const { return stash.Get(); }
    engine::Button* ConfirmButton() const { return confirm.Get(); }
    engine::Button* DynamiteConfirm() const { return dynamite_confirm.Get(); }
    bool IsPulsing() const { return confirmDynamiteTween.IsActive(); }

    void Open(EditorController& controller);
    void Close();

    void Cancel();
    void Rotate();
    void Stash();
    void Confirm();

protected:
    void OnDestroy() override;

private:
    void AttachButtons();
    void ShowButtons(const EditorController& controller) const;
    void ShowText(const EditorController& controller);
    void Refresh();
    void StartPulse();
    void StopPulse();
    void OnWindowOpen(const AbstractWindow* window);
    void StopWatching();
    static void PlayClick();
    static void ClosePlacementMenu();

    EditorController* _controller = nullptr;
    engine::Handle<MapBase> _controllerMap;
    bool initialized = false;
    engine::Sequence confirmDynamiteTween;
    engine::Disposable _controllerUpdates;
    engine::Disposable _windowOpens;
};
