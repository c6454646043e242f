#pragma once
// The workers house of the home farm: the workers hired against those the
// player's level allows, the items the next hire needs (missing ones for sale
// in crystals) or the player level it waits for, and the hire itself: one tap
// when every item is held, a confirmed second tap that first buys the rest.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class Entity;
class WindowsController;
class MapObject;
class UserMapObjectWorkersHouse;
class WorkersWindowItem;

class WorkersWindow : public AbstractWindow {
public:
    static constexpr const char* CHARACTERS_PATH = "img/workers/characters/";
    static constexpr const char* BG_IMAGE = "img/workers/bg_img";
    // The colour of the house's character while it has no art.
    static constexpr const char* CHARACTER_KIND = "workers_character";
    static constexpr std::size_t ITEM_ROWS = 2;

    // Over the top window, which is minimised; rejected when refused.
    static engine::Promise<WorkersWindow*> Of(MapObject& house);
    // The house's character into the image: the foreman's tile while it has no art.
    static void LoadCharacter(engine::Image* image, const Entity& house);
    static engine::Promise<WorkersWindow*> Of(WindowsController& windows, MapObject& house);

    std::string ClassName() const override { return "WorkersWindow"; }

    void Init(MapObject& house);
    void OnUpdate();
    void OnUpgradeClick();
    void SendUpgradeQuery();
    // Buys the items for their shop prices; false when the purchase does not go through.
    bool OnItemBuy(const std::vector<ItemCount>& items);

    // The player's level does not allow the next house level.
    bool NeedNextLevelPanel() const;
    const std::vector<WorkersWindowItem*>& Items() const { return _items; }

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _desc;
    engine::Handle<engine::Text> _count;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Image> _character;
    engine::Handle<engine::RectTransform> _house;
    engine::Handle<ButtonTextIcon> _hireButton;
    engine::Handle<BasicButton> _helpButton;
    engine::GameObject* _itemsPanel = nullptr;
    engine::GameObject* _nextLevelPanel = nullptr;
    engine::Handle<engine::Text> _nextLevelDesc;
    engine::Handle<engine::RectTransform> _nextLevelEntity;
    std::optional<engine::Template> _itemTemplate;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void DrawCount();
    void DrawItems();
    void DrawLevelPanel();
    void DrawHireButton();
    void PlaceHouse(engine::RectTransform& holder, const Entity& entity) const;

    std::shared_ptr<::Entity> _entity;
    engine::Handle<MapObject> _mapObject;
    std::shared_ptr<UserMapObjectWorkersHouse> _userMapObject;
    std::vector<WorkersWindowItem*> _items;
    int _houseOffsetPos = 0;
    std::shared_ptr<::Entity> _shownNextEntity;
    engine::Disposable _userUpdated;
    engine::CompositeDisposable _clicks;
};
