#include "UI/Screens/Market/SellingSetupPanel.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Market/MarketAddScreen.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Market/UserMarket.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int SELLING_HOME_AREA = 1;

const Settings* SellingSettings() { return Game::Static != nullptr ? Game::Static->Settings.get() : nullptr; }

} // namespace

void SellingSetupPanel::Awake()
{
    const engine::GameObject& root = GetGameObject();
    itemName = TrainLayout::Text(root, "itemName");
    countText = TrainLayout::Text(root, "countText");
    priceText = TrainLayout::Text(root, "priceText");
    sellButton = TrainLayout::PlainButton(root, "sellButton");
    if (BasicButton* sell = sellButton.Get()) {
        if (engine::Text* text = TrainLayout::Text(sell->GetGameObject(), "text")) {
            text->SetText(Utils::Localize("market_btn_send"));
        }
        _clicks.Add(sell->onClick().Subscribe([this](const engine::Unit&) {
            if (MarketAddScreen* screen = _screen.Get(); screen != nullptr && SellItem != nullptr) {
                screen->SellItem(SellItem, Count, Price, NeedAd);
            }
        }));
    }
    for (auto [name, step] : {std::pair{"countMinus", -1}, std::pair{"countPlus", 1}}) {
        if (BasicButton* button = TrainLayout::PlainButton(root, name)) {
            _clicks.Add(button->onClick().Subscribe([this, step](const engine::Unit&) { SetCount(Count + step); }));
        }
    }
}

void SellingSetupPanel::Init(MarketAddScreen& screen)
{
    _screen = &screen;
    const UserMarket* market = Game::User != nullptr ? Game::User->Market.get() : nullptr;
    NeedAd = market != nullptr && market->IsTTFreeAdAvailable();
    SetSellItem(nullptr);
}

int SellingSetupPanel::MaxCount() const
{
    const Settings* settings = SellingSettings();
    const int held = SellItem != nullptr ? SellItem->UserAmount(SELLING_HOME_AREA, false) : 0;
    return std::max(1, std::min(settings != nullptr ? settings->MAX_SELL_COUNT : held, held));
}

int SellingSetupPanel::PriceBound(float factor, int count) const
{
    return SellItem != nullptr
        ? static_cast<int>(std::floor(factor * static_cast<float>(count) * static_cast<float>(SellItem->DefaultSellMoney)))
        : 0;
}

int SellingSetupPanel::MinPrice() const
{
    const Settings* settings = SellingSettings();
    return PriceBound(settings != nullptr ? settings->ITEM_MIN_PRICE_KOEF : 0, Count);
}

int SellingSetupPanel::MaxPrice() const
{
    const Settings* settings = SellingSettings();
    return PriceBound(settings != nullptr ? settings->ITEM_MAX_PRICE_KOEF : 0, Count);
}

void SellingSetupPanel::SetSellItem(const std::shared_ptr<Item>& item)
{
    SellItem = item;
    GetGameObject().SetActive(item != nullptr);
    if (item == nullptr) {
        return;
    }
    Count = std::clamp(item->UserAmount(SELLING_HOME_AREA, false) / 2, 1, MaxCount());
    Price = (MinPrice() + MaxPrice()) / 2;
    Draw();
}

void SellingSetupPanel::SetCount(int count)
{
    if (SellItem == nullptr) {
        return;
    }
    const float unit = Count > 0 ? static_cast<float>(Price) / static_cast<float>(Count) : 0;
    Count = std::clamp(count, 1, MaxCount());
    SetPrice(static_cast<int>(std::lround(unit * static_cast<float>(Count))));
}

void SellingSetupPanel::SetPrice(int price)
{
    Price = std::clamp(price, MinPrice(), std::max(MinPrice(), MaxPrice()));
    Draw();
}

void SellingSetupPanel::Draw()
{
    if (engine::Text* text = itemName.Get(); text != nullptr && SellItem != nullptr) {
        text->SetText(SellItem->Name());
    }
    if (engine::Text* text = countText.Get()) {
        text->SetText(std::to_string(Count));
    }
    if (engine::Text* text = priceText.Get()) {
        text->SetText(std::to_string(Price));
    }
}

void SellingSetupPanel::OnDestroy() { _clicks.Dispose(); }
