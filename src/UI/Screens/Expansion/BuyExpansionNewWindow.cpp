/*
 * Runs one purchase window for two goods, a land expansion or a fish slot, depending on which Init
 * method fills it. Both set a price, draw a row per price item and follow the player's counts, so
 * that a change of stock recomputes the shortfall, the crystal total and what the buy button does.
 * A click passes through PayMissing, where the rows buy what is lacking, and then to the purchase
 * itself, which closes the window on success. On the expansion path an offer panel and a native
 * advert can slide in once the window has finished scaling.
 */
#include "UI/Screens/Expansion/BuyExpansionNewWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Expansions/Expansions.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/Storage/StorageUpgradeHelpWindow.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/Screens/Storage/StorageUpgradeWindowItem.h"
#include "UI/Screens/Storage/UpgradeRows.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/GameChecks.h"
#include "User/Map/UserMaps.h"
#include "User/Offers/UserOfferFreeExpansion.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The colour of the offer's picture while it has no art.
constexpr const char* OFFER_KIND = "build_offer";

constexpr int EXPANSION_TICKET_AREA = 1;
constexpr float EXPANSION_ROW_SPACING = 20;

UserItems* ExpansionBuyerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

void ShowExpansionNode(engine::Component* component, bool shown)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

engine::RectTransform* ExpansionPanelRect(engine::Component* component)
{
    return component != nullptr ? &engine::RectTransform::Ensure(component->GetGameObject()) : nullptr;
}

void AttachExpansionRow(engine::GameObject& root) { root.AddComponent<StorageUpgradeWindowItem>(); }

// Can give null, so both callers test the result before using it.
AdmobAdvertising* NativeAdverts()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr ? adverts->GetAdMob() : nullptr;
}

} // namespace

BuyExpansionNewWindow* BuyExpansionNewWindow::Of(WindowsController& windows, MapHomeExpansion& expansion)
{
    // The fill callback holds a handle rather than a reference, so an expansion destroyed before
    // it runs leaves the window unfilled instead of dangling.
    engine::Handle<MapHomeExpansion> target(&expansion);
    return windows.ScreenChange<BuyExpansionNewWindow>(
        false,
        [target](BuyExpansionNewWindow& window) {
            if (MapHomeExpansion* shown = target.Get()) {
                window.Init(*shown);
            }
        },
        true);
}

BuyExpansionNewWindow* BuyExpansionNewWindow::OfFishSlot(
    WindowsController& windows, const std::vector<ItemCount>& priceItems, std::function<bool()> onBuy)
{
    // The price list and the callback are captured by copy, so the caller's own need not outlive
    // this call.
    return windows.ScreenChange<BuyExpansionNewWindow>(
        false, [priceItems, onBuy](BuyExpansionNewWindow& window) { window.InitFishSlot(priceItems, onBuy); }, true);
}

BuyExpansionNewWindow::~BuyExpansionNewWindow()
{
    // The subscriptions and the tween act on this window, so they are stopped before its members
    // go.
    _sub.Dispose();
    _buyClick.Dispose();
    _helpClick.Dispose();
    _panelsTween.Kill();
}

void BuyExpansionNewWindow::OnAwake() { BindLayout(); }

void BuyExpansionNewWindow::BindLayout()
{
    const engine::GameObject& root = GetGameObject();
    _title = TrainLayout::Text(root, "_title");
    _desc = TrainLayout::Text(root, "_desc");
    _btnBuy = TrainLayout::TextIconButton(root, "_btnBuy");
    _itemsContainer = TrainLayout::Node(root, "_itemsContainer");
    if (_itemsContainer != nullptr) {
        // The layout group is added before there are any rows, so InitItems only has to create
        // them inside the container.
        engine::HorizontalLayoutGroup::AddCentredRow(*_itemsContainer, EXPANSION_ROW_SPACING);
    }
    _itemPrefab = WindowTemplates::Load("Windows/StorageUpgradeWindowItem", AttachExpansionRow);
    if (engine::GameObject* panel = TrainLayout::Node(root, "_mainPanel")) {
        _mainPanel = &engine::RectTransform::Ensure(*panel);
    }
    _helpButton = TrainLayout::PlainButton(root, "_helpButton");
    if (engine::GameObject* panel = TrainLayout::Node(root, "_rightPanel")) {
        _rightPanel = &engine::RectTransform::Ensure(*panel);
    }
    _rightTitle = TrainLayout::Text(root, "_rightTitle");
    _rightDesc = TrainLayout::Text(root, "_rightDesc");
    _bonusContainer = TrainLayout::Node(root, "_bonusContainer");
    _bonusText = TrainLayout::Text(root, "_bonusText");
    _storageImage = TrainLayout::Image(root, "_storageImage");
    _rightBuyButton = TrainLayout::TextIconButton(root, "_rightBuyButton");
    if (engine::GameObject* advert = TrainLayout::Node(root, "_nativeAd")) {
        _nativeAd = &NativeAdView::Of(*advert);
    }
    if (BasicButton* close = TrainLayout::PlainButton(root, "closeButton")) {
        close->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { Close(); }));
    }
}

void BuyExpansionNewWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("prohibited");
    }
}

void BuyExpansionNewWindow::Init(MapHomeExpansion& expansion)
{
    Expansion = &expansion;
    OfferViews::SetText(_title.Get(), Utils::Localize("buy_expansion_title"));
    OfferViews::SetText(_desc.Get(), Utils::Localize("buy_expansion_desc"));
    // Price and ticket count must be known first: UpdateBuyBtnText derives _totalPrice from the
    // price, and NeedShowOffer further down reads both _totalPrice and the ticket count.
    NextPrice next = PriceOfNextExpansion();
    _userTicketCount = next.TicketCount;
    _price = std::move(next.Price);
    // Help is offered when no ticket is held and at least one price entry is something other than
    // money. A price of coins alone hides the button; coins plus a tool show it.
    ShowHelpButton(_userTicketCount < 1 && std::any_of(_price.begin(), _price.end(), [](const ItemCount& need) {
        const std::shared_ptr<Item> item = need.GetItem();
        return item != nullptr && !item->IsMoney();
    }));
    // The same action goes to the button now and to the count subscription, which hands it back to
    // UpdateBuyBtnText on a change of stock.
    const auto onClick = _alive.Wrap([this] { OnExpansionBuy(); });
    UpdateBuyBtnText(onClick);
    InitItems(true);
    SetSubscription(onClick);
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    _buyOffer = offers != nullptr ? offers->GetByType<UserOfferFreeExpansion>() : nullptr;
    if (NeedShowOffer()) {
        DrawRightPanel();
    } else {
        ShowExpansionNode(_rightPanel.Get(), false);
    }
    UpdateNativeAd();
}

BuyExpansionNewWindow::NextPrice BuyExpansionNewWindow::PriceOfNextExpansion()
{
    // The next expansion is numbered one above the player's count: 4 available means number 5 is
    // priced. Without user data the number is 1.
    const int number = Game::User != nullptr && Game::User->Maps != nullptr ? Game::User->Maps->ExpansionsAvailable() + 1 : 1;
    const ::Expansions* catalogue = Game::Static != nullptr ? Game::Static->Expansions.get() : nullptr;
    const std::shared_ptr<Item> ticket = catalogue != nullptr ? catalogue->GetTicketByCount(number) : nullptr;
    const UserItems* items = ExpansionBuyerItems();
    NextPrice next;
    next.TicketCount = ticket != nullptr && items != nullptr ? items->GetCount(ticket->Id, false, EXPANSION_TICKET_AREA) : 0;
    // A held ticket replaces the whole catalogue price: with 3 tickets the price is still one
    // ticket, and TicketCount is 3. With none, the catalogue is asked, and a number it has no
    // price for gives an empty list.
    if (next.TicketCount > 0) {
        next.Price = {ItemCount(ticket, 1)};
    } else if (catalogue != nullptr) {
        next.Price = catalogue->GetPriceByCount(number).value_or(std::vector<ItemCount>{});
    }
    return next;
}

void BuyExpansionNewWindow::InitFishSlot(const std::vector<ItemCount>& priceItems, std::function<bool()> onBuy)
{
    OfferViews::SetText(_title.Get(), Utils::Localize("buy_fish_slot_title"));
    OfferViews::SetText(_desc.Get(), Utils::Localize("buy_fish_slot_desc"));
    _price = priceItems;
    _onFishSlotBuy = std::move(onBuy);
    const auto onClick = _alive.Wrap([this] { OnFishSlotBuy(); });
    UpdateBuyBtnText(onClick);
    InitItems(false);
    SetSubscription(onClick);
    ShowHelpButton(true);
    // The layout is shared with expansions, so their side panels are hidden here. This path does
    // not set _buyOffer, and with _nativeAdShown false as well, AnimatePanels returns without
    // moving anything.
    ShowExpansionNode(_rightPanel.Get(), false);
    ShowExpansionNode(_nativeAd.Get(), false);
    _nativeAdShown = false;
}

bool BuyExpansionNewWindow::NeedShowOffer() const
{
    // A held ticket, or nothing left to pay in crystals, rules the offer out. The answer can
    // change while the window is open, because _totalPrice follows the player's stock.
    return _buyOffer != nullptr && _buyOffer->IsAvailable() && _userTicketCount < 1 && _totalPrice > 0;
}

std::optional<ServerLogsParams> BuyExpansionNewWindow::LogParams() const
{
    std::optional<ServerLogsParams> params = AbstractWindow::LogParams();
    // The offer is logged under the same condition that shows it, and only if the base class
    // supplied parameters to add it to.
    if (params && NeedShowOffer()) {
        params->AddOffer(_buyOffer.get());
    }
    return params;
}

void BuyExpansionNewWindow::Close()
{
    AbstractWindow::Close();
    // The next banner is requested on closing for both kinds of purchase, whether or not an advert
    // was shown this time.
    if (AdmobAdvertising* admob = NativeAdverts()) {
        admob->LoadNativeBanner();
    }
}

void BuyExpansionNewWindow::ShowHelpButton(bool shown)
{
    BasicButton* help = _helpButton.Get();
    ShowExpansionNode(help, shown);
    // The earlier click is dropped first, so repeated calls do not open the help twice. The new
    // handler reads _price when clicked, not when subscribed.
    _helpClick.Dispose();
    if (help != nullptr && shown) {
        _helpClick = help->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { StorageUpgradeHelpWindow::Of(_price); }));
    }
}

void BuyExpansionNewWindow::UpdateBuyBtnText(std::function<void()> onClick)
{
    const UserItems* items = ExpansionBuyerItems();
    const std::vector<ItemCount> missing = items != nullptr ? items->GetNeedItems(_price, false) : std::vector<ItemCount>{};
    // The coin bank is chosen only if coins are the single thing missing. Lacking coins alone sets
    // the flag; lacking coins and a tool leaves it false, and the crystal total decides instead.
    const std::shared_ptr<Item> first = missing.size() == 1 ? missing.front().GetItem() : nullptr;
    _needGoToBankMoney = first != nullptr && first->IsMoney1();
    _totalPrice = items != nullptr ? items->GetTotalMoney2(missing, false) : 0;
    ButtonTextIcon* button = _btnBuy.Get();
    if (button == nullptr) {
        return;
    }
    ShowExpansionNode(button->Icon(), _totalPrice > 0);
    // A change of stock can turn a double-tap button into a single-tap one or back, so both kinds
    // of handler are removed before either is set.
    button->onClick().Clear();
    button->ResetDoubleClick();
    _buyClick.Dispose();
    // Three cases: coins alone missing gives a bank button, a positive crystal total gives a
    // priced button that needs a second tap, and anything else a plain buy button. The middle case
    // returns early so that no single-click handler is added beside the double tap. The bank
    // button shares the ordinary action, since PayMissing does the redirect.
    if (_needGoToBankMoney) {
        ShowExpansionNode(button->Icon(), false);
        button->SetText(Utils::Localize("toBank"));
    } else if (_totalPrice > 0) {
        const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
        TextFormatting::CheckAsianStringPrice(*button, ItemCount(crystal != nullptr ? crystal->Id : 0, _totalPrice), "buy_for", true);
        button->SetOnDoubleClick(std::move(onClick), Utils::Localize("second_tap_to_continue"));
        return;
    } else {
        button->SetText(Utils::Localize("buy"));
    }
    _buyClick = button->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) { onClick(); });
}

void BuyExpansionNewWindow::InitItems(bool needSearch)
{
    _items = UpgradeRows::Create(_itemsContainer, _itemPrefab, _price, this, needSearch);
}

void BuyExpansionNewWindow::SetSubscription(std::function<void()> onClick)
{
    // Each call back recomputes the totals and rebinds the button with the same purchase action.
    UpgradeRows::FollowCounts(_price, _sub, _alive.Wrap([this, onClick] { UpdateBuyBtnText(onClick); }));
}

void BuyExpansionNewWindow::SetItemsSubscription(bool subscribed) { UpgradeRows::SetFollowing(_items, subscribed); }

bool BuyExpansionNewWindow::PayMissing(const std::function<void()>& onClick)
{
    // The flag and _totalPrice come from the last UpdateBuyBtnText, so that must have run for the
    // current price before a click gets here.
    if (_needGoToBankMoney) {
        BankScreen::Of(BankScreen::BankType::Money);
        return false;
    }
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(_totalPrice, true)) {
        return false;
    }
    // Nothing redraws while the missing items are bought one after another.
    _sub.Clear();
    // The rows have subscriptions of their own, separate from _sub, so both have to stop.
    SetItemsSubscription(false);
    for (StorageUpgradeWindowItem* row : _items) {
        // If the third row fails, nothing here takes back what the first two bought. Following
        // resumes with the same action, so the window can track the shortfall that remains. When
        // every row succeeds, following stays off for the purchase the caller makes next.
        if (!row->BuyItem()) {
            SetSubscription(onClick);
            SetItemsSubscription(true);
            return false;
        }
    }
    return true;
}

void BuyExpansionNewWindow::OnExpansionBuy()
{
    const bool forTicket = _userTicketCount > 0;
    // With a ticket the price is already held, so the payment step is skipped. Otherwise a false
    // result means the player was sent elsewhere or a row failed, and the expansion is not bought.
    if (!forTicket && !PayMissing(_alive.Wrap([this] { OnExpansionBuy(); }))) {
        return;
    }
    // On the other branch PayMissing has already stopped the following; the ticket path does it
    // here, before Buy runs.
    if (forTicket) {
        _sub.Clear();
        SetItemsSubscription(false);
    }
    MapHomeExpansion* expansion = Expansion.Get();
    // If the expansion is gone or Buy returns false, the window stays open.
    if (expansion != nullptr && expansion->Buy(forTicket)) {
        Close();
    }
}

void BuyExpansionNewWindow::OnFishSlotBuy()
{
    if (!PayMissing(_alive.Wrap([this] { OnFishSlotBuy(); }))) {
        return;
    }
    // The caller's callback does the actual purchase, and its result decides whether the window
    // closes.
    if (_onFishSlotBuy && _onFishSlotBuy()) {
        Close();
    }
}

void BuyExpansionNewWindow::DrawRightPanel()
{
    // _buyOffer is used without a test because Init calls this only after NeedShowOffer, which
    // requires it to be set.
    OfferViews::SetText(_rightTitle.Get(), _buyOffer->Title());
    OfferViews::SetText(_rightDesc.Get(), _buyOffer->GetRightPanelDesc());
    if (engine::Image* image = _storageImage.Get()) {
        IconPlacer::LoadOrStandIn(image, OFFER_ICON_PATH, IconStandIn::SpriteOf(OFFER_KIND, _buyOffer->Title(), OFFER_ICON_PATH))
            .Done();
    }
    if (_bonusContainer != nullptr) {
        _bonusContainer->SetActive(_buyOffer->HasBonus());
    }
    if (_buyOffer->HasBonus()) {
        OfferViews::SetText(_bonusText.Get(), _buyOffer->GetBonusString());
    }
    const std::shared_ptr<const UserBankItem> bankItem = _buyOffer->BankItem;
    // The button holds the offer weakly, so a tap after the offer is gone does nothing. The bank
    // item is captured as a shared pointer, which keeps it alive for the raw pointer passed on in
    // the handler.
    std::weak_ptr<UserOfferFreeExpansion> offer = _buyOffer;
    UserBank::MakeBuyButton(_rightBuyButton.Get(), bankItem.get(), _alive.Wrap([this, offer, bankItem] {
        if (std::shared_ptr<UserOfferFreeExpansion> shown = offer.lock()) {
            // The closing callback has a wrap of its own because it may be called well after the
            // tap, when the window no longer exists.
            shown->BuyBankItem(bankItem.get(), Expansion.Get(), _alive.Wrap([this] { Close(); }), nullptr);
        }
    }));
    engine::RectTransform* panel = _rightPanel.Get();
    // The panel stays hidden until AnimatePanels shows it, and waits at minus its width and the
    // gap: a width of 400 puts it at x = -410.
    ShowExpansionNode(panel, false);
    UpgradeRows::SetPanelX(panel, -(UpgradeRows::PanelWidth(panel) + PANEL_GAP));
}

void BuyExpansionNewWindow::UpdateNativeAd()
{
    const UserAds* ads = Game::User != nullptr ? Game::User->Ads.get() : nullptr;
    const auto point = ads != nullptr ? ads->GetUserAdPoint(UserAdType::AD_NATIVE_BANNER_BUY_EXPANSION) : nullptr;
    // Kept as a member because AnimatePanels needs the answer later, after the scaling.
    _nativeAdShown = point != nullptr && point->IsAvailableNativeBanner();
    AdmobAdvertising* admob = NativeAdverts();
    if (_nativeAdShown && admob != nullptr) {
        admob->OnNativeAdShow(UserAdType::AD_NATIVE_BANNER_BUY_EXPANSION);
    }
    NativeAdView* view = _nativeAd.Get();
    ShowExpansionNode(view, _nativeAdShown);
    if (_nativeAdShown && view != nullptr) {
        view->Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
    }
    // Sets the starting position; the slide later takes the advert from -440 to -823.
    UpgradeRows::SetPanelX(ExpansionPanelRect(view), NATIVE_AD_X);
}

void BuyExpansionNewWindow::OnScaleComplete()
{
    AbstractWindow::OnScaleComplete();
    // Starting the slide here keeps it from overlapping the window's own scaling.
    AnimatePanels();
}

// The side panels slide out from behind the main one, which moves aside to make room for a single one.
void BuyExpansionNewWindow::AnimatePanels()
{
    // Asked again rather than remembered from Init, so an offer that has since lapsed does not
    // slide in.
    const bool offer = NeedShowOffer();
    if (!offer && !_nativeAdShown) {
        return;
    }
    // A sequence still running would compete with the new one for the same positions.
    _panelsTween.Kill();
    _panelsTween = engine::Sequence::Create();
    if (offer) {
        ShowExpansionNode(_rightPanel.Get(), true);
        _panelsTween.Join(UpgradeRows::PanelXTween(_rightPanel.Get(), OFFER_PANEL_SHOWN_X, PANEL_TWEEN_DURATION));
    }
    engine::RectTransform* advert = ExpansionPanelRect(_nativeAd.Get());
    if (_nativeAdShown) {
        _panelsTween.Join(UpgradeRows::PanelXTween(advert, NATIVE_AD_SHOWN_X, PANEL_TWEEN_DURATION));
    }
    // With a single side panel the main one shifts by half that panel's width less 70. For a width
    // of 400 this is x = -130 beside the offer and x = 130 beside the advert. With both shown,
    // neither branch runs and the main panel keeps its place.
    if (offer && !_nativeAdShown) {
        _panelsTween.Join(
            UpgradeRows::PanelXTween(_mainPanel.Get(), -(UpgradeRows::PanelWidth(_rightPanel.Get()) * 0.5f - 70), PANEL_TWEEN_DURATION));
    } else if (_nativeAdShown && !offer) {
        _panelsTween.Join(UpgradeRows::PanelXTween(_mainPanel.Get(), UpgradeRows::PanelWidth(advert) * 0.5f - 70, PANEL_TWEEN_DURATION));
    }
    // Ties the sequence to the window object's life, as its tweens move that window's panels.
    _panelsTween.SetLink(GetGameObject().LifeToken());
}
