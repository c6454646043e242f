#pragma once
// The upgrade of a speed-up house (the pump house, the thresher, the wagon):
// its capacity now and after the upgrade, the build items of the next level
// with the player's counts, and the upgrade button, enabled once every item
// is held. At the top level the next column is hidden and the button stays off.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class Entity;
class MapObjectSpeedupHouse;
class SiloShedUpgradeItemView;
class WindowsController;

class BoostUpgradeScreen : public AbstractWindow {
public:
    static constexpr const char* water = "img/boost/water";
    static constexpr const char* feed = "img/boost/feed";
    static constexpr const char* gear = "img/boost/gear";

    // Closes every other window first; null when refused.
    static BoostUpgradeScreen* Of(WindowsController& windows, MapObjectSpeedupHouse& house);

    std::string ClassName() const override { return "BoostUpgradeScreen"; }

    void Init(MapObjectSpeedupHouse& house);

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> textMain;
    engine::Handle<ButtonText> upgradeButton;
    std::vector<engine::Handle<SiloShedUpgradeItemView>> upgradeItems;
    engine::Handle<engine::Image> iconNow;
    engine::Handle<engine::RectTransform> entityNow;
    engine::Handle<engine::Text> amountNow;
    engine::Handle<engine::Text> timeNow;
    engine::Handle<engine::Image> iconNext;
    engine::Handle<engine::RectTransform> entityNext;
    engine::Handle<engine::Text> amountNext;
    engine::Handle<engine::Text> timeNext;
    // The next level's column: icon, entity, capacity and time.
    engine::GameObject* nextColumn = nullptr;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    // The boost's picture now and next; while it has no art, a tile with the house's name.
    void ShowIcons(const std::string& sprite, const std::string& counted);
    void SetupUpgradeButton(MapObjectSpeedupHouse& house, bool hasNext);
    void SubscribePrice(const std::vector<ItemCount>& price);

    engine::CompositeDisposable sub;
    engine::Disposable _upgradeClick;
};
