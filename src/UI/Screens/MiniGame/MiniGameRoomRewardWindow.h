#pragma once
// The reward the player's place in a mini-game room earned: its items (a
// reward box shown by its contents), its entity and, for the first two place
// groups, a cup. Taking it flies everything to its counters.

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
class Entity;
class ItemCountView;
class MiniGameTopReward;
class WindowsController;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class MiniGameRoomRewardWindow : public AbstractWindow {
public:
    static constexpr const char* CUP_IMAGE_PATH = "img/airship/cup_";
    static constexpr int BIG_ITEMS_MAX = 3;
    static constexpr float NO_ENTITY_WIDTH_CUT = 200;
    static constexpr float NO_ENTITY_HEIGHT_CUT = 245;

    // Opens over the others, minimising the top one; none, with `onHide` run
    // at once, when the player's place earns nothing or the window is refused.
    static MiniGameRoomRewardWindow* Of(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onHide);
    static MiniGameRoomRewardWindow* Of(
        WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onHide);

    std::string ClassName() const override { return "MiniGameRoomRewardWindow"; }
    void Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::shared_ptr<MiniGameTopReward> topReward,
        std::function<void()> onHide);
    void Draw();
    void Close() override;

    const std::vector<ItemCount>& Items() const { return _items; }
    const std::shared_ptr<::Entity>& ShownEntity() const { return _entity; }
    const std::vector<engine::Handle<ItemCountView>>& ItemViews() const { return _itemViews; }

    engine::Handle<engine::RectTransform> container;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Text> entityText;
    engine::Handle<engine::RectTransform> entityContainer;
    engine::Handle<engine::GameObject> itemsContainer;
    engine::Handle<engine::GameObject> bigItemsContainer;
    engine::Handle<engine::Image> cupImage;
    engine::Handle<ButtonText> okButton;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // The reward's items with its box's merged in, the boxes themselves left out.
    void CollectReward();
    void DrawItems();
    void DrawEntity();
    void DrawCup();

    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    std::shared_ptr<MiniGameTopReward> _topReward;
    std::function<void()> _onHide;
    std::vector<ItemCount> _items;
    std::shared_ptr<::Entity> _entity;
    std::vector<engine::Handle<ItemCountView>> _itemViews;
    engine::CompositeDisposable _clicks;
};
