/*
 * Draws one box of a train and handles presses on it. Its state comes from the order and from the
 * train, which is reached through the row and its screen; Refresh compares that state and the
 * friend's wish with the last ones drawn and redraws only on a change. The held count arrives
 * separately through a subscription that recolours the amount. A press runs the click given to
 * Init, while TryComplete fills the order and can lead on to the window for missing items.
 */
#include "UI/Screens/Train/TrainOrderView.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainFriendItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/Train/TrainOrderGroupView.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Train/UserTrainOrder.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/Wishes/UserWishTrain.h"

#include "engine/core/Reactive.h"
#include "engine/json/Value.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Seconds from the hint's opening until the button stops taking touches, and from its end until it
// takes them again.
constexpr float TrainHintLockDelay = 0.3f;
constexpr float TrainHintUnlockDelay = 0.1f;

void ShowTrainBoxPart(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

} // namespace

void TrainOrderView::Awake()
{
    const engine::GameObject& root = GetGameObject();
    txtItemAmount = TrainLayout::Text(root, "txtItemAmount");
    doneMark = TrainLayout::Node(root, "doneMark");
    itemIcon = TrainLayout::Image(root, "itemIcon");
    wagonLid = TrainLayout::Node(root, "wagonLid");
    if (engine::GameObject* node = TrainLayout::Node(root, "btn")) {
        btn = &node->AddComponent<BasicButton>();
    }
    friendAlarm = TrainLayout::Node(root, "friendAlarm");
    if (engine::GameObject* node = TrainLayout::Node(root, "friendItem")) {
        auto& item = node->AddComponent<TrainFriendItem>();
        item.txtName = TrainLayout::Text(*node, "txtName");
        item.avatar = TrainLayout::Image(*node, "avatar");
        friendItem = &item;
    }
}

// The colour and click subscriptions capture a plain `this`, so they must end with the box.
void TrainOrderView::OnDestroy()
{
    colorUpdateSab.Dispose();
    _click.Dispose();
    _hintDelay.Kill();
}

// Can be called again to bind the box to another order; a null order is allowed and gives the
// hidden state.
void TrainOrderView::Init(std::shared_ptr<UserTrainOrder> order, std::function<void()> click, TrainOrderGroupView* rowView)
{
    Order = std::move(order);
    onClick = std::move(click);
    // Must be set before Refresh, which finds the train through the row; without it the state
    // would come out as hidden.
    Group = rowView;
    lastWish = Order != nullptr ? Order->TryGetWish() : nullptr;
    Refresh();
    // Drops the subscription of an earlier Init, so that one press does not run Click twice.
    _click.Dispose();
    if (btn) {
        _click = btn->onClick().Subscribe([this](engine::Unit) { Click(); });
    }
}

UserTrainOrders* TrainOrderView::Train() const
{
    return Group != nullptr && Group->Screen != nullptr ? Group->Screen->Orders : nullptr;
}

// The box has something to show only with an order, a reachable train and no time left to its
// start.
bool TrainOrderView::HasValue() const
{
    const UserTrainOrders* train = Train();
    return Order != nullptr && train != nullptr && train->TimeLeftToStart() == 0;
}

TrainOrderView::state TrainOrderView::GetState() const
{
    if (!HasValue()) {
        return state::Hidden;
    }
    // HasValue has already ruled out a null Order here.
    return Order->IsCompleted ? state::Filled : state::NeedItem;
}

std::shared_ptr<UserWishTrain> TrainOrderView::GetUserWishTrain() const
{
    return Order != nullptr ? Order->TryGetWish() : nullptr;
}

// The row calls this on every update, so an unchanged state and wish return early. Wishes are
// compared by pointer: another wish object triggers a redraw, a change inside the same one does
// not.
void TrainOrderView::Refresh()
{
    const state current = GetState();
    const std::shared_ptr<UserWishTrain> wish = GetUserWishTrain();
    if (current == lastState && wish == lastWish) {
        return;
    }
    lastState = current;
    lastWish = wish;
    if (current == state::Hidden) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    ShowTrainBoxPart(doneMark.Get(), current == state::Filled);
    ShowTrainBoxPart(wagonLid.Get(), current == state::Filled);
    ShowTrainBoxPart(txtItemAmount ? &txtItemAmount->GetGameObject() : nullptr, current == state::NeedItem);
    ShowTrainBoxPart(itemIcon ? &itemIcon->GetGameObject() : nullptr, current == state::NeedItem);
    // Has to come before DrawItem, because it sets the `_alarm` flag that UpdateColor reads when
    // choosing the amount's colour.
    DrawFriendMarks(wish, current);
    DrawItem();
}

// Three cases: a wish with a helper shows the helper and no alarm; a wish still without one hides
// the helper and raises the alarm; no wish hides both. The alarm mark itself appears only on an
// unfilled box.
void TrainOrderView::DrawFriendMarks(const std::shared_ptr<UserWishTrain>& wish, state current)
{
    _alarm = false;
    if (wish != nullptr && wish->HelpedUser != nullptr) {
        if (friendItem) {
            friendItem->SetUser(*wish->HelpedUser);
            friendItem->Show();
        }
    } else {
        if (friendItem) {
            friendItem->Hide();
        }
        _alarm = wish != nullptr;
    }
    ShowTrainBoxPart(friendAlarm.Get(), _alarm && current == state::NeedItem);
}

void TrainOrderView::DrawItem()
{
    const std::shared_ptr<Item> item = Order != nullptr ? Order->NeedItem.GetItem() : nullptr;
    if (item == nullptr) {
        return;
    }
    // The picture, amount, hint and count subscription are set up once per item object, not on
    // each redraw.
    if (item != lastItem) {
        if (itemIcon) {
            IconPlacer::LoadItemImage(itemIcon.Get(), *item).Done();
        }
        if (txtItemAmount) {
            txtItemAmount->SetText("x" + std::to_string(Order->NeedItem.Count));
        }
        SetupHint(item);
        // Ends the previous item's subscription first, so its count can no longer recolour this
        // box.
        colorUpdateSab.Dispose();
        lastItem = item;
        // The live count gives its current value first; none without an inventory.
        if (const auto held = item->UserReactive()) {
            colorUpdateSab = held->Subscribe([this](int count) { UpdateColor(count); });
        }
        return;
    }
    // Same item as before, but the state or wish may have changed, which affects the colour
    // without any change in the held count.
    if (const auto held = item->UserReactive()) {
        UpdateColor(held->Value());
    }
}

void TrainOrderView::UpdateColor(int held)
{
    if (Order == nullptr || Order->IsCompleted || !txtItemAmount) {
        return;
    }
    // On the user's own train the held count alone decides. On another's, the box must also be
    // unfilled with an unanswered wish. Needing 5 and holding 7 gives enoughMaterial on the own
    // train, but normalMaterial on a friend's box without a wish.
    const bool helpable = IsCurrentUserTrain() || (_alarm && GetState() == state::NeedItem);
    txtItemAmount->SetColor(held >= Order->NeedItem.Count && helpable ? enoughMaterial : normalMaterial);
}

// Attaches the item's production hint to the button and blocks the button's touches while the hint
// is up.
void TrainOrderView::SetupHint(const std::shared_ptr<Item>& item)
{
    if (!btn) {
        return;
    }
    engine::Handle<TrainOrderView> self(this);
    auto setTouchable = [self](float delay, bool touchable) {
        if (!self) {
            return;
        }
        // Only the latest request counts. If the hint opens at 0 s and ends at 0.2 s, the lock due
        // at 0.3 s is cancelled and just the unlock runs, also at 0.3 s.
        self->_hintDelay.Kill();
        self->_hintDelay = engine::Sequence::Create()
                               .AppendInterval(delay)
                               .AppendCallback([self, touchable] {
                                   if (self && self->btn) {
                                       self->btn->SetTouchable(touchable);
                                   }
                               })
                               .SetLink(self->GetGameObject().LifeToken());
    };
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, ItemProductionHint>("ItemProductionHint",
        btn->GetGameObject(),
        [item, setTouchable](ItemProductionHint& hint) {
            hint.SetData(item);
            setTouchable(TrainHintLockDelay, false);
        },
        [setTouchable] { setTouchable(TrainHintUnlockDelay, true); })
        .SetPosition(DisplayPosition::MouseStart)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void TrainOrderView::Click()
{
    // A filled box, or one without an order, ignores presses.
    if (Order == nullptr || Order->IsCompleted || !onClick) {
        return;
    }
    onClick();
}

// Asks the order to complete itself, passing the box's position, and returns a promise that
// settles with the outcome. With openBuyScreen a failure also opens the window for missing items,
// yet the promise is still rejected, so the caller must handle the error either way.
engine::Promise<void> TrainOrderView::TryComplete(bool byTicket, bool openBuyScreen)
{
    if (Order == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("Order is null")));
    }
    const engine::Vector3 position = GetTransform().Position();
    engine::Handle<TrainOrderView> self(this);
    engine::Promise<void> done;
    Order->CompletePromise(position.x, position.y, position.z, byTicket, nullptr)
        .Then([done]() mutable { done.Resolve(); })
        .Catch([self, openBuyScreen, done](const std::exception_ptr& error) mutable {
            // Any failure lands here, not just a shortage; OpenBuyScreen checks for itself whether
            // something is missing. The box may be gone by now, hence the handle.
            if (openBuyScreen && self) {
                self->OpenBuyScreen();
            }
            done.Reject(error);
        });
    return done;
}

void TrainOrderView::OpenBuyScreen()
{
    // A filled box, or a friend's box nobody asked help for, lacks nothing to buy.
    WindowsController* windows = Game::Windows();
    if (Order == nullptr || Order->IsCompleted || windows == nullptr || Game::User == nullptr
        || Game::User->Items == nullptr || (!IsCurrentUserTrain() && Order->TryGetWish() == nullptr)) {
        return;
    }
    const std::vector<ItemCount> missing = Game::User->Items->GetNeedItems({Order->NeedItem}, true);
    const std::shared_ptr<Item> item = Order->NeedItem.GetItem();
    // Nothing is missing, so the failure had another cause and there is nothing to offer.
    if (missing.empty() || item == nullptr) {
        return;
    }
    engine::Handle<TrainOrderView> self(this);
    AbstractWindow* alert = WindowsControllerExtension::OpenResourcesAlertWindow(*windows, missing,
        [self] {
            if (self) {
                // The retry passes false for openBuyScreen, so a second failure does not open this
                // window again, and its error is dropped.
                self->TryComplete(false, false).Catch([](const std::exception_ptr&) {});
            }
        },
        nullptr, false, false);
    // Null means no window opened, so there is nothing to attach the log parameters to. The target
    // is the screen's class name, or empty without a screen.
    if (alert != nullptr) {
        const std::string target = Group != nullptr && Group->Screen != nullptr ? Group->Screen->ClassName() : "";
        alert->SetAdditionalLogParams(
            {{"target", engine::json::Value(target)}, {"for", engine::json::Value(item->ModelId)}});
    }
}

// False as well when the train or its user cannot be reached, so an unbound box is treated like a
// friend's.
bool TrainOrderView::IsCurrentUserTrain() const
{
    const UserTrainOrders* train = Train();
    return train != nullptr && train->User != nullptr && train->User->IsCurrent();
}
