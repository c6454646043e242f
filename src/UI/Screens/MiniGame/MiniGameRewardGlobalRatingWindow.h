#pragma once
// The reward of the player's place in an event's global rating, shown once the
// event is over; taking it flies the items to their counters.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseApiResponse;
class ButtonText;
class CurrentMiniGame;
class ItemCountView;
class WindowsController;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MiniGameRewardGlobalRatingWindow : public AbstractWindow {
public:
    // Settles once the reward window has closed; at once when the answer has no
    // drop or the window could not open.
    static engine::Promise<void> OfData(std::shared_ptr<CurrentMiniGame> currentMiniGame, const BaseApiResponse* data);
    static engine::Promise<void> OfData(
        WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame, const BaseApiResponse* data);
    // Opens over the others, minimising the top one; null when refused.
    static MiniGameRewardGlobalRatingWindow* Of(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> reward,
        std::string place, std::function<void()> onClose);
    static MiniGameRewardGlobalRatingWindow* Of(WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame,
        std::vector<ItemCount> reward, std::string place, std::function<void()> onClose);

    std::string ClassName() const override { return "MiniGameRewardGlobalRatingWindow"; }
    void Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> reward, std::string place,
        std::function<void()> onClose);
    void Close() override;

    const std::vector<engine::Handle<ItemCountView>>& ItemsList() const { return _itemsList; }

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> eventEndText;
    engine::Handle<engine::Text> worldRatingText;
    engine::Handle<engine::Text> placeText;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::GameObject> itemsContainer;
    engine::Handle<ButtonText> okButton;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Draw();

    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    std::vector<ItemCount> _reward;
    std::string _place;
    std::function<void()> _onClose;
    std::vector<engine::Handle<ItemCountView>> _itemsList;
    engine::CompositeDisposable _clicks;
};
