/*
 * Builds and draws one row in two steps: Attach adds the component and Bind looks up its nodes by
 * name, then Fill stores the offer, position, key and parent window and draws items, button and
 * badge from those fields. The drawing steps are virtual, so a derived row can replace one and
 * keep the rest. Whether the row is sold and what its sale text is are both asked of
 * OfferPositionQueries with the stored key. A buy click ends in the static BuyAndClose, which
 * needs no row.
 */
#include "UI/Screens/Offers/BankPositions/OfferBlueWindowBankPos.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/BankPositions/OfferPositionQueries.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <utility>

namespace {

constexpr float CELL_SPACING = 4;
constexpr float ROW_HINT_OFFSET_X = 1.3f;
constexpr float ROW_HINT_OFFSET_Y = 0.9f;
// Same order as the Column enum: Bind stores the node named at i in columns[i], and ColumnFor's
// result indexes that array.
constexpr std::array<std::string_view, 3> COLUMN_NAMES{"left", "middle", "right"};
constexpr int VERTICAL = 1;

} // namespace

void OfferBlueWindowBankPos::Attach(engine::GameObject& root) { root.AddComponent<OfferBlueWindowBankPos>().Bind(); }

// Derived rows call this from their own Attach, after adding their own type. A node that isn't
// found leaves its handle empty, and the drawing steps test for that.
void OfferBlueWindowBankPos::Bind()
{
    const engine::GameObject& root = GetGameObject();
    itemPrefab = WindowTemplates::Load(ITEM_PREFAB);
    buyButton = TrainLayout::TextIconButton(root, "buyButton");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (engine::GameObject* column = TrainLayout::Node(root, COLUMN_NAMES[i])) {
            columns[i] = &engine::RectTransform::Ensure(*column);
            OfferViews::Line(*column, true, CELL_SPACING);
        }
    }
    if (engine::GameObject* sale = TrainLayout::Node(root, "salePanel")) {
        salePanel = &engine::RectTransform::Ensure(*sale);
    }
}

// Five items, for example, put 0 and 1 in the middle, 2 and 4 on the left and 3 on the right.
OfferBlueWindowBankPos::Column OfferBlueWindowBankPos::ColumnFor(std::size_t itemIndex)
{
    if (itemIndex < 2) {
        return Middle;
    }
    return itemIndex % 2 == 0 ? Left : Right;
}

// An entry whose item can't be found counts as not money, so its image keeps the ordinary
// treatment.
bool OfferBlueWindowBankPos::NeedScale(const ItemCount& item)
{
    const std::shared_ptr<Item> found = item.GetItem();
    return found != nullptr && (found->IsMoney1() || found->IsMoney2());
}

// The fields have to be set before the three drawing calls, which take no arguments and read them.
// Fill a row once: CreateItems appends cells and doesn't clear earlier ones.
void OfferBlueWindowBankPos::Fill(
    std::shared_ptr<UserOffer> offer, UserOffer::BankItemPtr position, int key, AbstractWindow* parent)
{
    userOffer = std::move(offer);
    bankItem = std::move(position);
    index = key;
    parentWindow = parent;
    CreateItems();
    DrawButton();
    DrawSale();
}

void OfferBlueWindowBankPos::CreateItems()
{
    if (bankItem == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < bankItem->BuyItems.size(); ++i) {
        if (engine::RectTransform* column = columns[ColumnFor(i)].Get()) {
            CreateItem(bankItem->BuyItems[i], *column);
        }
    }
}

void OfferBlueWindowBankPos::CreateItem(const ItemCount& itemCount, engine::RectTransform& column)
{
    // A column is switched on when it receives an item, so one that the template keeps hidden
    // stays hidden while it has nothing to show.
    column.GetGameObject().SetActive(true);
    if (!itemPrefab) {
        return;
    }
    engine::GameObject& cell = itemPrefab->Instantiate(&column.GetGameObject());
    if (auto* count = cell.GetComponentInChildren<engine::Text>(true)) {
        count->SetText("x" + std::to_string(itemCount.Count));
    }
    auto* image = cell.GetComponentInChildren<engine::Image>(true);
    if (image == nullptr) {
        return;
    }
    ProcessItemImage(itemCount, engine::RectTransform::Ensure(image->GetGameObject()));
    LoadIcon(image, itemCount);
    // The hint sits on the image, not on the whole cell. An entry without an item gets none.
    OfferItemHints::ItemName(image->GetGameObject(), itemCount.GetItem(), ROW_HINT_OFFSET_X, ROW_HINT_OFFSET_Y);
}

// Coins and crystals alone are resized here; other images keep the size the template gives them.
void OfferBlueWindowBankPos::ProcessItemImage(const ItemCount& item, engine::RectTransform& imageRect)
{
    if (NeedScale(item)) {
        Widen(imageRect, scaleMoneyHeight());
    }
}

// Only the x parts of the offsets change: -20 and 20 make the image 40 units wider than the span
// of its anchors. The height is then set along the vertical axis.
void OfferBlueWindowBankPos::Widen(engine::RectTransform& imageRect, float height)
{
    imageRect.SetOffsetMin({-MONEY_SIDE_OFFSET, imageRect.OffsetMin().y});
    imageRect.SetOffsetMax({MONEY_SIDE_OFFSET, imageRect.OffsetMax().y});
    imageRect.SetSizeWithCurrentAnchors(VERTICAL, height);
}

void OfferBlueWindowBankPos::LoadIcon(engine::Image* image, const ItemCount& itemCount) const
{
    // The local pointer keeps the item alive while its raw pointer is in use below.
    const std::shared_ptr<Item> item = itemCount.GetItem();
    OfferPositionQueries::LoadIcon(userOffer.get(), image, item.get(), bankItem.get());
}

void OfferBlueWindowBankPos::DrawButton()
{
    ButtonTextIcon* button = buyButton.Get();
    if (button == nullptr) {
        return;
    }
    if (!GetWasBuy()) {
        // The callback holds its own shared pointer to the position, so a click buys what was
        // drawn on the button even if bankItem changes later.
        UserBank::MakeBuyButton(button, bankItem.get(), [this, position = bankItem] { OnBuyClick(position); });
        return;
    }
    button->SetText(Game::Localize("sold_label"));
    if (engine::Image* icon = button->Icon()) {
        icon->GetGameObject().SetActive(false);
    }
    // Old listeners go before the hint is subscribed; a buy listener left here would start a
    // purchase from a sold row.
    button->RemoveAllClickListeners();
    button->onClick().Subscribe([this](engine::Unit) { ShowWasBoughtHint(); });
    button->SetLock(true, true);
}

bool OfferBlueWindowBankPos::GetWasBuy() const { return OfferPositionQueries::GetWasBuy(userOffer.get(), index); }

std::optional<std::string> OfferBlueWindowBankPos::GetSale() const
{
    return OfferPositionQueries::GetSale(userOffer.get(), index);
}

void OfferBlueWindowBankPos::DrawSale() { ShowSale("%"); }

// With the suffix "%", a sale of "25" reads "25%". No value at all means no sale, and the whole
// badge object is removed, not just its text.
void OfferBlueWindowBankPos::ShowSale(const std::string& suffix)
{
    if (!salePanel) {
        return;
    }
    const std::optional<std::string> sale = GetSale();
    if (!sale) {
        engine::Object::Destroy(&salePanel->GetGameObject());
        return;
    }
    if (auto* text = salePanel->GetGameObject().GetComponentInChildren<engine::Text>(true)) {
        text->SetText(*sale + suffix);
    }
}

void OfferBlueWindowBankPos::OnBuyClick(const UserOffer::BankItemPtr& position)
{
    BuyAndClose(userOffer.get(), position, parentWindow.Get());
}

// The action is reported while the window is still open, and closing comes last because it may
// take the row and the callback that owns the position with it; nothing is read afterwards.
// Without a window the purchase still starts, and without an offer the window still closes.
void OfferBlueWindowBankPos::BuyAndClose(
    UserOffer* offer, const UserOffer::BankItemPtr& position, AbstractWindow* window)
{
    if (WindowsController* windows = window != nullptr ? window->Controller.Get() : nullptr) {
        windows->DispatchSomeWindowAction(window);
    }
    if (offer != nullptr) {
        offer->BuyBankItem(position.get(), nullptr, nullptr);
    }
    if (window != nullptr) {
        window->Close();
    }
}

void OfferBlueWindowBankPos::ShowWasBoughtHint()
{
    if (buyButton) {
        Utils::ShowFloatingText(buyButton->GetGameObject().GetTransform(), Game::Localize("already_bought"));
    }
}
