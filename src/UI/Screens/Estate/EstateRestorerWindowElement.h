#pragma once
// One order row of the restorer's window: the reward (an item or an object),
// its name, description and count, and the button that pays the order's
// price. An object order the player may not take yet looks locked, with the
// lock picture and its hint, yet its button follows the price alone.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class UserEstateRestorerOrder;
struct EntityCount;
struct ItemCount;

class EstateRestorerWindowElement : public engine::Component {
public:
    static constexpr const char* IMG_PATH = "img/estate2/restorer/";
    static constexpr int ICON_BORDER = 5;
    static constexpr const char* TEMPLATE = "Windows/Estate/Restorer/EstateRestorerWindowElement";

    // The row on a layout node, its fields bound by node name.
    static EstateRestorerWindowElement& On(engine::GameObject& node);

    void InitItem(const ItemCount& inItem, const ItemCount& outItem);
    void InitEntity(const UserEstateRestorerOrder& order);
    // The button's click listeners are replaced by the action.
    void OnClick(std::function<void()> action);
    void UpdateButton(const std::optional<std::vector<ItemCount>>& needItems);
    // Again with the last price, when there is one.
    void UpdateButton();
    static bool UserHaveNeedItems(const std::optional<std::vector<ItemCount>>& needItems);
    bool HasLastNeedItems() const { return _lastNeedItems.has_value(); }
    bool Locked() const { return _locked; }

    engine::Handle<engine::GameObject> unlockedBackImg;
    engine::Handle<engine::GameObject> lockedBackImg;
    engine::Handle<engine::GameObject> lockImg;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::Image> previewImg;
    engine::Handle<engine::Text> itemName;
    engine::Handle<engine::Text> itemDesc;
    engine::Handle<engine::Text> itemCountText;
    ButtonTextIcon* btn = nullptr;
    engine::Handle<engine::GameObject> hintBtn;

private:
    void UpdateText(const std::string& name, const std::string& desc);
    void UpdateItemIcon(const ItemCount& itemCount);
    void UpdateEntityIcon(const EntityCount& entityCount, bool locked);
    void UpdateEntityPreview(bool needShow, const std::string& imgPath);
    void UpdateBack(bool isLocked);
    void UpdateEntityBtnText(const std::optional<ItemCount>& inItem);
    void ShowPriceIcon(const ItemCount& price);
    // The lock hint on the hint button and the preview: its text and picture.
    void UpdateEntityHint(std::string desc, std::string imagePath);
    void ShowCount(int count);

    std::optional<std::vector<ItemCount>> _lastNeedItems;
    bool _locked = false;
    // (text, picture path) of the lock hint; its openers are made once and read it when shown.
    std::pair<std::string, std::string> _hint;
    bool _hintOpenersMade = false;
};
