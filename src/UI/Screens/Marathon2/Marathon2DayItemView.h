#pragma once
// One reward inside a day of the weekly marathon: an item (a skin with its
// duration and bonus) or an entity, with its count; a taken day keeps only the icon.

#include "UI/Screens/Marathon2/Marathon2DayStatus.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class SkinItem;
struct EntityCount;
struct ItemCount;

class Marathon2DayItemView : public engine::Component {
public:
    // Finds its fields among the view's nodes, named after them.
    void Bind();
    void SetItem(const ItemCount& itemCount, DayStatus currentStatus);
    void SetEntity(const EntityCount& entityCount, DayStatus currentStatus);
    void SetStatus(DayStatus status);
    void SetByStatus();

    engine::Handle<engine::RectTransform> _entityContainer;
    engine::Handle<engine::Image> _itemImage;
    engine::Handle<engine::Text> _rewardCount;
    engine::Handle<engine::GameObject> _bonusContainer;
    engine::Handle<engine::Text> _bonusText;
    engine::Handle<engine::Text> _rewardTimerText;

private:
    void ClearEntity();
    void SetSkinTexts(const SkinItem& skin);
    void ShowBonus(bool shown);

    DayStatus _currentStatus = DayStatus::Future;
};
