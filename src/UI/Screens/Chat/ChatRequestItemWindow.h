#pragma once
// Where a community member picks the item and the count to ask the others
// for: the silo's, the shed's and the fish storage's requestable items up to
// the player's level, fewest held first. The request goes out free or for a
// ticket, as the window was opened.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class Item;
class ScrollViewAdvanced;
class TabPanel;
class WindowsController;

class ChatRequestItemWindow : public AbstractWindow {
public:
    static constexpr int BM_SILO = 0;
    static constexpr int BM_SHED = 1;
    static constexpr int BM_FISH = 2;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> itemName;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::Text> itemCount;
    engine::Handle<BasicButton> btnMinus;
    engine::Handle<BasicButton> btnPlus;
    engine::Handle<ButtonText> btnRequest;
    engine::Handle<engine::GameObject> selectedItemContainer;
    engine::Handle<ScrollViewAdvanced> scrollViewAdvanced;
    engine::Handle<TabPanel> inactiveTabPanel;

    // The chosen item; null while none is chosen.
    engine::ReactiveProperty<std::shared_ptr<Item>> ChoosenItem;
    int CurrentBookmark = -1;
    int CurCount = 0;

    // Opens over the current window (minimised, the others kept); null when refused.
    static ChatRequestItemWindow* OfFree();
    static ChatRequestItemWindow* OfTicket();
    static ChatRequestItemWindow* Of(WindowsController& windows, bool byTicket);

    std::string ClassName() const override { return "ChatRequestItemWindow"; }

    void Init(bool byTicket);
    void OnBookmarkClick(int bookmark);
    void OnChangeCount(int delta);
    // The catalogue's items of that storage type the player's level allows, in catalogue order.
    static std::vector<std::shared_ptr<Item>> GetAllAvailableItems(const std::string& type);
    void Close() override;

    bool ByTicket() const { return _byTicket; }
    const std::vector<std::shared_ptr<Item>>& ShownItems() const { return _shownItems; }

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void RemoveFishTab();
    void OnChoosenItem(const std::shared_ptr<Item>& item);
    void OnRequestClick();

    bool _byTicket = false;
    std::vector<std::shared_ptr<Item>> _shownItems;
    engine::CompositeDisposable _subscriptions;
};
