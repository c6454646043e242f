#pragma once
// The way to a storage's next level: the items the level needs with the
// player's counts, each missing one for sale in crystals, and the upgrade
// itself, on one tap when everything is held or on a confirmed second tap
// that first buys what is missing. Opened because goods did not fit, it can
// also suggest selling the most plentiful good on the roadside market, and
// it can show a timed offer that sells storage levels.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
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
class Slider;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class ButtonTextIcon;
class Item;
class StorageUpgradeWindowItem;
class UserMapObjectFishStorage;
class UserMapObjectShed;
class UserMapObjectSilo;
class UserMapObjectStorage;
class UserMarketSlot;
class UserOfferStorageUpgrade;
class WindowsController;

class StorageUpgradeWindow : public AbstractWindow {
public:
    static constexpr const char* NEED_PLACE_STRING = "need_place_in_";
    static constexpr float PANEL_TWEEN_DURATION = 0.5f;
    static constexpr float PANEL_SHOWN_X = 140;
    static constexpr float PANEL_GAP = 10;

    // The goods the market panel suggests selling, at the suggested price.
    struct SaleSuggestion {
        std::shared_ptr<::Item> Goods;
        int Count = 0;
        int Price = 0;
    };

    // Opens it over the current window, which stays as it is; null when refused.
    static StorageUpgradeWindow* Of(WindowsController& windows, const std::shared_ptr<UserMapObjectStorage>& storage,
        bool byNotEnough, const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);
    // The count and coin price suggested for `held` pieces of an item selling for `defaultSellMoney` each.
    static SaleSuggestion SuggestSale(int held, int defaultSellMoney);

    std::string ClassName() const override { return "StorageUpgradeWindow"; }
    std::optional<ServerLogsParams> LogParams() const override;

    void Init(const std::shared_ptr<UserMapObjectShed>& shed, bool byNotEnough);
    void Init(const std::shared_ptr<UserMapObjectFishStorage>& fishStorage, bool byNotEnough);
    void Init(const std::shared_ptr<UserMapObjectSilo>& silo, bool byNotEnough);
    bool NeedShowOffer() const;
    // The crystals that buy the missing part of the price; -1 when an item of it is not sold.
    static int GetTotalPrice(const std::vector<ItemCount>& price);

    const std::string& Type() const { return _type; }
    int TotalPrice() const { return _totalPrice; }
    const std::vector<StorageUpgradeWindowItem*>& Items() const { return _items; }
    bool LeftPanelAvailable() const { return _leftPanelAvailable; }
    const std::optional<SaleSuggestion>& Sale() const { return _sale; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> sliderText;
    engine::Handle<ButtonTextIcon> upgradeButton;
    engine::Handle<BasicButton> helpButton;
    engine::GameObject* itemsContainer = nullptr;
    std::optional<engine::Template> itemTemplate;
    engine::Handle<engine::RectTransform> _mainPanel;
    // The title's look when goods did not fit: a warning amber that still reads on the brown header.
    engine::Color _notEnoughTitleMaterial{1.0f, 0.80f, 0.35f, 1};
    engine::Handle<engine::RectTransform> _rightPanel;
    engine::Handle<engine::Text> _rightTitle;
    engine::Handle<engine::Text> _rightDesc;
    engine::GameObject* _bonusContainer = nullptr;
    engine::Handle<engine::Text> _bonusText;
    engine::Handle<engine::Image> _storageImage;
    engine::Handle<ButtonTextIcon> _rightBuyButton;
    engine::Handle<engine::Image> _shedIcon;
    engine::Handle<engine::Image> _siloIcon;
    engine::Handle<engine::Image> _fishIcon;
    engine::Handle<engine::RectTransform> _leftPanel;
    engine::Handle<engine::Text> _leftTitle;
    engine::Handle<engine::Text> _leftDesc;
    engine::Handle<engine::Image> _itemImage;
    engine::Handle<ButtonText> _placeToShopButton;

    ~StorageUpgradeWindow() override;

protected:
    void OnAwake() override;
    void OnScaleComplete() override;

private:
    // Binds the layout's nodes and the row template; in StorageUpgradeWindow.Template.cpp.
    void BindLayout();
    void InitStorage(std::shared_ptr<UserMapObjectStorage> storage, std::string type, std::string ticket, bool byNotEnough);
    void InitInner(bool byNotEnough);
    int StorageCapacity() const;
    void SetTitle(bool byNotEnough);
    void UpdateUpgradeBtnText();
    void InitItems();
    void SetSubscription();
    void SetItemsSubscription(bool subscribed);
    void OnUpgradeBtnClick();
    void UpgradeStorage();
    bool DrawLeftPanel();
    void DrawRightPanel();
    void AnimatePanels();

    std::string _type;
    std::string _storageUpgradeItem;
    std::shared_ptr<UserMapObjectStorage> _userMapObject;
    bool _byNotEnough = false;
    std::vector<ItemCount> _price;
    std::vector<StorageUpgradeWindowItem*> _items;
    int _totalPrice = 0;
    engine::CompositeDisposable _sub;
    std::shared_ptr<UserOfferStorageUpgrade> _buyOffer;
    bool _needShowOfferSaved = false;
    bool _leftPanelAvailable = false;
    std::optional<SaleSuggestion> _sale;
    std::shared_ptr<UserMarketSlot> _emptySlot;
    engine::Disposable _upgradeClick;
    engine::Sequence _panelsTween;
    AliveGuard _alive;
};
