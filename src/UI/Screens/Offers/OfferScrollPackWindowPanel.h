#pragma once
// One pack of the scroll pack window: its title, time and purchases left, the
// sale badge, up to four rewards on wheels and a buy button shaped by how the
// pack is paid. A colour key picks the frame, the back colour and the wheel
// design. The panel never buys by itself: it hands itself to the window.

#include "Events/GameEvents.h"
#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class BoneFollower;
class GameObject;
class Image;
class SkeletonData;
class SkeletonGraphic;
class Text;
} // namespace engine
class BuyButton;
class Item;
class ItemWheel;
class Items3Group;
class OfferScrollPackWindow;
class SpineAnimationController;

class OfferScrollPackWindowPanel : public engine::Component {
public:
    static constexpr float HINT_APPEAR_DELAY_CONST = 0.3f;

    // Colour key to value, in the order given; a missing or empty key takes the first entry.
    template <class T>
    struct ColourTable {
        std::vector<std::pair<std::string, T>> Entries;

        bool Has(const std::string& key) const { return Exact(key) != nullptr; }
        const T* Find(const std::string& key) const
        {
            const T* exact = Exact(key);
            return exact != nullptr || Entries.empty() ? exact : &Entries.front().second;
        }

    private:
        const T* Exact(const std::string& key) const
        {
            for (const auto& [name, value] : Entries) {
                if (!key.empty() && name == key) {
                    return &value;
                }
            }
            return nullptr;
        }
    };

    // The panel on `node`, its fields found below it by name; made once.
    static OfferScrollPackWindowPanel& On(engine::GameObject& node);

    void Init(OfferScrollPackWindow* window, std::shared_ptr<OfferBuyTimePositionData> position);
    void Refresh();
    void OnTimer();
    const std::shared_ptr<OfferBuyTimePositionData>& PositionData() const { return _positionData; }

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _time;
    engine::Handle<engine::Text> _buyCountText;
    engine::Handle<BuyButton> _buyButton;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Image> _backgroundPlane;
    engine::Handle<engine::GameObject> _persContainer;
    engine::Handle<engine::Image> _persImage;
    engine::Handle<ItemWheel> _itemWheel1;
    engine::Handle<ItemWheel> _itemWheelBigRight;
    engine::Handle<ItemWheel> _itemWheel2;
    engine::Handle<ItemWheel> _itemWheel3;
    engine::Handle<Items3Group> _itemGroups;
    std::vector<engine::Handle<engine::SkeletonGraphic>> _wheelGraphics;
    std::vector<engine::Handle<engine::BoneFollower>> _wheelFolowers;
    engine::Handle<engine::Image> _topBar;
    engine::Handle<engine::Image> _topBarLeft;
    engine::Handle<engine::Image> _topBarRight;
    engine::Handle<engine::Image> _leftColumn;
    engine::Handle<engine::Image> _rightColumn;
    engine::Handle<engine::Image> _bottomBarLeft;
    engine::Handle<engine::Image> _bottomBarRight;
    ColourTable<engine::Sprite> _topBarDictionary;
    ColourTable<engine::Sprite> _topBarHalfDictionary;
    ColourTable<engine::Sprite> _columnDictionary;
    ColourTable<engine::Sprite> _bottomBarDictionary;
    ColourTable<std::shared_ptr<const engine::SkeletonData>> _itemsBackgroundDictionary;
    ColourTable<engine::Color> _backgroundColorDictionary;
    engine::Handle<engine::Text> _saleTitle;
    engine::Handle<engine::Text> _saleDesc;
    engine::Handle<engine::GameObject> _saleContainer;
    engine::Handle<SpineAnimationController> _saleAnim;

protected:
    void OnDestroy() override;
    virtual void Bind(engine::GameObject& node);
    // The rewards on the wheels, by how many there are.
    virtual void SetupItems();

    // Shows the item on the wheel, its animation started anywhere, with the item's hint.
    static void ShowOnWheel(ItemWheel* wheel, const ItemCount& item);
    static void ShowWheel(ItemWheel* wheel, bool shown);
    void ShowOnGroup(const std::vector<ItemCount>& items);
    void ShowGroup(bool shown);
    // The pack's rewards; none (logged) when it has none.
    std::vector<ItemCount> ItemsToShow() const;

private:
    void SetText();
    void UpdateVisual();
    void UpdateBackColor();
    void UpdateTopBar();
    void UpdateColumn();
    void UpdateBottomBar();
    void UpdateItemsBackground();
    void UpdateBackground();
    void UpdatePers();
    void SetupBuyButton();
    void OnBuyClick();
    void OnAdsUpdate(const GameEvents::UserAdsWatchStatusUpdate& event);
    void OnAdUpdate();
    void RemoveAdsListener();
    void SetBackgroundAlpha(float alpha);
    static void SetHint(engine::GameObject& itemImage, std::shared_ptr<Item> item);
    static void LoadLatest(const engine::Handle<engine::Image>& image, const std::string& path,
        const engine::Handle<OfferScrollPackWindowPanel>& panel, std::string OfferScrollPackWindowPanel::*latest);

    OfferScrollPackWindow* _window = nullptr;
    std::shared_ptr<OfferBuyTimePositionData> _positionData;
    std::string _lastBackgroundPath;
    std::string _lastPersPath;
    bool _wasAdvert = false;
};
