/*
 * Builds and runs the plain pack window. OnAwake finds the widgets and loads the cell template,
 * and Init then takes the offer, fills the texts and pictures, binds the buy button, starts the
 * countdown and creates the item cells. The later steps read the stored offer, so Init sets it
 * before anything else. A ticking timer refreshes the time left, and a buy click starts the
 * purchase and closes the window.
 */
#include "UI/Screens/Offers/BankPositions/OfferOfFewBankItemsWindow.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/BankPositions/OfferOfFewBankItemsWindowItem.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferOfFewBankItems.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float FEW_ITEMS_SPACING = 10;
const engine::Color FEW_ITEMS_RIBBON_COLOR{0.8f, 0.25f, 0.25f, 1};

// Changes the opacity alone: the colour is read back first so that its red, green and blue
// survive.
void SetRibbonAlpha(engine::Image& image, float alpha)
{
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace

OfferOfFewBankItemsWindow* OfferOfFewBankItemsWindow::Of(
    std::shared_ptr<UserOfferOfFewBankItems> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferOfFewBankItemsWindow* OfferOfFewBankItemsWindow::Of(WindowsController& windows,
    std::shared_ptr<UserOfferOfFewBankItems> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    return windows.ScreenChange<OfferOfFewBankItemsWindow>(
        false, [&offer](OfferOfFewBankItemsWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferOfFewBankItemsWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    titleTMP = TrainLayout::Text(root, "titleTMP");
    descTMP = TrainLayout::Text(root, "descTMP");
    timerTMP = TrainLayout::Text(root, "timerTMP");
    saleTMP = TrainLayout::Text(root, "saleTMP");
    itemsPanel = OfferViews::Rect(root, "itemsPanel");
    if (itemsPanel) {
        // The panel is given its line layout before CreateItems puts cells into it, so the cells
        // need no positions of their own.
        OfferViews::Line(itemsPanel->GetGameObject(), false, FEW_ITEMS_SPACING);
    }
    buyButton = TrainLayout::TextIconButton(root, "buyButton");
    itemPrefab = WindowTemplates::Load(ITEM_PREFAB, OfferOfFewBankItemsWindowItem::Attach);
    titleImage = TrainLayout::Image(root, "titleImage");
    ribbonLeftImage = TrainLayout::Image(root, "ribbonLeftImage");
    ribbonRightImage = TrainLayout::Image(root, "ribbonRightImage");
    ribbonDownImage = TrainLayout::Image(root, "ribbonDownImage");
}

void OfferOfFewBankItemsWindow::Init(std::shared_ptr<UserOfferOfFewBankItems> offer)
{
    userOffer = std::move(offer);
    // A window without an offer closes at once. Returning here matters, because LoadPictures and
    // CreateItems read the offer without checking it.
    if (userOffer == nullptr) {
        Close();
        return;
    }
    LoadPictures();
    OfferViews::SetText(titleTMP.Get(), userOffer->Title());
    OfferViews::SetText(descTMP.Get(), userOffer->Desc());
    // The sale is asked for under index 1, the pack's single position. When the offer gives no
    // sale text, the profit line falls back to a wording that takes no value.
    const std::optional<std::string> sale = userOffer->GetSaleForItem(1);
    OfferViews::SetText(saleTMP.Get(),
        sale ? Game::Localize("offer_profit_str", {*sale}) : Game::Localize("offer_profit_text"));
    const UserOffer::BankItemPtr position = userOffer->BankItem;
    // The callback keeps its own shared pointer to the position, so the position stays alive until
    // the click even if the offer drops it.
    UserBank::MakeBuyButton(buyButton.Get(), position.get(), [this, position] { OnBuyClick(position); });
    // Any earlier countdown is dropped first, so calling Init again does not leave two timers
    // running.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    // Ticks once by hand, so the time left is shown without waiting for the first second to pass.
    OnTimer();
    CreateItems();
}

void OfferOfFewBankItemsWindow::LoadPictures()
{
    const std::string key = userOffer->TitleKey.value_or("");
    // The picture is named by the title key, or by the offer's id when the key is missing or
    // empty. For example, key "abc" asks for "img/offers/titles/offer_abc", and offer 12 without a
    // key asks for "img/offers/titles/offer_12". A failed load is ignored and the rest of the
    // window still works.
    IconPlacer::LoadFromAssets(titleImage.Get(), PATH + ("offer_" + (key.empty() ? std::to_string(userOffer->Id) : key)))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    if (ribbonRightImage) {
        // The right end stays invisible until the left end's sprite has arrived, because it takes
        // that same sprite instead of loading one.
        SetRibbonAlpha(*ribbonRightImage, 0);
    }
    // The callback may run after the window has gone, so it holds copies of the handles instead of
    // the window and tests each one before using it.
    const engine::Handle<engine::Image> left = ribbonLeftImage;
    const engine::Handle<engine::Image> right = ribbonRightImage;
    // Without the ribbons' art both ends and the ribbon under the items show a
    // plain ribbon rather than nothing.
    IconPlacer::LoadOrStandIn(ribbonLeftImage.Get(), std::string(PATH) + "ribbon_back",
        engine::SpriteStandIn{FEW_ITEMS_RIBBON_COLOR, ""}.ToSprite())
        .Done(
            [left, right](const std::optional<engine::Sprite>& sprite) {
                if (right && sprite) {
                    // The same colour as the left end, so the two ends read as one ribbon.
                    right->SetColor(left ? left->GetColor() : engine::Color::White());
                    SetRibbonAlpha(*right, 1);
                    right->SetSprite(sprite);
                }
            },
            [](const std::exception_ptr&) {});
    IconPlacer::LoadOrStandIn(ribbonDownImage.Get(), std::string(PATH) + "ribbon_down",
        engine::SpriteStandIn{FEW_ITEMS_RIBBON_COLOR, ""}.ToSprite())
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
}

UserOffer* OfferOfFewBankItemsWindow::Offer() const { return userOffer.get(); }

void OfferOfFewBankItemsWindow::OnTimer()
{
    if (userOffer != nullptr) {
        OfferViews::TickTimeLeft(*this, *userOffer, timerTMP.Get(), _timer);
    }
}

void OfferOfFewBankItemsWindow::OnBuyClick(const UserOffer::BankItemPtr& position)
{
    // A click that arrives after closing has begun is ignored, so one window cannot start the
    // purchase twice.
    if (userOffer == nullptr || WasClose()) {
        return;
    }
    // The controller is told of the action before Close, while this window is still open.
    if (WindowsController* windows = Controller.Get()) {
        windows->DispatchSomeWindowAction(this);
    }
    userOffer->BuyBankItem(position.get(), nullptr, nullptr);
    Close();
}

void OfferOfFewBankItemsWindow::CreateItems()
{
    // Without a panel, a template or a position there is nothing to build, and the window stays
    // open with no cells.
    if (!itemsPanel || !itemPrefab || userOffer->BankItem == nullptr) {
        return;
    }
    for (const ItemCount& item : userOffer->BankItem->BuyItems) {
        engine::GameObject& cell = itemPrefab->Instantiate(&itemsPanel->GetGameObject());
        // Fill runs after Instantiate, on the component that Attach put on the template's root.
        if (auto* view = cell.GetComponent<OfferOfFewBankItemsWindowItem>()) {
            view->Fill(*userOffer, item);
        }
    }
}

void OfferOfFewBankItemsWindow::OnDestroy()
{
    // The countdown's callback holds a bare pointer to this window, so it must stop before the
    // window is destroyed.
    _timer.Dispose();
    AbstractWindow::OnDestroy();
}
