#pragma once
// The beagle offer's window: the dog is taken for free, bought for a bank
// position or for an item price. A free dog is claimed by any close of the
// window, so the "take_it" button only closes it.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class BasicButton;
class ButtonTextIcon;
class ItemCountView;
class UserOfferBeagle;
class WindowsController;

class OfferBeagleWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr int MAX_PACK_COUNT = 3;
    static constexpr const char* PATH = "beagle/";
    // The chest's items, on tiles large enough to carry their names.
    static constexpr const char* ITEM_PREFAB = "Windows/OfferBeagleItem";
    // The staggered row: the second item lower, the third higher.
    static constexpr float SECOND_ITEM_OFFSET = -40;
    static constexpr float THIRD_ITEM_OFFSET = 60;

    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::Text> _timerText;
    engine::Handle<engine::RectTransform> _bubbleContainer;
    engine::Handle<engine::Text> _bubbleText;
    engine::Handle<engine::Text> _oldPriceText;
    engine::Handle<BasicButton> _helpButton;
    engine::Handle<ButtonTextIcon> _buyButton;
    engine::Handle<engine::RectTransform> _character;
    std::vector<engine::Handle<engine::RectTransform>> _chests;
    engine::Handle<engine::RectTransform> _salePanel;
    engine::Handle<engine::RectTransform> _itemsPanel;
    std::optional<engine::Template> _itemTemplate;
    engine::Handle<engine::RectTransform> _timerContainer;
    engine::Handle<engine::RectTransform> _noItemsBubbleContainer;
    engine::Handle<engine::Text> _noItemsBubbleText;
    engine::Handle<engine::Image> _noItemsBubbleImage;
    engine::Handle<BasicButton> _helpButtonNoItems;
    std::shared_ptr<UserOfferBeagle> _offer;

    static OfferBeagleWindow* Of(
        std::shared_ptr<UserOfferBeagle> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferBeagleWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferBeagle> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

    void Init(std::shared_ptr<UserOfferBeagle> offer);
    UserOffer* Offer() const override;
    void OnTimer();
    void OnBuyClick();
    void Close() override;
    // The item cells shown, in order.
    std::vector<ItemCountView*> ItemCells() const;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void DrawButton();
    void DrawItems();
    void DrawAnimation();
    void ShowSale(bool shown, int sale);
    static void OffsetY(engine::RectTransform& rect, float delta);

    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
};
