/*
 * Fills one row of a super offer window from the position data it is handed. On binds the row's
 * nodes, then Init resets what the previous variant left behind, shows the reward and puts the
 * button into its sold-out or payment state. The paying states all lead to Buy, which passes the
 * position to the window. After a purchase the window calls Init on the row again, so the row
 * keeps no purchase result of its own.
 */
#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyItem.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BuyButton.h"
#include "UI/HUD/Money1Display.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferPurchaseSteps.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperItemAbstractWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferBuyTimePositions.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

// Reads the colour back first so that the image keeps its tint and just the alpha changes.
void SetSuperRowAlpha(const engine::Handle<engine::Image>& image, float alpha)
{
    if (engine::Image* target = image.Get()) {
        engine::Color color = target->GetColor();
        color.a = alpha;
        target->SetColor(color);
    }
}

} // namespace

// A second call for the same node returns the component already there and skips Bind, which would
// otherwise add another BuyButton to the button node.
BuySuperEnergyItem* BuySuperEnergyItem::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* row = node->GetComponent<BuySuperEnergyItem>()) {
        return row;
    }
    auto& row = node->AddComponent<BuySuperEnergyItem>();
    row.Bind(*node);
    return &row;
}

// An item whose catalogue entry is missing counts as not money and gets plain digits.
std::string BuySuperEnergyItem::CountText(const ItemCount& item)
{
    const auto catalogue = item.GetItem();
    return catalogue != nullptr && catalogue->IsMoney() ? Money1Display::FormatValue(item.Count) : std::to_string(item.Count);
}

// The button's own text and icon are looked up below the button node, not below the row. Without a
// "buyButton" node _buyButton stays empty, and Init then stops before the sold-out and payment
// states.
void BuySuperEnergyItem::Bind(engine::GameObject& node)
{
    _background = WindowLayout::ImageAt(node, "background");
    _blueBG = WindowLayout::Node(node, "blueBG");
    _bonusContainer = WindowLayout::Node(node, "bonusContainer");
    _bonusText = WindowLayout::TextAt(node, "bonusText");
    _itemIcon = WindowLayout::ImageAt(node, "itemIcon");
    _itemCount = WindowLayout::TextAt(node, "itemCount");
    _informer = WindowLayout::Node(node, "informer");
    if (engine::GameObject* button = WindowLayout::Node(node, "buyButton")) {
        auto& buy = button->AddComponent<BuyButton>();
        buy.text = WindowLayout::TextAt(*button, "text");
        buy.itemIcon = WindowLayout::ImageAt(*button, "icon");
        _buyButton = &buy;
    }
}

void BuySuperEnergyItem::OnDestroy() { RemoveAdsListener(); }

void BuySuperEnergyItem::RemoveAdsListener()
{
    // OnDestroy comes through here too, when the event controller may already be gone.
    if (EventController::Instance() != nullptr) {
        // The delegate is built anew from this object and OnAdsUpdate; it has to name the same
        // pair as the one added in ShowPayment for the removal to match.
        EventController::RemoveListener(
            EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(this, &BuySuperEnergyItem::OnAdsUpdate));
    }
}

void BuySuperEnergyItem::Init(BuySuperItemAbstractWindow* wnd, std::shared_ptr<OfferBuyTimePositionData> it)
{
    _positionData = std::move(it);
    _wnd = wnd;
    // A row is initialised many times. Dropping the listener first stops a former advert row from
    // reacting to advert events once it shows something else, and stops ShowPayment from
    // registering twice.
    RemoveAdsListener();
    ShowHighlight(false);
    SetSuperRowAlpha(_background, 1.0f);
    BuyButton* button = _buyButton.Get();
    if (button != nullptr) {
        // ShowEmpty and ShowSoldOut leave the button locked, so a reused row has to be unlocked
        // before its new state is chosen.
        button->SetLock(false);
    }
    if (_positionData == nullptr) {
        ShowEmpty();
        return;
    }
    const OfferBuyTimePositionData& position = *_positionData;
    ShowReward(position);
    const bool soldOut = UserOfferBuyTimePositions::IsSoldOut(position);
    WindowLayout::SetActive(_bonusContainer.Get(), position.HasBonus() && !soldOut);
    if (position.HasBonus() && !soldOut) {
        WindowLayout::SetText(_bonusText, position.GetBonusString());
    }
    // ShowSoldOut and ShowPayment dereference the button without a check of their own; this return
    // is what allows that.
    if (button == nullptr) {
        return;
    }
    if (soldOut) {
        ShowSoldOut();
    } else {
        ShowPayment(position);
    }
}

// The position's own Icon name wins over the item's picture, and the icon object is hidden when
// there is neither. For example, a position with an Icon but no item still shows its picture, with
// an empty count. The empty handlers let a failed load pass without touching the rest of the row.
void BuySuperEnergyItem::ShowReward(const OfferBuyTimePositionData& it)
{
    const auto reward = it.GetItem();
    const auto item = reward ? reward->GetItem() : nullptr;
    if (engine::Image* icon = _itemIcon.Get()) {
        icon->GetGameObject().SetActive(item != nullptr || !it.Icon.empty());
        if (!it.Icon.empty()) {
            IconPlacer::LoadFromAssets(icon, IconBankPath + it.Icon, true, true).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        } else if (item != nullptr) {
            IconPlacer::LoadItemImage(icon, *item).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        }
    }
    WindowLayout::SetText(_itemCount, reward ? CountText(*reward) : std::string());
}

// A position the offer's data lacks: nothing to show, nothing to buy.
void BuySuperEnergyItem::ShowEmpty()
{
    WindowLayout::SetActive(_bonusContainer.Get(), false);
    if (engine::Image* icon = _itemIcon.Get()) {
        icon->GetGameObject().SetActive(false);
    }
    WindowLayout::SetText(_itemCount, "");
    if (BuyButton* button = _buyButton.Get()) {
        button->RemoveAllClickListeners();
        button->ResetDoubleClick();
        button->PrepareAsFreeButton();
        WindowLayout::SetText(button->text, "");
        button->SetLock(true);
    }
}

// The background is faded to alpha 0 instead of being deactivated, so its object and its children
// stay active while blueBG shows.
void BuySuperEnergyItem::ShowHighlight(bool shown)
{
    WindowLayout::SetActive(_informer.Get(), shown);
    WindowLayout::SetActive(_blueBG.Get(), shown);
    SetSuperRowAlpha(_background, shown ? 0.0f : 1.0f);
}

void BuySuperEnergyItem::ShowSoldOut()
{
    BuyButton& button = *_buyButton;
    button.PrepareAsFreeButton();
    button.ResetDoubleClick();
    WindowLayout::SetText(button.text, Utils::Localize("sold_label"));
    button.SetLock(true, true);
    // The click action outlives this call, so it holds a handle and does nothing once the button
    // has been destroyed.
    engine::Handle<BuyButton> held(&button);
    OnClick([held] {
        if (BuyButton* target = held.Get()) {
            Utils::ShowFloatingText(target->GetTransform(), Utils::Localize("already_bought"));
        }
    });
}

// The order of the checks decides how a position with several payment fields is sold: store price
// first, then advert, then item price, and free when none is set. BuyPos in the window tests store
// and advert in the same order; the two must agree, or the button would promise one payment and
// the tap start another.
void BuySuperEnergyItem::ShowPayment(const OfferBuyTimePositionData& it)
{
    BuyButton& button = *_buyButton;
    if (it.HasRealPos()) {
        button.PrepareAsIconTextButton();
        const auto bankItem = UserOfferBuyTimePositions::BankItemOf(it);
        UserBank::MakeBuyButton(&button, button.Text(), button.ItemIcon(), bankItem.get(), [this] { Buy(); });
        return;
    }
    // A price button is armed for a double tap, so that state is cleared before the row takes its
    // advert, price or free form.
    button.ResetDoubleClick();
    if (it.HasAd()) {
        button.PrepareAsAdvertButton();
        OnClick([this] { Buy(); });
        ShowHighlight(true);
        EventController::AddListener(
            EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(this, &BuySuperEnergyItem::OnAdsUpdate));
        // The event reports later changes; this direct call sets the button's state for the moment
        // the row appears.
        AdvertUpdate();
    } else if (it.Price) {
        button.PrepareAsIconTextButton();
        if (const auto priceItem = it.Price->GetItem(); priceItem != nullptr && button.ItemIcon() != nullptr) {
            IconPlacer::LoadItemImage(button.ItemIcon(), *priceItem).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        }
        WindowLayout::SetText(button.text, std::to_string(it.Price->Count));
        button.RemoveAllClickListeners();
        // Spending items takes two taps, the first one showing the hint. The plain click listeners
        // are removed beforehand so that an action from an earlier state cannot fire on the first
        // tap.
        button.SetOnDoubleClick([this] { Buy(); }, Utils::Localize("second_tap_to_continue"));
    } else {
        button.PrepareAsFreeButton();
        OnClick([this] { Buy(); });
        ShowHighlight(true);
    }
}

// Replaces the click action instead of adding one: without the removal, a row initialised three
// times would run three actions on one tap.
void BuySuperEnergyItem::OnClick(std::function<void()> action)
{
    BuyButton& button = *_buyButton;
    button.RemoveAllClickListeners();
    button.onClick().Subscribe([action = std::move(action)](engine::Unit) { action(); });
}

// The button's transform goes along so that the window can start the reward drop from it.
void BuySuperEnergyItem::Buy()
{
    if (_wnd != nullptr && _positionData != nullptr) {
        _wnd->BuyPos(*_positionData, _buyButton ? &_buyButton->GetTransform() : nullptr);
    }
}

void BuySuperEnergyItem::OnAdsUpdate(const GameEvents::UserAdsWatchStatusUpdate&) { AdvertUpdate(); }

void BuySuperEnergyItem::AdvertUpdate()
{
    // Without an advert point there is no state to look up, so the button is left as it is.
    if (_positionData == nullptr || !_positionData->AdPoint) {
        return;
    }
    OfferPurchaseSteps::UpdateAdvertButton(_buyButton.Get(), *_positionData->AdPoint, _wasAdvert);
}
