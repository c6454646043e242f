#pragma once
// The VIP subscription ("vipsn") sold through the store: its properties come
// in a display order, it sells up to three bank positions with a discount
// each, and its icon runs the preview and subscription windows.

#include "User/Offers/UserOfferVip.h"

#include "engine/core/Promise.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class UserOfferVipSN : public UserOfferVip {
public:
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_UNAVAILABLE = 0;
    static constexpr int STATE_AVAILABLE = 1;
    static constexpr int POSITIONS_COUNT = 3;
    // The preview's close code that asks for the main window.
    static constexpr int CODE_OPEN_MAIN = 1;

    // How a VIP window closed: the position chosen, if any, and its code.
    struct WindowResult {
        BankItemPtr BankItem;
        int Code = 0;
    };

    using UserOfferVip::UserOfferVip;

    // The display order of the properties; none until a record brings one.
    std::optional<std::vector<int>> sort;
    std::array<int, POSITIONS_COUNT> sales{};
    int curState = STATE_NONE;

    std::string ClassName() const override { return "UserOfferVipSN"; }
    void Update(const nlohmann::ordered_json& data) override;
    bool IsAvailable() const override { return !Bought && TimeLeft() > 0; }
    bool AvailabilityCheck() const { return IsAvailable(); }
    bool IsFinished() const { return TimeLeft() == 0 || Bought; }
    BankItemPtr GetBankItem() const;
    std::vector<std::shared_ptr<VipProperty>> GetSorted() const;
    int GetSaleForIndex(int index) const;
    int state() const { return IsAvailable() ? STATE_AVAILABLE : STATE_UNAVAILABLE; }
    void OnTimer();

    // The click on the offer's icon: the main window once the preview was
    // seen or when the player clicked, else the preview first.
    void onIconClick(bool queue, bool byUser, bool byBank);

protected:
    // Both open after the store is ready, behind the loader, and settle when the window closes.
    virtual engine::Promise<WindowResult> OpenMainWindow();
    virtual engine::Promise<WindowResult> OpenPreviewWindow();

private:
    void ShowMain();
    void Subscribe(const UserBankItem& bankItem) const;
    // The store ready, behind the loader; rejected without a store.
    static engine::Promise<void> AfterStore(const std::string& className);
};
