/*
 * Presents the teletype's offer in a feed cell and opens its purchase on a tap. Init binds the
 * nodes, keeps the offer and callback, and fills in the seller, discount, item and both prices. A
 * tap goes to OpenBuyWindow, which holds _offerWindowOpened until the window's close promise
 * resolves.
 */
#include "UI/Screens/Teletype/TeletypeOfferView.h"

#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Teletype/TeletypeBuyOfferWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferTeletype.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view SELLER_KIND = "vendor";

// Icon and text are handled apart: a price without an item leaves the picture alone but still gets
// its text. The caller formats that text, as the goods and the prices differ.
void ShowTeletypeOfferPrice(engine::Image* icon, engine::Text* text, const ItemCount& price, const std::string& shown)
{
    const std::shared_ptr<Item> item = price.GetItem();
    if (icon != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(icon, *item).Done();
    }
    if (text != nullptr) {
        text->SetText(shown);
    }
}

} // namespace

void TeletypeOfferView::Awake() { Bind(); }

void TeletypeOfferView::Bind()
{
    // Init may bind before the cell wakes; Awake then finds the work done.
    if (_bound) {
        return;
    }
    _bound = true;
    engine::GameObject& root = GetGameObject();
    rareItemsText = TrainLayout::Text(root, "rareItemsText");
    animalImage = TrainLayout::Image(root, "animalImage");
    discount = TrainLayout::Text(root, "discount");
    itemImage = TrainLayout::Image(root, "itemImage");
    itemCount = TrainLayout::Text(root, "itemCount");
    newPrice = TrainLayout::Text(root, "newPrice");
    newPriceMoney = TrainLayout::Image(root, "newPriceMoney");
    oldPrice = TrainLayout::Text(root, "oldPrice");
    oldPriceMoney = TrainLayout::Image(root, "oldPriceMoney");
    auto* own = root.GetComponent<BasicButton>();
    button = own != nullptr ? own : &root.AddComponent<BasicButton>();
}

void TeletypeOfferView::Init(const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onClick)
{
    Bind();
    _offer = offer;
    _onClick = std::move(onClick);
    _offerWindowOpened = false;
    if (offer == nullptr) {
        return;
    }
    if (engine::Text* text = rareItemsText.Get()) {
        text->SetText(Utils::Localize("offer_title_401"));
    }
    // The seller's number picks the picture: animal 3 loads img/icons/offer_pers_3.
    if (engine::Image* picture = animalImage.Get()) {
        // Without the seller's art the cell still shows who sells.
        IconPlacer::LoadOrStandIn(picture, "img/icons/offer_pers_" + std::to_string(offer->animal),
            IconStandIn::PortraitOf(SELLER_KIND, Utils::Localize("stand_in_vendor"), SELLER_KIND))
            .Done();
    }
    if (engine::Text* text = discount.Get()) {
        // The sale is held without its sign, so 30 reads "-30%".
        text->SetText("-" + std::to_string(offer->sale) + "%");
    }
    // Five pieces show as "x5", while a price of 250 below shows as plain "250".
    ShowTeletypeOfferPrice(itemImage.Get(), itemCount.Get(), offer->resultItem, "x" + std::to_string(offer->resultItem.Count));
    ShowTeletypeOfferPrice(oldPriceMoney.Get(), oldPrice.Get(), offer->oldPrice, std::to_string(offer->oldPrice.Count));
    ShowTeletypeOfferPrice(newPriceMoney.Get(), newPrice.Get(), offer->price, std::to_string(offer->price.Count));
    if (BasicButton* pressed = button.Get()) {
        // Drops the listener of an earlier Init, so one tap makes one call.
        pressed->onClick().Clear();
        pressed->onClick().Subscribe([this](const engine::Unit&) { OpenBuyWindow(); });
    }
}

void TeletypeOfferView::OpenBuyWindow()
{
    if (_offerWindowOpened || _offer == nullptr) {
        return;
    }
    // Set before the window is asked for: a refused one returns a promise already resolved, and
    // setting the flag afterwards could leave the cell blocked.
    _offerWindowOpened = true;
    engine::Handle<TeletypeOfferView> self(this);
    // _onClick goes along as the purchase callback, so it runs once the reward has come, not on
    // this tap. The handle is there because the cell may be replaced while the buy window is open.
    TeletypeBuyOfferWindow::Of(_offer, _onClick).Done([self] {
        if (TeletypeOfferView* view = self.Get()) {
            view->_offerWindowOpened = false;
        }
    });
}
