#pragma once
// The strip of an estate object's levels ("skins") at the bottom of the
// screen. Choosing an entry previews that level on the map with its price in a
// bubble above the entry; Apply buys and keeps it (or, short of the price,
// leads to where the price is earned), Cancel returns the object to its former
// level. The estate editor holds the object in a level edit while it is open.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class EntityEstateLevel;
class EstateEditorController;
class EstateHudBubble;
class EstateSkinSelectorItem;
class MapBase;
class MapObject;
class MapObjectEditLevelWrapper;
class MapObjectEstateBubbleComponent;
class WindowsController;

class EstateSkinSelector : public AbstractWindow {
public:
    static constexpr const char* ITEM_TEMPLATE = "Windows/EstateSkinSelectorItem";
    static constexpr const char* APPLY_KEY = "est_skin_apply";
    static constexpr float SHOW_OFFSET = 300.0f;
    static constexpr float HIDE_OFFSET = 600.0f;
    static constexpr float ENTRY_STEP = 170.0f;
    static constexpr float HELICOPTER_ZOOM_SECONDS = 0.3f;

    // Over the current window, which is minimised; null when there is no
    // window controller or the window is refused. A level of none preselects
    // the object's current level.
    static EstateSkinSelector* Of(MapObjectEstateBubbleComponent* bubble, std::shared_ptr<EntityEstateLevel> level);
    static EstateSkinSelector* Of(
        WindowsController& windows, MapObjectEstateBubbleComponent* bubble, std::shared_ptr<EntityEstateLevel> level);

    std::string ClassName() const override { return "EstateSkinSelector"; }
    bool HideHudAll() const override { return false; }

    void Init(MapObjectEstateBubbleComponent* bubble, std::shared_ptr<EntityEstateLevel> level);
    void FillItems();
    engine::Promise<void> Show();
    void ItemClick(EstateSkinSelectorItem& clickedItem);
    void ItemDoubleClick(EstateSkinSelectorItem& clickedItem);
    void Apply();
    void Cancel();
    // Slides out first; the window closes when the slide ends. The editor's state is left to Apply and Cancel.
    void Close() override;

    // The edit of the object while the editor still holds it; null after.
    MapObjectEditLevelWrapper* Wrapper() const;

    engine::GameObject* ItemContainer = nullptr;
    std::optional<engine::Template> itemTemplate;
    engine::Handle<EstateHudBubble> Bubble;
    engine::Handle<engine::GameObject> ApplyButton;
    engine::Handle<engine::GameObject> CancelButton;
    float FadeDuration = 0.5f;
    std::vector<EstateSkinSelectorItem*> Items;
    EstateSkinSelectorItem* selectedItem = nullptr;

    ~EstateSkinSelector() override;

protected:
    void OnAwake() override;

private:
    // The estate editor of the map the strip was opened on, while that map shows.
    EstateEditorController* Editor() const;
    bool IsSecondEstate() const;
    int ObjectId() const;
    bool IsBought(const EntityEstateLevel& level) const;
    // The first shortage of the price, handled; false when none was found.
    bool HandleShortage();
    void StopBlinking();

    engine::Handle<MapBase> _map;
    engine::Handle<MapObject> _object;
    MapObjectEstateBubbleComponent* _bubble = nullptr;
    EstateEditorController* _editorController = nullptr;
    MapObjectEditLevelWrapper* _wrapper = nullptr;
    engine::Tween _slide;
    bool _sliding = false;
};
