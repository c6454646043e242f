#include "UI/Screens/Market/MarketSlotView.h"

#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Market/UserMarketSlot.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

void SetSlotText(const engine::Handle<engine::Text>& field, const std::string& text)
{
    if (engine::Text* shown = field.Get()) {
        shown->SetText(text);
    }
}

} // namespace

void MarketSlotView::Awake()
{
    engine::GameObject& root = GetGameObject();
    slotButton = root.GetComponent<BasicButton>() != nullptr ? root.GetComponent<BasicButton>() : &root.AddComponent<BasicButton>();
    icon = TrainLayout::Image(root, "icon");
    count = TrainLayout::Text(root, "count");
    price = TrainLayout::Text(root, "price");
    _click = slotButton->onClick().Subscribe([this](const engine::Unit&) {
        if (_onClick) {
            _onClick(*this);
        }
    });
}

void MarketSlotView::Init(std::shared_ptr<::UserMarketSlot> slot, ClickAction onClick)
{
    UserMarketSlot = std::move(slot);
    _onClick = std::move(onClick);
    GetGameObject().SetActive(UserMarketSlot != nullptr);
    Refresh();
}

void MarketSlotView::Refresh()
{
    const ::UserMarketSlot* slot = UserMarketSlot.get();
    if (slot == nullptr) {
        return;
    }
    const std::shared_ptr<Item> item = slot->ItemCount ? slot->ItemCount->GetItem() : nullptr;
    if (engine::Image* image = icon.Get()) {
        image->GetGameObject().SetActive(item != nullptr);
        if (item != nullptr) {
            IconPlacer::LoadItemImage(image, *item).Done();
        }
    }
    SetSlotText(count, slot->ItemCount ? "x" + std::to_string(slot->ItemCount->Count) : std::string());
    if (slot->IsSold()) {
        SetSlotText(price, Utils::Localize("market_sold"));
    } else {
        SetSlotText(price, slot->IsSelling() ? std::to_string(slot->Cost) : Utils::Localize("market_empty_slot"));
    }
}

void MarketSlotView::OnDestroy() { _click.Dispose(); }
