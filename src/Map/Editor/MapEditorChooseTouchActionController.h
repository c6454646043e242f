#pragma once
// The desktop building actions: with Store or Rotate chosen, a click on an own
// object puts it into the store or turns it on the spot (and places it again),
// and a cursor icon beside the mouse shows what a click would do. A right
// click outside the interface, a window opening or a map change ends the
// action.

#include "Map/Editor/MapEditorTouchController.h"

#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AbstractWindow;
class UserMap;

namespace engine {
class Image;
}

class MapEditorChooseTouchActionController : public MapEditorTouchController {
public:
    enum class EditorTouchAction : std::int32_t { None = 0, Store = 1, Rotate = 2, Move = 3 };

    static constexpr std::string_view MOVE_ICON = "img/panels/move_icon";
    static constexpr std::string_view ROTATE_ICON = "img/panels/rotate_icon";
    static constexpr std::string_view STORE_ICON = "img/panels/safe_icon";
    static constexpr std::string_view CANCEL_ICON = "img/panels/cancel_icon";

    void SetState(EditorTouchAction action) { _currentState = action; }
    EditorTouchAction CurrentAction() const { return _currentState; }

    void OnObjectDown(IsoObject* isoObject) override;
    std::string GetIconPathByState() const;
    // The topmost iso object under the pointer, or none.
    IsoObject* GetCurrentMapObject() const;
    engine::Image* MouseIcon() const { return _mouseIcon.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void AddPlacementListeners();
    void RemovePlacementListeners();
    void OnMapChange(const UserMap* map);
    void OnOpenWindowe(AbstractWindow* window);
    void CancelEditor() const;
    void StoreObject(MapObject& mapObject) const;
    void RotateObject(MapObject& mapObject) const;
    void CreateImage();
    void UpdateImage();
    void UpdateImagePosition();
    void DeleteImage();

    // The icon's offset from the pointer, in world units.
    engine::Vector2 _delta{0.3f, -0.3f};
    engine::Handle<engine::Image> _mouseIcon;
    std::optional<std::string> _lastImagePath;
    EditorTouchAction _currentState = EditorTouchAction::None;
    std::vector<engine::Disposable> _placementListeners;
};
