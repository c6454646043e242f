/*
 * Shows one price item as held against needed and sells the shortfall for crystals. Init binds the
 * child nodes, stores the need and subscribes to the player's count; each new count then runs
 * through OnCountChanged, which redraws the row and raises IsActiveChanged. A confirmed double
 * click leads to BuyMissing, which works the shortfall out again from the live count instead of
 * trusting the drawn price.
 */
#include "UI/Screens/Expansion/BuyExpansionItem.h"

#include "Game.h"
#include "Network/Logs/ServerLogsParams.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace {

constexpr int PRICE_AREA = 1;

UserItems* RowItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

void ShowRowNode(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

} // namespace

void BuyExpansionItem::Awake() { Bind(); }

// Rows are filled while their window is still hidden, before they wake.
void BuyExpansionItem::Bind()
{
    // Both Init and Awake come here; the flag turns the later call into a no-op, so the lookups
    // run once.
    if (_bound) {
        return;
    }
    _bound = true;
    const engine::GameObject& root = GetGameObject();
    image = TrainLayout::Image(root, "image");
    infoButton = TrainLayout::PlainButton(root, "infoButton");
    count = TrainLayout::Text(root, "count");
    checker = TrainLayout::Node(root, "checker");
    price = TrainLayout::Node(root, "price");
    buyButton = TrainLayout::TextIconButton(root, "buyButton");
}

void BuyExpansionItem::Init(const ItemCount& need, AbstractWindow* window, bool isFishSlot)
{
    Bind();
    _need = need;
    _window = window;
    _isFishSlot = isFishSlot;
    const std::shared_ptr<Item> item = need.GetItem();
    if (item != nullptr && image) {
        IconPlacer::LoadItemImage(image.Get(), *item).Done();
    }
    SetupInfo();
    if (ButtonTextIcon* button = buyButton.Get()) {
        // Old handlers go first, so a repeated Init does not leave two purchases on one button.
        button->onClick().Clear();
        button->ResetDoubleClick();
        const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
        if (button->Icon() != nullptr && crystal != nullptr) {
            IconPlacer::LoadItemImage(button->Icon(), *crystal).Done();
        }
        // An empty text: the confirmation floats no hint.
        button->SetOnDoubleClick([this] { BuyMissing(); }, std::string());
    }
    // Comes last because the first count may arrive during this call and needs the nodes and the
    // need set above.
    SetUpdating(true);
}

void BuyExpansionItem::SetupInfo()
{
    BasicButton* info = infoButton.Get();
    if (info == nullptr) {
        return;
    }
    const std::shared_ptr<Item> item = _need ? _need->GetItem() : nullptr;
    const bool shown = item != nullptr && !item->IsMoney();
    info->GetGameObject().SetActive(shown);
    if (!shown) {
        return;
    }
    // Integer division: a height of 45 offsets the hint by 22.
    const int halfHeight = static_cast<int>(engine::RectTransform::Ensure(info->GetGameObject()).Size().y) / 2;
    HintBuilder::ItemDescriptionHintBubble(info->GetGameObject(), item)
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, 0)
        .SetStaticOffset(0, static_cast<float>(halfHeight));
}

void BuyExpansionItem::SetUpdating(bool updating)
{
    // Dropping the old subscription first lets a repeated call with true replace it rather than
    // add a second one.
    _sub.Dispose();
    if (!updating) {
        return;
    }
    const std::shared_ptr<Item> item = _need ? _need->GetItem() : nullptr;
    const auto reactive = item != nullptr ? item->UserReactive() : nullptr;
    // With no count to follow, the row is drawn once and later stock changes do not reach it.
    if (reactive == nullptr) {
        OnCountChanged();
        return;
    }
    // The count gives its current value first.
    _sub = reactive->Subscribe([this](const int&) { OnCountChanged(); });
}

void BuyExpansionItem::OnCountChanged()
{
    const UserItems* items = RowItems();
    if (!_need || items == nullptr) {
        return;
    }
    const int have = items->GetCount(_need->ItemId, false, PRICE_AREA);
    const int need = _need->Count;
    if (engine::Text* text = count.Get()) {
        text->SetText(std::to_string(have) + "/" + std::to_string(need));
        text->SetColor(have >= need ? colorGreen : colorRed);
    }
    // With 3 held of 5 this prices the missing 2; with 5 or more held it is 0. A negative result
    // means there is no crystal price: the button then keeps its earlier text, while Price()
    // returns the negative value.
    _price = have < need ? items->GetTotalMoney2(ItemCount(_need->ItemId, need - have)) : 0;
    if (ButtonTextIcon* button = buyButton.Get(); button != nullptr && _price >= 0) {
        button->SetText(std::to_string(_price));
    }
    _isActive = have >= need;
    ShowRowNode(checker, _isActive);
    ShowRowNode(price, !_isActive);
    // Raised after the fields are set, so a listener that reads IsActive or Price sees the values
    // of this count.
    IsActiveChanged.OnNext(_isActive);
}

void BuyExpansionItem::BuyMissing()
{
    UserItems* items = RowItems();
    const std::shared_ptr<Item> item = _need ? _need->GetItem() : nullptr;
    if (items == nullptr || item == nullptr || Game::Checks == nullptr) {
        return;
    }
    const int missing = _need->Count - items->GetCount(item->Id, false, PRICE_AREA);
    if (missing <= 0) {
        return;
    }
    const ItemCount wanted(item->Id, missing);
    const int crystals = items->GetTotalMoney2(wanted);
    // An item the shop does not sell has no crystal price.
    if (crystals < 0) {
        return;
    }
    // The check runs twice: with false here to choose the branch, and with true at the end to act
    // on the shortage, once the log parameters and the bank reference are in place.
    if (Game::Checks->EnoughMoney2(crystals, false)) {
        items->BuyItems(std::vector<ItemCount>{wanted}, 0, 0, nullptr, nullptr);
        return;
    }
    if (AbstractWindow* window = _window.Get()) {
        window->SetAdditionalLogParams(ServerLogsParams::OfFor(item->ModelId));
    }
    if (Game::User->Bank != nullptr) {
        Game::User->Bank->SetRef(std::string(_isFishSlot ? FISH_SLOT_BANK_REF : EXPANSION_BANK_REF) + item->ModelId);
    }
    Game::Checks->EnoughMoney2(crystals, true);
}

// The callback captures a raw this, so the subscription must not outlive the row.
void BuyExpansionItem::OnDestroy() { _sub.Dispose(); }
