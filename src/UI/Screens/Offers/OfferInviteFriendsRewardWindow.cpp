/*
 * Shows a list of won items, claims them on the first close, drops them toward the HUD and
 * resolves a promise once they have landed. The static openers filter the items and hand
 * everything to Init, which sets the kind first because title, layout and entrance all depend on
 * it. Close sends the claim and RealClose does the actual closing, guarded so that the drop
 * happens once. The promise made in Init is what the opener returns, so callers can chain the next
 * window on it.
 */
#include "UI/Screens/Offers/OfferInviteFriendsRewardWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCountExtension.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/OfferInviteFriendsRewardWindowFriendItem.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindowScrollContainer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindowItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOffer.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Local positions of the item row and of the shine behind it, plus the row's scale, for one layout
// of the window.
struct KindPlace {
    engine::Vector3 scroll;
    engine::Vector3 scale;
    engine::Vector3 shine;
};

// The gift layout enlarges the row by 1.2 and sets it 180 units higher than the friend layout,
// where the friend's item is shown instead of the gift.
constexpr KindPlace THRESHOLD_PLACE{{0, -40, 0}, {1.2f, 1.2f, 1.2f}, {0, 10, 0}};
constexpr KindPlace FRIEND_PLACE{{0, -220, 0}, {1, 1, 1}, {0, 200, 0}};
// A flight lies, hops and glides for at most about 2.6 s; one lost on the way holds nothing up for longer.
constexpr float INVITE_LANDING_LIMIT = 4.0f;
constexpr float INVITE_LANDED_HOLD = 0.5f;

void SetShown(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

// The last of these items has landed and been shown counted for a moment; at
// once when none is flying, and at the latest after the limit.
engine::Promise<void> InviteRewardLanded(const std::vector<ItemCount>& reward)
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // True while at least one item of the reward still has a dropped count above zero. It holds
    // its own copy of the list because it is called again from later events.
    auto flying = [items, reward] {
        return std::any_of(reward.begin(), reward.end(), [items](const ItemCount& entry) {
            const std::shared_ptr<Item> item = entry.GetItem();
            return item != nullptr && items->GetDropedCount(item->Id) > 0;
        });
    };
    // With nothing in the air no finish event may ever come, so waiting would cost the caller the
    // whole limit.
    if (items == nullptr || !flying()) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> landed;
    // Shared so that the handler, created before Subscribe returns, can reach its own subscription
    // and dispose of it.
    auto watch = std::make_shared<engine::Disposable>();
    *watch = items->OnDropFinishEvent.Subscribe([landed, watch, flying](const ItemCount&) mutable {
        // The event also comes for items outside this reward, and for one item of several, so the
        // whole list is asked again: with two kinds flying, the first landing leaves this false
        // and the second passes.
        if (!flying()) {
            watch->Dispose();
            engine::Waits::Seconds(INVITE_LANDED_HOLD).Done([landed]() mutable {
                if (landed.IsPending()) {
                    landed.Resolve();
                }
            });
        }
    });
    // The limit runs from this call and covers the hold too: a landing at 2.6 s resolves at 3.1 s,
    // one at 3.8 s is cut off at 4.0 s rather than 4.3 s.
    return engine::Promise<void>::Race({landed, engine::Waits::Seconds(INVITE_LANDING_LIMIT)});
}

} // namespace

// Passes on the game's window controller, which may be null; the overload below then resolves at
// once.
engine::Promise<void> OfferInviteFriendsRewardWindow::Of(std::vector<ItemCount> itemCounts, int type,
    RewardFunction getRewardFunction, std::shared_ptr<const UserData> user, int invitedCount,
    std::shared_ptr<UserOffer> userOffer, bool minimizeTop, bool dropOnClose)
{
    return Of(Game::Windows(), std::move(itemCounts), type, std::move(getRewardFunction), std::move(user),
        invitedCount, std::move(userOffer), minimizeTop, dropOnClose);
}

engine::Promise<void> OfferInviteFriendsRewardWindow::Of(WindowsController* windows, std::vector<ItemCount> itemCounts,
    int type, RewardFunction getRewardFunction, std::shared_ptr<const UserData> user, int invitedCount,
    std::shared_ptr<UserOffer> userOffer, bool minimizeTop, bool dropOnClose)
{
    const bool anyPositive = std::any_of(itemCounts.begin(), itemCounts.end(), [](const ItemCount& e) { return e.Count > 0; });
    // Counts of 3, 0 and -1 leave only the 3 to be shown and dropped.
    std::erase_if(itemCounts, [](const ItemCount& entry) { return entry.Count < 1; });
    // The reward function is not called on this path, so nothing is claimed when there is nothing
    // to show or no controller to show it.
    if (!anyPositive || windows == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto* window = windows->ScreenChange<OfferInviteFriendsRewardWindow>(false,
        [&](OfferInviteFriendsRewardWindow& opened) {
            // Captures by reference and moves the arguments out, so it may run only during this
            // ScreenChange call and only once.
            opened.Init(itemCounts, type, std::move(getRewardFunction), std::move(user), invitedCount,
                std::move(userOffer), dropOnClose);
        },
        minimizeTop);
    // Read after Init has put a new promise in place; a window that did not open must not leave
    // the caller waiting.
    return window != nullptr ? window->windowClose : engine::Promise<void>::Resolved();
}

engine::Promise<void> OfferInviteFriendsRewardWindow::OfFriendInvited(std::vector<ItemCount> itemCounts,
    std::shared_ptr<const UserData> invitedFriend, RewardFunction getRewardFunction, bool minimizeTop,
    bool dropOnClose)
{
    // Without the friend there is nobody to present: no window opens and no claim is sent.
    if (invitedFriend == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The invited count is 0 because this kind hides the line that would show it.
    return Of(std::move(itemCounts), TYPE_FRIEND_INVITED, std::move(getRewardFunction), std::move(invitedFriend), 0,
        nullptr, minimizeTop, dropOnClose);
}

engine::Promise<void> OfferInviteFriendsRewardWindow::OfFriendSalute(std::vector<ItemCount> itemCounts,
    std::shared_ptr<const UserData> whoInvited, RewardFunction getRewardFunction, std::shared_ptr<UserOffer> userOffer,
    bool minimizeTop, bool dropOnClose)
{
    if (whoInvited == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return Of(std::move(itemCounts), TYPE_FRIEND_SALUTE, std::move(getRewardFunction), std::move(whoInvited), 0,
        std::move(userOffer), minimizeTop, dropOnClose);
}

engine::Promise<void> OfferInviteFriendsRewardWindow::OfThresholdReward(std::vector<ItemCount> itemCounts,
    int invitedCount, RewardFunction getRewardFunction, bool minimizeTop, bool dropOnClose)
{
    // No player is needed: this kind hides the friend's item, so the null is never read.
    return Of(std::move(itemCounts), TYPE_THRESHOLD_REWARD, std::move(getRewardFunction), nullptr, invitedCount,
        nullptr, minimizeTop, dropOnClose);
}

void OfferInviteFriendsRewardWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    txtHeader = TrainLayout::Text(root, "txtHeader");
    txtInvited = TrainLayout::Text(root, "txtInvited");
    if (engine::GameObject* node = TrainLayout::Node(root, "friendItem")) {
        friendItem = &OfferInviteFriendsRewardWindowFriendItem::Attach(*node);
    }
    getRwdBtn = TrainLayout::TextButton(root, "getRwdBtn");
    // The button goes through Close like other ways of closing, so the claim is sent before the
    // window goes.
    if (getRwdBtn) {
        getRwdBtn->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    normalPrefab = YouGotItemsWindowItem::LoadTemplate();
    backShine = TrainLayout::Node(root, "backShine");
    gift = TrainLayout::Node(root, "gift");
    normalScrollContainer =
        YouGotItemsNewWindowScrollContainer::Widget<YouGotItemsNewWindowScrollContainer>(root, "normalScrollContainer");
}

void OfferInviteFriendsRewardWindow::Init(const std::vector<ItemCount>& itemCounts, int type,
    RewardFunction getRewardFunction, std::shared_ptr<const UserData> user, int invitedCount,
    std::shared_ptr<UserOffer> userOffer, bool dropOnClose)
{
    // The window's own list serves twice: it fills the row now and is dropped and watched in
    // RealClose.
    _itemCounts = ItemCountExtension::Clone(itemCounts);
    // Set before the title, the layout and the count line below, which all read it.
    _type = type;
    _getRewardFunction = std::move(getRewardFunction);
    _userOffer = std::move(userOffer);
    _dropOnClose = dropOnClose;
    OfferViews::SetText(txtHeader.Get(), TitleText());
    OfferViews::SetText(txtInvited.Get(), Game::Localize("friend_invited_count", {std::to_string(invitedCount)}));
    if (getRwdBtn) {
        getRwdBtn->SetText(Game::Localize("take_it"));
    }
    PlaceForKind(user.get());
    if (GetGameObject().ActiveInHierarchy()) {
        // Held by handle because the window may be gone by the next frame.
        const engine::Handle<YouGotItemsNewWindowScrollContainer> row = normalScrollContainer;
        engine::Waits::NextFrame().Done([row] {
            if (row) {
                row->PreventScrollingOnStart();
            }
        });
    }
    if (normalScrollContainer) {
        normalScrollContainer->FillContent(_itemCounts, normalPrefab, false);
    }
    // Only the threshold kind shows how many friends were invited; the text above is written for
    // every kind.
    if (txtInvited) {
        txtInvited->GetGameObject().SetActive(NeedGift());
    }
    // A new pending promise for this showing, returned by Of and resolved by RealClose.
    windowClose = engine::Promise<void>();
}

std::string OfferInviteFriendsRewardWindow::TitleText() const
{
    switch (_type) {
    case TYPE_FRIEND_SALUTE:
        return Game::Localize("friend_salute_title");
    case TYPE_THRESHOLD_REWARD:
        return Game::Localize("friend_threshold_title");
    // Covers the invited kind and also any unknown number.
    default:
        return Game::Localize("friend_invited_title");
    }
}

void OfferInviteFriendsRewardWindow::PlaceForKind(const UserData* user)
{
    // Only the threshold kind gets the gift layout; every other number falls back to the friend
    // layout.
    const KindPlace& place = NeedGift() ? THRESHOLD_PLACE : FRIEND_PLACE;
    if (friendItem) {
        friendItem->GetGameObject().SetActive(!NeedGift());
        if (!NeedGift()) {
            friendItem->Show(user, Game::Localize(_type == TYPE_FRIEND_SALUTE ? "friend_salute" : "friend_in_game"));
        }
    }
    SetShown(gift, NeedGift());
    if (normalScrollContainer) {
        engine::Transform& scroll = normalScrollContainer->GetGameObject().GetTransform();
        scroll.SetLocalPosition(place.scroll);
        scroll.SetLocalScale(place.scale);
    }
    if (backShine) {
        backShine->GetTransform().SetLocalPosition(place.shine);
    }
}

void OfferInviteFriendsRewardWindow::OnStart()
{
    AbstractWindow::OnStart();
    const engine::Handle<OfferInviteFriendsRewardWindow> self(this);
    auto entrance = [self] {
        if (self) {
            self->RowsEntrance();
        }
    };
    // Friend kinds bring the rows in through the window's own entrance; the threshold kind lets
    // the gift play first.
    if (!NeedGift()) {
        YouGotItemsNewWindowScrollContainer::PlayInThenIdle(*this, backShine.Get(), inAnim, idleAnim, entrance);
        return;
    }
    // No callback here, or the rows would come in before the gift has played and then a second
    // time.
    YouGotItemsNewWindowScrollContainer::PlayInThenIdle(*this, backShine.Get(), inAnim, idleAnim, nullptr);
    auto* animation = gift ? gift->GetComponent<AbstractAnimationController>() : nullptr;
    // With no gift or no animation on it there is nothing to wait for, so the rows come in at
    // once.
    if (animation == nullptr) {
        entrance();
        return;
    }
    animation->PlaySequence({"st_0", "st_1", "st_1-2", "st_2-3"}, false).Done(entrance, [](const std::exception_ptr&) {});
}

void OfferInviteFriendsRewardWindow::RowsEntrance()
{
    // Called back from animations, possibly after the window was hidden, hence the check that it
    // is still active.
    if (normalScrollContainer && GetGameObject().ActiveInHierarchy()) {
        normalScrollContainer->FramesInAnimation(frameAnimTime, frameAppearTime, std::nullopt, nullptr);
    }
}

void OfferInviteFriendsRewardWindow::Close()
{
    // Without a reward function there is nothing to claim, so even the first close is final.
    if (_querySend || !_getRewardFunction) {
        RealClose();
        return;
    }
    // Set before the claim starts, so that a Close arriving during it takes the branch above and
    // does not claim twice.
    _querySend = true;
    // Further taps on the button do nothing while the claim runs; Close called from elsewhere
    // still works.
    if (getRwdBtn) {
        getRwdBtn->onClick().Clear();
    }
    const engine::Handle<OfferInviteFriendsRewardWindow> self(this);
    _getRewardFunction().Done([self] {
        if (self) {
            self->RealClose();
        }
    });
}

void OfferInviteFriendsRewardWindow::RealClose()
{
    // Reached a second time when the claim completes after the window was already closed;
    // returning here keeps the items from dropping twice.
    if (WasClose()) {
        return;
    }
    AbstractWindow::Close();
    // The base class may leave the window open; then nothing is dropped and the promise stays
    // pending.
    if (!WasClose()) {
        return;
    }
    // The drop must come before the wait below, which looks for flying items straight away and
    // would otherwise find none and resolve at once.
    if (_dropOnClose) {
        YouGotItemsNewWindow::DropItems(YouGotItemsNewWindow::TYPE_REWARD, _itemCounts);
    }
    // What comes next waits for the reward to reach the HUD: a window opened at
    // once would hide the counter it flies to and lie under its flight.
    InviteRewardLanded(_itemCounts).Done([closed = windowClose]() mutable {
        // Works on a captured copy of the promise, not on the window, which may be destroyed
        // before the items land.
        if (closed.IsPending()) {
            closed.Resolve();
        }
    });
}

void OfferInviteFriendsRewardWindow::PlaySoundNavi()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("book_page_turning");
    }
}

void OfferInviteFriendsRewardWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("purchase");
    }
}
