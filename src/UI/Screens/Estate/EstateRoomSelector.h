#pragma once
// The side panel that lists the rooms of the estate shown: a tap on an open
// room moves the camera there, a tap on a locked room of the first estate
// tells what it needs. It slides in with the estate editor in its
// choose-region state and slides out on a tap outside it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class EstateEditorController;
class EstateRoomSelectorItem;
class MapBase;
class UserMapEstateRegionsComponent;
class WindowsController;

class EstateRoomSelector : public AbstractWindow {
public:
    static constexpr const char* ITEM_TEMPLATE = "Windows/EstateRoomSelectorItem";
    static constexpr float SLIDE_OFFSET = 800.0f;
    static constexpr float CAMERA_TIME = 1.0f;
    static constexpr float ENTRY_STEP = 130.0f;

    // Null on a map that is neither estate, without a window controller, or when refused.
    static EstateRoomSelector* Of();
    static EstateRoomSelector* Of(WindowsController& windows);

    std::string ClassName() const override { return "EstateRoomSelector"; }

    void Init();
    void FillItems();
    void Show();
    void ItemClicked(int regionId, EstateRoomSelectorItem& room);
    // Slides out first; the window closes when the slide ends.
    void Close() override;

    static MapBase* Map();
    // The estate editor of the current map; none for another editor.
    static EstateEditorController* Editor();
    static int CatalogId();

    engine::Handle<engine::Text> title;
    float FadeDuration = 0.5f;
    engine::GameObject* ItemContainer = nullptr;
    std::optional<engine::Template> itemTemplate;

    ~EstateRoomSelector() override;

protected:
    void OnAwake() override;

private:
    UserMapEstateRegionsComponent* regions = nullptr;
    engine::Disposable _outsideTap;
    engine::Disposable _closeClick;
    engine::Tween _slide;
    bool _sliding = false;
};
