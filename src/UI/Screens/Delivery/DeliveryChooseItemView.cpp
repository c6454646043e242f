/*
 * Fills one plan's texts from either its sale data or its common data, depending on whether the
 * player's delivery reports a sale. Awake looks up the parts by node name and Init then writes to
 * those that were found, so Awake has to come first. The click action is handed on to the button
 * and not kept here.
 */
#include "UI/Screens/Delivery/DeliveryChooseItemView.h"

#include "Game.h"
#include "Static/Delivery/DeliveryItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Delivery/UserDelivery.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

void SetPlanText(const engine::Handle<engine::Text>& field, const std::string& text)
{
    if (engine::Text* shown = field.Get()) {
        shown->SetText(text);
    }
}

} // namespace

void DeliveryChooseItemView::Awake()
{
    const engine::GameObject& root = GetGameObject();
    days_count = TrainLayout::Text(root, "days_count");
    days_word = TrainLayout::Text(root, "days_word");
    money = TrainLayout::Text(root, "money");
    sale = TrainLayout::Text(root, "sale");
    oldPrice = TrainLayout::Text(root, "oldPrice");
    button = TrainLayout::PlainButton(root, "button");
}

std::string DeliveryChooseItemView::DaysWordKey(int days) { return days % 10 == 1 ? "day_one" : "day_many"; }

void DeliveryChooseItemView::Init(const DeliveryItem& plan, std::function<void()> onClickAction)
{
    const UserDelivery* delivery = Game::User != nullptr ? Game::User->Delivery.get() : nullptr;
    // Without a user or a delivery the common data is used.
    const DeliveryData& data = delivery != nullptr && delivery->IsSaleAvailable() ? plan.SaleData : plan.CommonData;
    SetPlanText(days_count, std::to_string(data.Days));
    SetPlanText(days_word, Utils::Localize(DaysWordKey(data.Days)));
    // Writes the common price first; the sale branch below overwrites it.
    SetPlanText(money, std::to_string(plan.CommonData.Price.Count));
    const bool onSale = data.Sale > 0;
    // The badge is hidden through its parent, so whatever else sits under that node goes with the
    // text. The state is set in both cases, which lets a view that showed a sale be filled again
    // without one.
    if (engine::Text* badge = sale.Get(); badge != nullptr && badge->GetGameObject().Parent() != nullptr) {
        badge->GetGameObject().Parent()->SetActive(onSale);
    }
    if (engine::Text* old = oldPrice.Get()) {
        old->GetGameObject().SetActive(onSale);
    }
    // With a common price of 100, a sale price of 70 and Sale at 30, the view reads "-30%", old
    // price 100 and price 70.
    if (onSale) {
        SetPlanText(sale, "-" + std::to_string(data.Sale) + "%");
        SetPlanText(oldPrice, std::to_string(plan.CommonData.Price.Count));
        SetPlanText(money, std::to_string(plan.SaleData.Price.Count));
    }
    if (BasicButton* hire = button.Get()) {
        if (auto* caption = hire->GetGameObject().GetComponentInChildren<engine::Text>(true)) {
            caption->SetText(Utils::Localize("hire"));
        }
        hire->SetOnDoubleClick(std::move(onClickAction));
    }
}
