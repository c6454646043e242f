#pragma once
// The where-to-get panel of the missing-resources alerts: rows that send the
// player to the delivery car, the teletype, or the building that produces the
// item (with its icon), and, when none of them applies, the item's own
// where-to-get text. It points at the info button that opened it, from above
// or below.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class Item;
class MapBase;
class MapObject;
class UserMapObject;

class ResourcesInfoWindow : public engine::Component {
public:
    static constexpr float PRODUCTION_ICON_BORDER = 5;
    static constexpr float ROWS_PADDING = 10;
    static constexpr float ROWS_GAP = 6;

    // Shows the panel for the item at the info button's world point.
    void Open(std::shared_ptr<Item> item, engine::Vector3 worldPoint, bool couldBeTop);
    void SetItem(std::shared_ptr<Item> item);
    // `worldPoint` is the info button's; the panel goes above it only when
    // asked and all three rows that send the player somewhere are shown.
    void SetPosition(engine::Vector3 worldPoint, bool couldBeTop);
    void SetPosition(float x, float y, bool couldBeTop) { SetPosition(engine::Vector3{x, y, 0}, couldBeTop); }

    // The producer on the farm scene, and on the farm's model when the panel opened away from the farm.
    MapObject* ProductionMapObject() const { return _productionMapObject.Get(); }
    const std::shared_ptr<UserMapObject>& ProductionUserMapObject() const { return _productionUserMapObject; }
    bool IsRowShown(int row) const { return panelsData[row]; }

    enum Row { Delivery = 0, Teletype = 1, Production = 2, Description = 3 };

    engine::Handle<engine::GameObject> deliveryRaw;
    engine::Handle<engine::GameObject> teletypeRaw;
    engine::Handle<engine::GameObject> productionRaw;
    engine::Handle<engine::GameObject> descriptionRaw;
    engine::Handle<engine::RectTransform> productionIcon;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<BasicButton> deliveryBtn;
    engine::Handle<engine::Text> deliveryBtnText;
    engine::Handle<BasicButton> teletypeBtn;
    engine::Handle<engine::Text> teletypeBtnText;
    engine::Handle<BasicButton> createBtn;
    engine::Handle<engine::Text> createBtnText;
    engine::Handle<engine::GameObject> pipkaTop;
    engine::Handle<engine::GameObject> pipkaBot;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::RectTransform> layoutTransform;

    // The producer rule on a farm scene, exposed for the panel's own checks.
    static MapObject* FindProducerOnFarm(const MapBase& map, const Item& item);

protected:
    void Awake() override;

private:
    void Bind();
    void CheckContract();
    void FindProducer();
    void ShowProducerIcon(const UserMapObject* producer);
    void SetRow(Row row, bool shown);
    void ArrangeRows();
    void OnDeliveryClicked();
    void OnTeletypeClicked();
    void OnProductionClicked();

    engine::Vector2 layoutInitPos;
    engine::Handle<engine::GameObject> _productionIconEntity;
    // Counts the producer icons asked for; only the latest one is kept.
    int _productionIconRequest = 0;
    engine::Handle<MapObject> _productionMapObject;
    std::shared_ptr<UserMapObject> _productionUserMapObject;
    std::array<bool, 4> panelsData{true, true, true, true};
    std::shared_ptr<Item> _item;
    bool _bound = false;
};
