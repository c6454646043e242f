/*
 * Shows what a train order needs and pays beside its view, and offers the ways to fill it:
 * loading, a ticket, friends' help or an advert. Awake binds the widgets and the lasting clicks;
 * Show then remembers the view, places the panel, fills it and picks the buttons for the
 * situation. The ticket and ask buttons change their meaning between showings, so their click
 * handlers are replaced each time they are drawn. The actions work on the remembered view, and
 * their asynchronous answers reach the panel through handles, as it may be gone by then.
 */
#include "UI/Screens/Train/OrderInfoPanel.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIconAd.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/Train/TrainOrderView.h"
#include "UI/Utils/ObservableUtils.h"
#include "User/Train/UserTrainOrder.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/Wishes/UserWishes.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// Without an advertising controller no advert counts as possible, so DrawButtons falls back to the
// plain buttons.
bool TrainAdvertPossible(int point)
{
    const AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsRewardAvailable(point, false);
}

// Counts what the current user holds in the farm area, also when the panel shows another player's
// train; 0 without user data.
int HeldTrainCount(int itemId)
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    return items != nullptr ? items->GetCount(itemId, false, Areas::FARM) : 0;
}

void ShowInfoPart(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

template <typename T>
void ShowInfoWidget(const engine::Handle<T>& widget, bool shown)
{
    if (widget) {
        widget->GetGameObject().SetActive(shown);
    }
}

// Falls back to the value of a default Settings object, so the limit is defined even before the
// static data is there.
int TrainHelpMax()
{
    return Game::Static != nullptr && Game::Static->Settings != nullptr ? Game::Static->Settings->TRAIN_HELP_MAX
                                                                        : Settings().TRAIN_HELP_MAX;
}

} // namespace

OrderInfoPanel::OrderInfoPanel() = default;

// Defined here, where the search controller's header is included, so the code that destroys the
// controller sees its full type.
OrderInfoPanel::~OrderInfoPanel() = default;

void OrderInfoPanel::Awake()
{
    const engine::GameObject& root = GetGameObject();
    Back = TrainLayout::Node(root, "Back");
    pipkaTop = TrainLayout::Node(root, "pipkaTop");
    pipkaBot = TrainLayout::Node(root, "pipkaBot");
    emptySpaceTop = TrainLayout::Node(root, "emptySpaceTop");
    emptySpaceBot = TrainLayout::Node(root, "emptySpaceBot");
    btnBuyTicket = TrainLayout::AdvertButton(root, "btnBuyTicket");
    btnAskFor = TrainLayout::AdvertButton(root, "btnAskFor");
    btnSend = TrainLayout::TextButton(root, "btnSend");
    txtItemAmount = TrainLayout::Text(root, "txtItemAmount");
    icon = TrainLayout::Image(root, "icon");
    if (engine::GameObject* node = TrainLayout::Node(root, "iconButton")) {
        // The icon's node is made tappable here, so the layout need only supply the node.
        iconButton = &node->AddComponent<BasicButton>();
    }
    itemCountViewsHolder = TrainLayout::Node(root, "itemCountViewsHolder");
    for (engine::GameObject* child : TrainLayout::Children(root, "itemCountViewsHolder")) {
        itemCountViews.emplace_back(&TrainLayout::Cell(*child));
    }

    // With no view chosen yet, the panel's own rectangle is the only one that counts as inside.
    WatchOutsidePresses(nullptr);
    if (btnSend) {
        btnSend->SetText(Utils::Localize("train_load"));
        _clicks.Add(btnSend->onClick().Subscribe([this](engine::Unit) { TrySend(); }));
    }
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    // Null without a catalogue; the ticket count is then taken as 0 and the ticket icon is left
    // alone.
    _trainTicketOrder = catalogue != nullptr ? catalogue->TrainTicketOrder() : nullptr;
    _searchController = std::make_unique<ItemsProductionFastSearchController>(_trainTicketOrder);
    if (iconButton) {
        // Wired once for the panel's life: the handler asks the controller for its item at the
        // time of the tap, and Show sets that item for each order.
        _clicks.Add(iconButton->onClick().Subscribe([this](engine::Unit) {
            if (_searchController != nullptr && _searchController->GetItem() != nullptr) {
                _searchController->OnClickItem(true);
            }
        }));
    }
}

void OrderInfoPanel::OnDestroy()
{
    _hideObserver.Dispose();
    _clicks.Dispose();
    _ticketClick.Dispose();
    _askClick.Dispose();
}

void OrderInfoPanel::WatchOutsidePresses(const TrainOrderView* view)
{
    // The observer is tied to the rectangles given to it, so a new view needs a new one. The old
    // one is dropped first, or a press on the new view could still count as outside and hide the
    // panel.
    _hideObserver.Dispose();
    engine::RectTransform& panel = engine::RectTransform::Ensure(GetGameObject());
    std::vector<engine::RectTransform*> inside{&panel};
    if (view != nullptr) {
        // A press on the shown order's own view counts as inside, so it does not hide the panel
        // that belongs to it.
        inside.push_back(&engine::RectTransform::Ensure(const_cast<TrainOrderView*>(view)->GetGameObject()));
    }
    engine::Handle<OrderInfoPanel> self(this);
    _hideObserver = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(inside, &panel, nullptr, [self] {
        if (self) {
            self->TryHide();
        }
    });
}

void OrderInfoPanel::Show(TrainOrderView* view, bool showAtTop)
{
    if (view == nullptr) {
        return;
    }
    WatchOutsidePresses(view);
    _current = view;
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("train_station_box_click");
    }
    GetGameObject().SetActive(true);
    Place(*view, showAtTop);
    // Everything below reads the order, down to DrawButtons, whose branches use it without a test
    // of their own.
    if (view->Order == nullptr) {
        return;
    }
    const ItemCount& need = view->Order->NeedItem;
    const std::shared_ptr<Item> item = need.GetItem();
    if (icon && item != nullptr) {
        IconPlacer::LoadItemImage(icon.Get(), *item).Done();
    }
    const int held = HeldTrainCount(need.ItemId);
    if (txtItemAmount) {
        txtItemAmount->SetText(std::to_string(held) + "/" + std::to_string(need.Count));
        // Holding 3 of 5 gives "3/5" in the colour for too few; 5 of 5 is already enough.
        txtItemAmount->SetColor(held < need.Count ? notEnoughMaterial : enoughMaterial);
    }
    if (_searchController != nullptr) {
        _searchController->SetItem(item);
    }
    const std::vector<ItemCount>& reward = view->Order->Reward;
    for (std::size_t i = 0; i < itemCountViews.size(); ++i) {
        if (!itemCountViews[i]) {
            continue;
        }
        // With two rewards and three cells the third cell is hidden. Cells are switched on again
        // as well, since an earlier order may have had fewer rewards. Rewards beyond the last cell
        // are not shown.
        itemCountViews[i]->GetGameObject().SetActive(i < reward.size());
        if (i < reward.size()) {
            itemCountViews[i]->SetItemCount(reward[i]).Done();
        }
    }
    DrawButtons(*view);
    // Comes last, because the texts, reward cells and buttons set above all affect the panel's
    // size.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(GetGameObject()));
}

void OrderInfoPanel::Place(const TrainOrderView& view, bool showAtTop)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(GetGameObject());
    // A pivot of y 0 holds the panel by its lower edge, so it extends upwards from the view; y 1
    // holds it by the upper edge. The pointer is shown on the edge that faces the view.
    rect.SetPivot(showAtTop ? engine::Vector2{0.5f, 0} : engine::Vector2{0.5f, 1});
    ShowInfoPart(pipkaBot, showAtTop);
    ShowInfoPart(pipkaTop, !showAtTop);
    // The view's world position is taken over first and the shift is then added in local
    // coordinates, so the shift is measured in the parent's scale. In the other order the copy
    // would wipe out the shift.
    GetTransform().SetPosition(view.GetTransform().Position());
    const engine::Vector3 local = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({local.x + SHIFT_X, local.y + (showAtTop ? SHIFT_TOP_Y : SHIFT_BELOW_Y), local.z});
}

void OrderInfoPanel::DrawButtons(const TrainOrderView& view)
{
    const AdvertisingController* adverts = Game::AdvertisingController();
    const bool helpAdvert = adverts != nullptr && adverts->IsTrainAskAdvPossible();
    const bool loadAdvert = TrainAdvertPossible(UserAdType::AD_REWARD_TRAIN_VAGON_LOAD);
    const int tickets = _trainTicketOrder != nullptr ? HeldTrainCount(_trainTicketOrder->Id) : 0;
    const UserWishes* wishes = Game::User != nullptr ? Game::User->Wishes.get() : nullptr;
    const int asks = wishes != nullptr ? wishes->GetWishesByTypeCount(UserWishType::Train) : 0;
    bool ticketAdvert = false;
    bool askAdvert = false;
    // The friend's case is tested first, so adverts are offered only on the user's own train.
    // There, the loading advert needs an empty stock of tickets: with one ticket held, the ticket
    // button stays a ticket button.
    if (!IsCurrentUser()) {
        DrawFriendButtons(view, tickets);
    } else if (loadAdvert && tickets == 0) {
        DrawTicketAdvert();
        ticketAdvert = true;
        DrawAskButton(view, asks);
    } else if (helpAdvert && asks == TrainHelpMax() && view.Order->CanAskHelpAdv()) {
        // Reached only when the loading advert was not chosen, so at most one of the two buttons
        // turns into an advert. The asks must stand exactly at the limit; with one ask still left,
        // the plain button is drawn.
        DrawTicketButton(tickets, true);
        DrawAskAdvert();
        askAdvert = true;
    } else {
        DrawTicketButton(tickets, true);
        DrawAskButton(view, asks);
    }
    // Every showing of an advert button is an offer seen.
    if (ticketAdvert) {
        ServerLogs::OnAdvertSeen(UserAdType::AD_REWARD_TRAIN_VAGON_LOAD);
    }
    if (askAdvert) {
        ServerLogs::OnAdvertSeen(UserAdType::AD_REWARD_TRAIN_ASK);
    }
}

void OrderInfoPanel::DrawFriendButtons(const TrainOrderView& view, int tickets)
{
    // The common drawing sets texts and clicks first; the lines below then override what is
    // visible, so they must follow it.
    DrawTicketButton(tickets, false);
    const UserWishes* wishes = Game::User != nullptr ? Game::User->Wishes.get() : nullptr;
    DrawAskButton(view, wishes != nullptr ? wishes->GetWishesByTypeCount(UserWishType::Train) : 0);
    if (view.Order->IsCompleted) {
        ShowInfoWidget(btnBuyTicket, false);
        return;
    }
    ShowInfoWidget(btnAskFor, false);
    // A friend's open order can be helped only if it carries a wish. Without one, the rewards and
    // both loading buttons give way to the empty spaces.
    const bool wished = view.Order->TryGetWish() != nullptr;
    ShowInfoPart(itemCountViewsHolder, wished);
    ShowInfoWidget(btnSend, wished);
    ShowInfoWidget(btnBuyTicket, wished);
    if (btnBuyTicket) {
        // With a wish but no tickets the button stays in sight, disabled; on the user's own train
        // DrawTicketButton hides it instead.
        btnBuyTicket->SetButtonEnabled(tickets > 0);
    }
    ShowInfoPart(emptySpaceTop, !wished);
    ShowInfoPart(emptySpaceBot, !wished);
}

void OrderInfoPanel::DrawTicketButton(int tickets, bool withVisibility)
{
    if (!btnBuyTicket) {
        return;
    }
    // The button may still be in its advert form from an earlier showing.
    btnBuyTicket->TurnAd(false);
    btnBuyTicket->SetText(Utils::Localize("train_use_coupon") + " (" + std::to_string(tickets) + "/1)");
    if (btnBuyTicket->icon && _trainTicketOrder != nullptr) {
        IconPlacer::LoadItemImage(btnBuyTicket->icon.Get(), *_trainTicketOrder).Done();
    }
    // The friend's case passes false and sets both the visibility and the enabled state itself.
    if (withVisibility) {
        btnBuyTicket->GetGameObject().SetActive(tickets > 0);
        btnBuyTicket->SetButtonEnabled(tickets > 0);
    }
    OnButton(btnBuyTicket, [this] { TrySendTicket(); });
}

void OrderInfoPanel::DrawAskButton(const TrainOrderView& view, int asks)
{
    if (!btnAskFor) {
        return;
    }
    btnAskFor->TurnAd(false);
    btnAskFor->SetText(Utils::Localize("ask_friends_train", {std::to_string(asks), std::to_string(TrainHelpMax())}));
    // Whether asking is allowed is the order's decision; the count in the text is for information
    // and does not disable the button.
    btnAskFor->SetButtonEnabled(view.Order != nullptr && view.Order->CanAskHelp());
    OnButton(btnAskFor, [this] { TryAskHelp(nullptr); });
}

void OrderInfoPanel::DrawTicketAdvert()
{
    if (!btnBuyTicket) {
        return;
    }
    btnBuyTicket->TurnAd(true);
    btnBuyTicket->SetText(Utils::Localize("train_load_adv"));
    // Needed because this form is used with no tickets, the very case in which DrawTicketButton
    // hides the button.
    btnBuyTicket->GetGameObject().SetActive(true);
    btnBuyTicket->SetButtonEnabled(true);
    // The advert can outlast the panel, so the handle is tested once it has been watched. A failed
    // advert is swallowed and leaves the panel as it was.
    engine::Handle<OrderInfoPanel> self(this);
    OnButton(btnBuyTicket, [self] {
        if (AdvertisingController* adverts = Game::AdvertisingController()) {
            adverts->ShowAdPromise(UserAdType::AD_REWARD_TRAIN_VAGON_LOAD)
                .Then([self](const AdOptions& options) {
                    if (self) {
                        self->TrySendAdv(options);
                    }
                })
                .Catch([](const std::exception_ptr&) {});
        }
    });
}

void OrderInfoPanel::DrawAskAdvert()
{
    if (!btnAskFor) {
        return;
    }
    btnAskFor->TurnAd(true);
    btnAskFor->SetText(Utils::Localize("train_ask_adv"));
    btnAskFor->SetButtonEnabled(true);
    // As with the ticket advert, the reward is asked for only after the advert succeeds and while
    // the panel still exists.
    engine::Handle<OrderInfoPanel> self(this);
    OnButton(btnAskFor, [self] {
        if (AdvertisingController* adverts = Game::AdvertisingController()) {
            adverts->ShowAdPromise(UserAdType::AD_REWARD_TRAIN_ASK)
                .Then([self](const AdOptions& options) {
                    if (self) {
                        self->TryAskHelp(&options);
                    }
                })
                .Catch([](const std::exception_ptr&) {});
        }
    });
}

void OrderInfoPanel::OnButton(const engine::Handle<ButtonTextIconAd>& button, std::function<void()> action)
{
    // Each of the two buttons has its own slot, and any button other than the ticket one lands in
    // the ask slot. Disposing the slot first means that redrawing replaces the action: a tap
    // cannot both spend a ticket and start an advert.
    engine::Disposable& click = button == btnBuyTicket ? _ticketClick : _askClick;
    click.Dispose();
    click = button->onClick().Subscribe([action = std::move(action)](engine::Unit) { action(); });
}

void OrderInfoPanel::TryHide()
{
    // The remembered view is kept, so TrySend can hide the panel and still use it afterwards.
    GetGameObject().SetActive(false);
}

bool OrderInfoPanel::IsCurrentUser() const
{
    const UserTrainOrders* train = _current ? _current->Train() : nullptr;
    // A missing view, train or user gives false, which sends DrawButtons down the friend's branch.
    return train != nullptr && train->User != nullptr && train->User->IsCurrent();
}

void OrderInfoPanel::TrySend()
{
    if (!_current) {
        return;
    }
    // Hides at once without waiting for the result, and a failure does not bring the panel back.
    TryHide();
    _current->TryComplete(false, true).Catch([](const std::exception_ptr&) {});
}

void OrderInfoPanel::TrySendTicket()
{
    if (!_current || _current->Order == nullptr) {
        return;
    }
    // The view's position is read now and passed on by value, so the completion does not depend on
    // where the view is later. True with null options marks the ticket; TrySendAdv passes false
    // with the advert's options.
    const engine::Vector3 at = _current->GetTransform().Position();
    engine::Handle<OrderInfoPanel> self(this);
    // A refused ticket leaves the panel open.
    _current->Order->CompletePromise(at.x, at.y, at.z, true, nullptr).Done([self] {
        if (self) {
            self->TryHide();
        }
    });
}

void OrderInfoPanel::TrySendAdv(const AdOptions& options)
{
    if (!_current || _current->Order == nullptr) {
        return;
    }
    const engine::Vector3 at = _current->GetTransform().Position();
    engine::Handle<OrderInfoPanel> self(this);
    // Used for both outcomes: unlike with a ticket, the panel also hides when the completion is
    // refused.
    auto hide = [self] {
        if (self) {
            self->TryHide();
        }
    };
    _current->Order->CompletePromise(at.x, at.y, at.z, false, &options)
        .Then(hide, [hide](const std::exception_ptr&) { hide(); });
}

void OrderInfoPanel::TryAskHelp(const AdOptions* options)
{
    if (!_current || _current->Order == nullptr) {
        return;
    }
    engine::Handle<OrderInfoPanel> self(this);
    // Null options make a plain request and non-null ones come from a watched advert. The panel
    // hides only on success; after a failure it stays open.
    _current->Order->AskHelp(options).Then([self] {
        if (self) {
            self->TryHide();
        }
    }).Catch([](const std::exception_ptr&) {});
}
