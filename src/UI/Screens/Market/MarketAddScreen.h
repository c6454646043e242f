#pragma once
// Where the player picks goods for an empty slot of the own market: tabs of
// the shed, the silo and the fish storage with the storage's fill, the goods
// on grid pages of fifteen, and the count-and-price panel that sells them.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class PageScroller;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class Item;
class SellingSetupPanel;
class UserMarketSlot;
class WindowsController;

class MarketAddScreen : public AbstractWindow {
public:
    enum class Mode { Shed = 0, Silo = 1, Fish = 2 };

    static constexpr int ITEMS_PER_PAGE = 15;
    static constexpr const char* PAGE_PATH = "Windows/SiloAndShedGridContainerOld";

    // Over the top window, which is minimised; null when refused.
    static MarketAddScreen* Of(WindowsController& windows, std::shared_ptr<UserMarketSlot> slot);

    std::string ClassName() const override { return "MarketAddScreen"; }

    void Init(std::shared_ptr<UserMarketSlot> slot);
    void SetMode(Mode mode);
    void SelectItem(const std::shared_ptr<Item>& item);
    void SellItem(const std::shared_ptr<Item>& item, int count, int price, bool needAd);

    std::shared_ptr<UserMarketSlot> Slot;
    engine::ReactiveProperty<std::shared_ptr<Item>> SellingItem{nullptr};
    std::optional<Mode> CurrentMode;

    engine::Handle<engine::Text> screenName;
    engine::Handle<engine::Slider> capacitySlider;
    engine::Handle<SellingSetupPanel> sellingPanel;
    engine::Handle<engine::PageScroller> scrollView;
    engine::Handle<BasicButton> scrollLeftBtn;
    engine::Handle<BasicButton> scrollRightBtn;
    engine::Handle<BasicButton> SiloButton;
    engine::Handle<BasicButton> ShedButton;
    engine::Handle<BasicButton> FishButton;
    engine::GameObject* progressBackNormal = nullptr;
    engine::GameObject* progressBackZh = nullptr;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void WireTabs();
    void FillGoods(const std::string& type);

    engine::CompositeDisposable _subscriptions;
};
