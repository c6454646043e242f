#pragma once
// Sells a mini-game event's premium pass: what it brings (at most four
// advantages) and its bank position. Exactly one of the caller's callbacks
// runs when it closes: the buy one when the pass was bought meanwhile.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

class ButtonTextIcon;
class CurrentMiniGame;
class MiniGameThresholds;
class UserBankItem;
class UserMiniGameData;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class MiniGamePassMainPremiumWindow : public AbstractWindow {
public:
    static constexpr int ITEMS_COUNT = 4;
    static constexpr const char* ITEM_TEMPLATE_PATH = "Windows/MiniGamePassPremiumItem";
    static constexpr float ITEM_STEP = 165;

    // Opens over the open windows, closing and minimising none; null when refused.
    static MiniGamePassMainPremiumWindow* Of(
        std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onBuyCallback, std::function<void()> onCloseCallback);

    std::string ClassName() const override { return "MiniGamePassMainPremiumWindow"; }
    void Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onBuyCallback,
        std::function<void()> onCloseCallback);
    void Draw();
    void DrawItems();
    // Starts the pass's purchase; the window stays open.
    void OnBuy();
    void OnPremiumBuy();
    void Close() override;

    const std::vector<engine::Handle<engine::GameObject>>& ItemViews() const { return _itemViews; }

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::GameObject> itemsPanel;
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<engine::Image> icon;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    std::string GameType() const;

    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    std::shared_ptr<UserMiniGameData> _userMiniGameData;
    std::shared_ptr<MiniGameThresholds> _miniGameThresholds;
    std::shared_ptr<UserBankItem> _userBankItem;
    std::vector<int> _details;
    std::function<void()> _onBuyCallback;
    std::function<void()> _onCloseCallback;
    bool _wasBuy = false;
    bool _answered = false;
    std::vector<engine::Handle<engine::GameObject>> _itemViews;
    engine::Disposable _premiumBought;
    engine::CompositeDisposable _clicks;
};
