#pragma once
// One box of a wagon row: hidden while the train is away, then the needed
// item with its count (coloured by what the player holds) or the closed lid
// of a filled box, and the mark of a friend's help: who helped, or an alarm
// while help asked for is still awaited.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class Item;
class TrainFriendItem;
class TrainOrderGroupView;
class UserTrainOrder;
class UserTrainOrders;
class UserWishTrain;

class TrainOrderView : public engine::Component {
public:
    enum class state { None = 0, Hidden = 1, NeedItem = 2, Filled = 3 };

    void Init(std::shared_ptr<UserTrainOrder> order, std::function<void()> onClick, TrainOrderGroupView* rowView);
    void Refresh();
    state GetState() const;
    bool HasValue() const;
    std::shared_ptr<UserWishTrain> GetUserWishTrain() const;
    void Click();
    // Fills the box from stock (or by ticket); when that is refused and
    // `openBuyScreen`, offers to buy what is really missing, then tries again.
    engine::Promise<void> TryComplete(bool byTicket, bool openBuyScreen);
    // The train the box belongs to; null without a row or screen.
    UserTrainOrders* Train() const;
    bool AlarmShown() const { return _alarm; }

    // Set on the template.
    engine::Color normalMaterial{1, 1, 1, 1};
    engine::Color enoughMaterial{0.05f, 0.28f, 0.05f, 1};
    engine::Handle<engine::Text> txtItemAmount;
    engine::Handle<engine::GameObject> doneMark;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::GameObject> wagonLid;
    engine::Handle<BasicButton> btn;
    engine::Handle<engine::GameObject> friendAlarm;
    engine::Handle<TrainFriendItem> friendItem;

    std::shared_ptr<UserTrainOrder> Order;
    TrainOrderGroupView* Group = nullptr;

protected:
    void Awake() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

private:
    void DrawFriendMarks(const std::shared_ptr<UserWishTrain>& wish, state current);
    void DrawItem();
    void SetupHint(const std::shared_ptr<Item>& item);
    void UpdateColor(int held);
    void OpenBuyScreen();
    bool IsCurrentUserTrain() const;

    std::function<void()> onClick;
    std::shared_ptr<UserWishTrain> lastWish;
    engine::Disposable colorUpdateSab;
    std::shared_ptr<Item> lastItem;
    state lastState = state::None;
    bool _alarm = false;
    engine::Disposable _click;
    engine::Sequence _hintDelay;
};
