#pragma once
// The pop-up over a box: the needed item with held and needed counts, the
// box's reward, and its buttons: load from stock, by ticket or by advert, and
// ask friends for help (for an advert once the asks are used up). On a
// friend's train it loads only boxes the friend asked help for.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class AdOptions;
class BasicButton;
class ButtonText;
class ButtonTextIconAd;
class Item;
class ItemCountView;
class ItemsProductionFastSearchController;
class TrainOrderView;

class OrderInfoPanel : public engine::Component {
public:
    static constexpr float SHIFT_X = -35;
    static constexpr float SHIFT_TOP_Y = 100;
    static constexpr float SHIFT_BELOW_Y = -40;

    OrderInfoPanel();
    ~OrderInfoPanel() override;

    void Show(TrainOrderView* view, bool showAtTop);
    void TryHide();
    bool IsCurrentUser() const;
    void TrySend();
    void TrySendTicket();
    void TrySendAdv(const AdOptions& options);
    void TryAskHelp(const AdOptions* options);
    TrainOrderView* Current() const { return _current.Get(); }

    // Set on the template.
    engine::Handle<engine::GameObject> Back;
    engine::Handle<engine::GameObject> pipkaTop;
    engine::Handle<engine::GameObject> pipkaBot;
    engine::Handle<engine::GameObject> emptySpaceTop;
    engine::Handle<engine::GameObject> emptySpaceBot;
    engine::Handle<ButtonTextIconAd> btnBuyTicket;
    engine::Handle<ButtonTextIconAd> btnAskFor;
    engine::Handle<ButtonText> btnSend;
    engine::Handle<engine::Text> txtItemAmount;
    engine::Color notEnoughMaterial{0.76f, 0.12f, 0.0f, 1};
    engine::Color enoughMaterial{0.25f, 0.16f, 0.08f, 1};
    engine::Handle<engine::Image> icon;
    engine::Handle<BasicButton> iconButton;
    engine::Handle<engine::GameObject> itemCountViewsHolder;
    std::vector<engine::Handle<ItemCountView>> itemCountViews;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Place(const TrainOrderView& view, bool showAtTop);
    void DrawButtons(const TrainOrderView& view);
    void DrawFriendButtons(const TrainOrderView& view, int tickets);
    void DrawTicketButton(int tickets, bool withVisibility);
    void DrawAskButton(const TrainOrderView& view, int asks);
    void DrawTicketAdvert();
    void DrawAskAdvert();
    void OnButton(const engine::Handle<ButtonTextIconAd>& button, std::function<void()> action);
    void WatchOutsidePresses(const TrainOrderView* view);

    engine::Handle<TrainOrderView> _current;
    std::shared_ptr<Item> _trainTicketOrder;
    std::unique_ptr<ItemsProductionFastSearchController> _searchController;
    engine::Disposable _hideObserver;
    engine::CompositeDisposable _clicks;
    engine::Disposable _ticketClick;
    engine::Disposable _askClick;
};
