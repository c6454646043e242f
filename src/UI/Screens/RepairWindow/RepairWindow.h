#pragma once
// A broken building's repair: its icon and repair stage, one row per item the
// next level needs, and the repair button, which upgrades the building and
// closes the window. The window plays its own opening instead of the standard
// scale-in.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
} // namespace engine
class ButtonText;
class Entity;
class Item;
class MapObject;
class RepairWindowElement;
class RepairWindowInfoPanel;
class UserMapObject;

class RepairWindow : public AbstractWindow {
public:
    static constexpr float ICON_ANIMATION_TIME = 0.5f;
    static constexpr float TEXT_ANIMATION_START = 0.2f;
    static constexpr float TEXT_ANIMATION_TIME = 0.5f;
    static constexpr float TOP_PART_START = 0.3f;
    static constexpr float TOP_PART_TIME = 0.5f;
    static constexpr float ITEMS_ANIMATION_START = 0.6f;
    static constexpr float ITEMS_ANIMATION_PART = 0.8f;
    static constexpr float ITEMS_ANIMATION_ADD = 0.2f;
    static constexpr float BUTTON_ANIMATION_PART = 0.5f;

    void Init(MapObject& mapObject);
    void SpawnHead(const Entity& entity);
    void SetData(const std::shared_ptr<UserMapObject>& userMapObject);
    void UpdateRepairBtn();
    void AnimationStart(int items);
    void ShowInfoPanel(engine::Transform& parent, const std::shared_ptr<Item>& item);
    void OnBuyItem(const ItemCount& itemCount);

    // Resolved when the window closes or, failing that, is destroyed.
    engine::Promise<void> RepairClosePromise() const { return closePromise; }
    const engine::Sequence& AnimSeq() const { return animSeq; }

    engine::Handle<engine::Text> lockerName;
    engine::Handle<engine::RectTransform> maskIcon;
    engine::Handle<engine::RectTransform> topPartStart;
    engine::Handle<engine::CanvasGroup> topPartCanv;
    engine::Handle<engine::Text> lockerDesc;
    engine::Handle<engine::Text> finishText;
    engine::Handle<engine::RectTransform> iconStart;
    engine::Handle<engine::CanvasGroup> leftTopPartCanv;
    engine::Handle<engine::RectTransform> bottomPartStart;
    std::vector<engine::Handle<RepairWindowElement>> Elements;
    engine::Handle<engine::CanvasGroup> btnPart;
    engine::Handle<ButtonText> btnFinish;
    engine::Handle<RepairWindowInfoPanel> infoPanel;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // Binds the layout's nodes; in RepairWindow.Template.cpp.
    void BindLayout();
    void OnRepairClick();

    std::shared_ptr<UserMapObject> userMapObject;
    engine::Handle<MapObject> _mapObject;
    engine::Promise<void> closePromise;
    engine::Sequence animSeq;
    engine::Disposable _repairClick;
};
