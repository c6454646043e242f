#pragma once
// The bank: the packs of one tab (coins or crystals) as a row of panels, with
// the tab's balance. Opened only through Of, which lets a running super-money
// offer of that currency open its own window instead and waits for the store,
// so that real-money prices can be shown.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
class Text;
} // namespace engine
class BankMoneyPanel;
class BankPanels;
class UserBankPackItem;
class WindowsController;

class BankScreen : public AbstractWindow {
public:
    enum class BankType : std::int32_t { Money = 0, Crystal = 1 };
    using Packs = std::vector<std::shared_ptr<UserBankPackItem>>;

    // `onNotOpened` runs when the bank cannot open: no store, or the store's wait failed.
    static void Of(BankType openBankType, bool byUser = false, std::function<void()> onNotOpened = nullptr);
    static void Of(WindowsController& windows, BankType openBankType, bool byUser = false,
        std::function<void()> onNotOpened = nullptr);

    std::string ClassName() const override { return "BankScreen"; }
    std::optional<ServerLogsParams> LogParams() const override;
    void Close() override;

    void Init(BankType openBankType);
    void UpdateBankItems();

    engine::Handle<engine::Text> bankTitleField;
    engine::Handle<BankMoneyPanel> bankMoneyPanel;
    engine::Handle<BankPanels> bankPanels;
    engine::Handle<engine::ScrollRect> _scrollRect;
    BankType WindowBankType = BankType::Money;
    // The model's own list of the tab; none until Init.
    const Packs* userBankPackItems = nullptr;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
};
