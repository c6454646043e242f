#pragma once
// The search of a hired delivery car: the silo's and the shed's deliverable
// goods on pages of twelve, the chosen one, and the button that sends the car
// for it. The hire's time left is shown under 30 days; the window closes when
// the hire runs out.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class Template;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class Item;
class ItemCountViewWithName;
class MapObjectDeliveryCar;
class TagGraphicsEnabler;
class UserSkin;
class WindowsController;
struct ItemCount;

class DeliveryChooseItemWindow : public AbstractWindow {
public:
    enum class Mode { Silo = 0, Shed = 1 };

    static constexpr std::int64_t MAX_TIMELEFT = 2592000;
    static constexpr int ITEMS_PER_PAGE = 12;
    static constexpr const char* PAGE_PATH = "Windows/SiloAndShedGridContainer";

    // Every other window closed; null when refused.
    static DeliveryChooseItemWindow* Of(WindowsController& windows, MapObjectDeliveryCar& car);

    std::string ClassName() const override { return "DeliveryChooseItemWindow"; }

    void Init(MapObjectDeliveryCar& car);
    void SetMode(Mode m);
    void SetFindItem(const std::shared_ptr<Item>& item);
    void SelectItem(const std::shared_ptr<Item>& i);
    void InitInner(const std::vector<ItemCount>& items);
    void onFind();
    void OnTimer();
    void PlaySoundBookmark();
    void PlaySoundClickNavi();

    // The catalogue's goods of a storage type that the car can bring at the player's level, with the held counts.
    static std::vector<ItemCount> GetCanDeliverByType(const std::string& type);

    std::shared_ptr<UserSkin> PremiumSkin() const;
    bool IsPremium() const;

    engine::ReactiveProperty<std::shared_ptr<Item>> FindingItem{nullptr};
    std::optional<Mode> CurrentMode;
    engine::Handle<MapObjectDeliveryCar> Car;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> lifeTime;
    engine::Handle<engine::Text> timeLeftText;
    engine::Handle<engine::Text> timeLeftValue;
    engine::Handle<engine::PageScroller> scrollView;
    engine::Handle<ItemCountViewWithName> FindItem;
    engine::Handle<BasicButton> SiloButton;
    engine::Handle<engine::GameObject> SiloButton_disabled;
    engine::Handle<BasicButton> ShedButton;
    engine::Handle<engine::GameObject> ShedButton_disabled;
    engine::Handle<ButtonText> FindButton;
    engine::Handle<TagGraphicsEnabler> skinGraphics;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // The tabs name the storage they list.
    void LabelTabs();

    std::shared_ptr<engine::Template> _pageTemplate;
    engine::CompositeDisposable _subscriptions;
};
