/*
 * Drives the window that raises a storage to its next level, from picking the storage to buying
 * what is missing and upgrading. Of opens it and dispatches to an Init overload; these all end in
 * InitInner, which reads the next level's price and builds the button, the item rows and the two
 * side panels from it. _price and _totalPrice are the shared state: the button, the rows, the
 * offer check and the purchase depend on them, so they are set before anything else is drawn.
 * Changes in the player's item counts lead back to UpdateUpgradeBtnText, which recomputes the
 * total and rewires the button. The side panels are only prepared during Init and slide into place
 * once OnScaleComplete runs.
 */
#include "UI/Screens/Storage/StorageUpgradeWindow.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCountPrice.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Storage/StorageUpgradeHelpWindow.h"
#include "UI/Screens/Storage/StorageUpgradeWindowItem.h"
#include "UI/Screens/Storage/StorageWindow.h"
#include "UI/Screens/Storage/UpgradeRows.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/Offers/UserOfferStorageUpgrade.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Text nodes are optional: a null one is skipped, so callers pass handle contents without checking
// them.
void SetUpgradeText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

// Switches the component's whole game object, so children disappear with it; a null component is
// ignored.
void ShowUpgradeNode(engine::Component* component, bool shown)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

UserItems* UpgradeItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

} // namespace

StorageUpgradeWindow* StorageUpgradeWindow::Of(WindowsController& windows,
    const std::shared_ptr<UserMapObjectStorage>& storage, bool byNotEnough,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    return windows.ScreenChange<StorageUpgradeWindow>(
        false,
        [storage, byNotEnough](StorageUpgradeWindow& window) {
            // Callers hold only the base storage type, so the concrete class decides which Init
            // runs, and with it the type key and the upgrade ticket.
            if (auto shed = std::dynamic_pointer_cast<UserMapObjectShed>(storage)) {
                window.Init(shed, byNotEnough);
            } else if (auto silo = std::dynamic_pointer_cast<UserMapObjectSilo>(storage)) {
                window.Init(silo, byNotEnough);
            } else if (auto fish = std::dynamic_pointer_cast<UserMapObjectFishStorage>(storage)) {
                window.Init(fish, byNotEnough);
            }
        },
        false, addLogParams);
}

// The subscriptions and the tween go before the members they work on are destroyed; a count change
// arriving later would otherwise reach a dead window.
StorageUpgradeWindow::~StorageUpgradeWindow()
{
    _sub.Dispose();
    _upgradeClick.Dispose();
    _panelsTween.Kill();
}

void StorageUpgradeWindow::OnAwake() { BindLayout(); }

void StorageUpgradeWindow::Init(const std::shared_ptr<UserMapObjectShed>& shed, bool byNotEnough)
{
    InitStorage(shed, "shed", "ticket_shed", byNotEnough);
}

void StorageUpgradeWindow::Init(const std::shared_ptr<UserMapObjectFishStorage>& fishStorage, bool byNotEnough)
{
    InitStorage(fishStorage, "fishstorage", "ticket_fishstorage", byNotEnough);
}

void StorageUpgradeWindow::Init(const std::shared_ptr<UserMapObjectSilo>& silo, bool byNotEnough)
{
    InitStorage(silo, "silos", "ticket_silos", byNotEnough);
}

// The type key selects the goods counted and offered for sale, the wording of the title and the
// picture in the right panel. The ticket is compared with each offer's BuyItem to find the offer
// for this storage.
void StorageUpgradeWindow::InitStorage(
    std::shared_ptr<UserMapObjectStorage> storage, std::string type, std::string ticket, bool byNotEnough)
{
    _userMapObject = std::move(storage);
    _type = std::move(type);
    _storageUpgradeItem = std::move(ticket);
    InitInner(byNotEnough);
}

// The order matters here. _price has to be stored before the button, rows, subscription and help
// button use it, and both _totalPrice and _buyOffer must be set before NeedShowOffer is asked.
void StorageUpgradeWindow::InitInner(bool byNotEnough)
{
    _byNotEnough = byNotEnough;
    const int capacity = StorageWindow::PlayerCapacity(_userMapObject.get());
    const std::shared_ptr<EntityLevel> nextLevel = _userMapObject != nullptr ? _userMapObject->NextLevel() : nullptr;
    const int now = _userMapObject != nullptr && _userMapObject->Level != nullptr ? _userMapObject->Level->MaxSlots : 0;
    const int next = nextLevel != nullptr ? nextLevel->MaxSlots : 0;
    // With no next level, or one without build items, the price becomes an empty list, so no rows
    // are needed and no stale price survives from an earlier Init.
    _price = nextLevel != nullptr && nextLevel->BuildItems ? *nextLevel->BuildItems : std::vector<ItemCount>{};

    const UserItems* items = UpgradeItems();
    const int current = items != nullptr ? items->GetItemsByTypeCount(_type, true, 1) : 0;
    if (engine::Slider* bar = slider.Get()) {
        bar->SetMaxValue(static_cast<float>(capacity));
        bar->SetValue(static_cast<float>(current));
    }
    SetUpgradeText(sliderText.Get(), std::to_string(current) + "/" + std::to_string(capacity));
    UpdateUpgradeBtnText();
    SetTitle(byNotEnough);
    SetUpgradeText(description.Get(), Utils::Localize("upgrade_storage_desc", {std::to_string(now), std::to_string(next)}));
    InitItems();
    SetSubscription();
    if (BasicButton* help = helpButton.Get()) {
        // Clearing first keeps a repeated Init from opening the help window twice on one tap. The
        // handler owns a copy of the price, so it does not depend on the window's member.
        help->onClick().Clear();
        const std::vector<ItemCount> price = _price;
        help->onClick().Subscribe([price](const engine::Unit&) { StorageUpgradeHelpWindow::Of(price); });
    }
    // Reset before the search so that an offer from an earlier Init cannot linger. The first offer
    // whose ticket matches wins and later ones are ignored.
    _buyOffer = nullptr;
    if (const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr) {
        for (const auto& offer : offers->GetAllByType<UserOfferStorageUpgrade>()) {
            const std::shared_ptr<Item> ticket = offer->BuyItem;
            if (ticket != nullptr && ticket->ModelId == _storageUpgradeItem) {
                _buyOffer = offer;
                break;
            }
        }
    }
    // The answer is stored because NeedShowOffer can change while the window is open.
    // AnimatePanels uses this stored value and so moves the panel that was actually drawn here.
    _needShowOfferSaved = NeedShowOffer();
    _leftPanelAvailable = DrawLeftPanel();
    if (_needShowOfferSaved) {
        DrawRightPanel();
    } else {
        ShowUpgradeNode(_rightPanel.Get(), false);
    }
}

void StorageUpgradeWindow::SetTitle(bool byNotEnough)
{
    engine::Text* text = title.Get();
    if (text == nullptr) {
        return;
    }
    if (byNotEnough) {
        // The key is joined from three parts: for the type "silos" it is
        // "need_place_in_silos_title".
        text->SetText(Utils::Localize(NEED_PLACE_STRING + _type + "_title"));
        text->SetColor(_notEnoughTitleMaterial);
        return;
    }
    text->SetText(_userMapObject != nullptr && _userMapObject->Entity != nullptr ? _userMapObject->Entity->Name() : std::string());
}

// GetNeedItems reduces the price to what the player lacks, and only that part is converted to
// crystals. Without a loaded player the result is 0, which UpdateUpgradeBtnText treats as nothing
// to pay.
int StorageUpgradeWindow::GetTotalPrice(const std::vector<ItemCount>& price)
{
    const UserItems* items = UpgradeItems();
    return items != nullptr ? items->GetTotalMoney2(items->GetNeedItems(price, false), false) : 0;
}

bool StorageUpgradeWindow::NeedShowOffer() const
{
    // The null test comes first because the next two calls go through the pointer. The last
    // condition withholds the offer when no crystals are needed, and it relies on
    // UpdateUpgradeBtnText having run.
    return _buyOffer != nullptr && _buyOffer->IsAvailable() && _buyOffer->NeedShowIcon() && _totalPrice > 0;
}

std::optional<ServerLogsParams> StorageUpgradeWindow::LogParams() const
{
    std::optional<ServerLogsParams> params = AbstractWindow::LogParams();
    // Parameters are extended only if the base window supplies some. The offer is checked afresh
    // here, not taken from the value saved at Init.
    if (params && NeedShowOffer()) {
        params->AddOffer(_buyOffer.get());
    }
    return params;
}

// Runs at Init and again whenever a needed item's count changes, so old handlers must be removed
// first or one tap would start several upgrades. A total of 1 or more asks for a second tap
// because crystals are spent; a total below 1, which includes -1, wires a plain single tap.
void StorageUpgradeWindow::UpdateUpgradeBtnText()
{
    _totalPrice = GetTotalPrice(_price);
    ButtonTextIcon* button = upgradeButton.Get();
    if (button == nullptr) {
        return;
    }
    ShowUpgradeNode(button->Icon(), _totalPrice > 0);
    button->onClick().Clear();
    button->ResetDoubleClick();
    _upgradeClick.Dispose();
    if (_totalPrice < 1) {
        _upgradeClick = button->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { OnUpgradeBtnClick(); }));
        button->SetText(Utils::Localize("upgrade"));
        return;
    }
    const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    TextFormatting::CheckAsianStringPrice(*button, ItemCount(crystal != nullptr ? crystal->Id : 0, _totalPrice), "buy_for", true);
    button->SetOnDoubleClick(_alive.Wrap([this] { OnUpgradeBtnClick(); }), Utils::Localize("second_tap_to_continue"));
}

void StorageUpgradeWindow::InitItems() { _items = UpgradeRows::Create(itemsContainer, itemTemplate, _price, this, false); }

// Any needed item's count changing redraws the upgrade button.
void StorageUpgradeWindow::SetSubscription()
{
    // The price list decides which counts are followed, so this must run after _price is set. The
    // guard wraps the callback because it captures the window.
    UpgradeRows::FollowCounts(_price, _sub, _alive.Wrap([this] { UpdateUpgradeBtnText(); }));
}

void StorageUpgradeWindow::SetItemsSubscription(bool subscribed) { UpgradeRows::SetFollowing(_items, subscribed); }

void StorageUpgradeWindow::OnUpgradeBtnClick()
{
    // The affordability check covers the whole total before the first row buys anything, so a
    // purchase is not begun with too few crystals for all of it.
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(_totalPrice, true)) {
        Close();
        return;
    }
    // Nothing redraws while the missing items are bought one after another.
    _sub.Clear();
    SetItemsSubscription(false);
    // Rows are bought in display order, and a row whose need is already held counts as success.
    // The first failure stops the loop before UpgradeStorage: if the second of three rows fails,
    // the third is not tried and the level stays as it was. Following is restored before closing
    // on that path.
    for (StorageUpgradeWindowItem* row : _items) {
        if (!row->BuyItem()) {
            SetSubscription();
            SetItemsSubscription(true);
            Close();
            return;
        }
    }
    UpgradeStorage();
    Close();
}

// On the home farm the building on the map upgrades, with its look; elsewhere only the model.
void StorageUpgradeWindow::UpgradeStorage()
{
    if (_userMapObject == nullptr) {
        return;
    }
    MapBase* map = Game::Map();
    if (map != nullptr && map->IsFarm() && map->IsHome()) {
        if (MapObject* building = map->GetByUserMapObject(*_userMapObject)) {
            building->Upgrade();
        }
        return;
    }
    _userMapObject->Upgrade();
}

// Suggests half of the stock, between one piece and the settings' limit, at the midpoint of the
// allowed price range. As an example, take a limit of 10, coefficients 0.5 and 3, 25 pieces held
// and a sell value of 4: the count is min(10, 12) = 10, the base 40, the range 20 to 120 and the
// price 3.5 * 40 * 0.5 = 70.
StorageUpgradeWindow::SaleSuggestion StorageUpgradeWindow::SuggestSale(int held, int defaultSellMoney)
{
    const Settings* settings = Game::Settings();
    const int maxCount = settings != nullptr ? settings->MAX_SELL_COUNT : 1;
    const float minKoef = settings != nullptr ? settings->ITEM_MIN_PRICE_KOEF : 1.0f;
    const float maxKoef = settings != nullptr ? settings->ITEM_MAX_PRICE_KOEF : 1.0f;
    SaleSuggestion sale;
    // Integer division turns a single held piece into 0, so the lower bound of 1 keeps the sale
    // from being empty.
    sale.Count = std::max(1, std::min(maxCount, held / 2));
    const int base = sale.Count * defaultSellMoney;
    const int low = static_cast<int>(std::floor(minKoef * static_cast<float>(base)));
    const int high = static_cast<int>(std::floor(maxKoef * static_cast<float>(base)));
    const int middle = static_cast<int>(std::floor((minKoef + maxKoef) * static_cast<float>(base) * 0.5f));
    sale.Price = middle < low ? low : (middle > high ? high : middle);
    return sale;
}

// Prepares the market suggestion and returns whether the panel takes part in the animation. _sale
// and _emptySlot are cleared first, so after an early return Sale() is empty instead of describing
// an earlier state.
bool StorageUpgradeWindow::DrawLeftPanel()
{
    _sale.reset();
    _emptySlot = nullptr;
    engine::RectTransform* panel = _leftPanel.Get();
    ShowUpgradeNode(panel, false);
    const Settings* settings = Game::Settings();
    const UserItems* items = UpgradeItems();
    if (Game::User == nullptr || items == nullptr || settings == nullptr) {
        return false;
    }
    std::shared_ptr<Item> selling;
    int held = 0;
    for (const auto& item : items->GetAllAvailableItemsByType(_type, 1)) {
        const int count = item->UserItemCount().Count;
        // The strict comparison keeps the first item on a tie: with counts 8, 12 and 12 the second
        // is chosen. Items without a positive EntityId are passed over.
        if (count >= 1 && item->EntityId > 0 && count > held) {
            selling = item;
            held = count;
        }
    }
    if (Game::User->Market != nullptr) {
        for (const auto& slot : Game::User->Market->Slots) {
            if (slot != nullptr && slot->IsEmpty()) {
                _emptySlot = slot;
                break;
            }
        }
    }
    // Parks the panel at its starting position, from which AnimatePanels slides it. A panel 300
    // wide starts at 310 and ends at PANEL_SHOWN_X, 140.
    UpgradeRows::SetPanelX(panel, UpgradeRows::PanelWidth(panel) + PANEL_GAP);
    const int level = Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    // The suggestion needs all of these: the window opened for lack of room, a high enough level,
    // something to sell, the feature switched on and an empty market slot.
    if (!_byNotEnough || level < settings->LEVEL_NEED_MARKET || selling == nullptr || !settings->NEED_PLACE_RSSHOP
        || _emptySlot == nullptr) {
        return false;
    }
    SaleSuggestion sale = SuggestSale(held, selling->DefaultSellMoney);
    sale.Goods = selling;
    _sale = sale;
    // Logged only after every condition has passed, so the entry stands for a suggestion that is
    // really shown.
    ServerLogs::SendLog("need_place_rsshop",
        ServerLogs::Params{{"it", selling->Id}, {"cnt", sale.Count}, {"money1", sale.Price}});
    ShowUpgradeNode(panel, true);
    SetUpgradeText(_leftTitle.Get(), Utils::Localize("market_title"));
    SetUpgradeText(_leftDesc.Get(), Utils::Localize("sell_offer_desc", {std::to_string(sale.Count), std::to_string(sale.Price)}));
    if (engine::Image* image = _itemImage.Get()) {
        IconPlacer::LoadItemImage(image, *selling).Done();
    }
    if (ButtonText* button = _placeToShopButton.Get()) {
        button->SetText(Utils::Localize("market_btn_send"));
        button->onClick().Clear();
        // The handler holds the slot weakly and the sale by value. The goods, count and price sold
        // are therefore the ones displayed, and if the slot is gone by then the tap just closes
        // the window.
        std::weak_ptr<UserMarketSlot> slot = _emptySlot;
        button->onClick().Subscribe(_alive.Wrap([this, slot, sale](const engine::Unit&) {
            if (std::shared_ptr<UserMarketSlot> empty = slot.lock()) {
                // Read at the moment of the tap, since the free advert may have been used up or
                // become available since the panel was drawn.
                const bool promote = Game::User != nullptr && Game::User->Market != nullptr && Game::User->Market->IsTTFreeAdAvailable();
                empty->SellItems(ItemCountPrice(sale.Goods, sale.Count, sale.Price), promote, true).Done();
            }
            Close();
        }));
    }
    return true;
}

void StorageUpgradeWindow::DrawRightPanel()
{
    if (_buyOffer == nullptr) {
        return;
    }
    SetUpgradeText(_rightTitle.Get(), _buyOffer->Title());
    SetUpgradeText(_rightDesc.Get(), _buyOffer->GetRightPanelDesc());
    // The three icon nodes serve as picture sources for the one visible image. An unknown type
    // gives null, which clears the sprite below.
    engine::Image* picture = _type == "shed" ? _shedIcon.Get() : _type == "silos" ? _siloIcon.Get() : _type == "fishstorage" ? _fishIcon.Get() : nullptr;
    if (engine::Image* image = _storageImage.Get()) {
        image->SetSprite(picture != nullptr ? picture->GetSprite() : std::nullopt);
        // Without its art the storage's stand-in keeps its own colour.
        if (picture != nullptr) {
            image->SetColor(picture->GetColor());
        }
        image->SetPreserveAspect(true);
    }
    if (_bonusContainer != nullptr) {
        _bonusContainer->SetActive(_buyOffer->HasBonus());
    }
    if (_buyOffer->HasBonus()) {
        SetUpgradeText(_bonusText.Get(), _buyOffer->GetBonusString());
    }
    const std::shared_ptr<const UserBankItem> bankItem = _buyOffer->BankItem;
    std::weak_ptr<UserOfferStorageUpgrade> offer = _buyOffer;
    // The handler shares ownership of the bank item, so the raw pointer passed to BuyBankItem is
    // valid during the call. The offer is held weakly, and a tap after it is gone does nothing.
    UserBank::MakeBuyButton(_rightBuyButton.Get(), bankItem.get(), _alive.Wrap([this, offer, bankItem] {
        if (std::shared_ptr<UserOfferStorageUpgrade> shown = offer.lock()) {
            shown->BuyBankItem(bankItem.get(), _alive.Wrap([this] { Close(); }), nullptr);
        }
    }));
    engine::RectTransform* panel = _rightPanel.Get();
    // The panel is filled but kept hidden until AnimatePanels shows it. It waits on the negative
    // side, the mirror image of the left panel: 300 wide, it starts at -310 and slides to -140.
    ShowUpgradeNode(panel, false);
    UpgradeRows::SetPanelX(panel, -(UpgradeRows::PanelWidth(panel) + PANEL_GAP));
}

// The slide starts only after the window's own scaling is done, and after the base class has
// handled that event.
void StorageUpgradeWindow::OnScaleComplete()
{
    AbstractWindow::OnScaleComplete();
    AnimatePanels();
}

// The side panels slide out from behind the main one, which moves aside to make room for a single one.
void StorageUpgradeWindow::AnimatePanels()
{
    if (!_needShowOfferSaved && !_leftPanelAvailable) {
        return;
    }
    // An earlier sequence is stopped first, otherwise two of them would move the same panels. The
    // tweens are joined, so they all run together over the same duration.
    _panelsTween.Kill();
    _panelsTween = engine::Sequence::Create();
    if (_needShowOfferSaved) {
        ShowUpgradeNode(_rightPanel.Get(), true);
        _panelsTween.Join(UpgradeRows::PanelXTween(_rightPanel.Get(), -PANEL_SHOWN_X, PANEL_TWEEN_DURATION));
    }
    if (_leftPanelAvailable) {
        _panelsTween.Join(UpgradeRows::PanelXTween(_leftPanel.Get(), PANEL_SHOWN_X, PANEL_TWEEN_DURATION));
    }
    // With both panels out the main one stays put. With one it shifts by half that panel's width
    // less 70: for a width of 300 that is 150 - 70 = 80, positive for the left panel and negative
    // for the right.
    if (_leftPanelAvailable && !_needShowOfferSaved) {
        _panelsTween.Join(UpgradeRows::PanelXTween(_mainPanel.Get(), UpgradeRows::PanelWidth(_leftPanel.Get()) * 0.5f - 70, PANEL_TWEEN_DURATION));
    } else if (_needShowOfferSaved && !_leftPanelAvailable) {
        _panelsTween.Join(
            UpgradeRows::PanelXTween(_mainPanel.Get(), -(UpgradeRows::PanelWidth(_rightPanel.Get()) * 0.5f - 70), PANEL_TWEEN_DURATION));
    }
    // Ties the sequence to the game object's life, so it does not go on moving panels that no
    // longer exist.
    _panelsTween.SetLink(GetGameObject().LifeToken());
}
