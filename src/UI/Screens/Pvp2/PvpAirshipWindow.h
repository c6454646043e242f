#pragma once
// The contest airship's loading screen: a row per order (wanted item, score per
// item, the player's stock less the load, the load), the load against the
// capacity with its bar and totals, more capacity for crystals, and the send
// button. Nothing is sent before Send; the window closes when the contest ends.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class ItemCountView;
class PvpAirItem;
class UserPVPOffer;
class UserPVPOrder;
class WindowsController;

class PvpAirshipWindow : public AbstractWindow {
public:
    static constexpr int ROWS = 6;
    static constexpr float BAR_WIDTH = 352;
    static constexpr float BAR_HEIGHT = 44;

    // Over the open windows for the current contest; null when refused.
    static PvpAirshipWindow* Of();
    static PvpAirshipWindow* Of(std::shared_ptr<UserPVPOffer> offer);
    static PvpAirshipWindow* Of(WindowsController& windows, std::shared_ptr<UserPVPOffer> offer);

    ~PvpAirshipWindow() override;

    void Init(std::shared_ptr<UserPVPOffer> offer);
    // Gives the send button the window's send action (once, however often it is set up).
    void Setup();
    void UpdateCount(PvpAirItem& row, int step);
    // From a plus at full capacity (true) the offer comes in a message box first.
    void IncreaseCapacity(bool onCapasityCalc);
    void onUpdateCapasity();
    void onUpdateUserItems();
    std::vector<std::pair<std::shared_ptr<UserPVPOrder>, int>> getInItems() const;
    void Send();
    void OnTimer();
    std::string ClassName() const override { return "PvpAirshipWindow"; }

    engine::Handle<engine::Text> CapasityText, StoreText, Capasity, ScoreAll, MoneyAll, ExpAll;
    engine::Handle<ButtonTextIcon> AddCapasity;
    engine::Handle<ButtonText> SendBtn;
    std::array<engine::Handle<PvpAirItem>, ROWS> ItemsAir;
    std::array<engine::Handle<ItemCountView>, ROWS> ItemsUser;
    engine::Handle<engine::RectTransform> progress;
    engine::Handle<engine::RectTransform> ItemsOnAir;
    engine::Handle<engine::RectTransform> CapasityTitle;
    std::shared_ptr<UserPVPOffer> PvpOffer;
    int itemsCount = 0;
    engine::Disposable TimerListener;

protected:
    void OnAwake() override;

private:
    std::shared_ptr<UserPVPOrder> OrderAt(int position) const;
    // The player's count of the row's item.
    static int Owned(const UserPVPOrder& order);
    void Recount();
    void BuyCapacity();
    int Capacity() const;

    engine::Disposable _sendClick, _addClick;
    std::vector<engine::Disposable> _rowPresses;
};
