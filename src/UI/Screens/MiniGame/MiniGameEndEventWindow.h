#pragma once
// The end of a mini-game event: the leftover event items that were taken (at
// most five, in rows of three) and what was paid for them, with the event's
// character. Closing it runs the caller's action first.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ButtonText;
class CurrentMiniGame;
class ItemCountView;
class WindowsController;

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class MiniGameEndEventWindow : public AbstractWindow {
public:
    static constexpr int MAX_SHOWN_ITEMS = 5;
    static constexpr int ROW_ITEMS = 3;
    static constexpr float ROW_STEP = 120;
    static constexpr const char* ROW_TEMPLATE_PATH = "Windows/MiniGameEndEventItemsRow";

    // Opens over the others, minimising the top one; null when refused.
    static MiniGameEndEventWindow* Of(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> sellItems,
        std::vector<ItemCount> reward, std::function<void()> onHide);
    static MiniGameEndEventWindow* Of(WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame,
        std::vector<ItemCount> sellItems, std::vector<ItemCount> reward, std::function<void()> onHide);

    std::string ClassName() const override { return "MiniGameEndEventWindow"; }
    void Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> sellItems, std::vector<ItemCount> reward,
        std::function<void()> onHide);
    void Draw();
    void Close() override;

    // The rows of the items taken, each with its views, as drawn.
    const std::vector<std::vector<engine::Handle<ItemCountView>>>& SellRows() const { return _sellRows; }
    const std::vector<engine::Handle<ItemCountView>>& RewardViews() const { return _rewardViews; }

    engine::Handle<engine::RectTransform> pers;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> text2;
    engine::Handle<ButtonText> okBtn;
    engine::Handle<engine::GameObject> itemsList;
    engine::Handle<engine::GameObject> rewardList;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void DrawSellItems();

    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    std::vector<ItemCount> _sellItems;
    std::vector<ItemCount> _reward;
    std::function<void()> _onHide;
    std::vector<std::vector<engine::Handle<ItemCountView>>> _sellRows;
    std::vector<engine::Handle<ItemCountView>> _rewardViews;
    engine::CompositeDisposable _clicks;
};
