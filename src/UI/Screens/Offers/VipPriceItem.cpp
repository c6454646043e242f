/*
 * Shows one subscription period as a selectable row. On finds the row's views on a node, or
 * returns the row already made there, and init then fills them from the window's offer and bank
 * item. A click goes back to the window with the row's position, and InitActive only switches the
 * highlight.
 */
#include "UI/Screens/Offers/VipPriceItem.h"

#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/OfferVipWindowSN.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferVipSN.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

VipPriceItem& VipPriceItem::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<VipPriceItem>()) {
        return *existing;
    }
    auto& row = node.AddComponent<VipPriceItem>();
    row.Title = TrainLayout::Text(node, "Title");
    row.Price = TrainLayout::Text(node, "Price");
    row.Sale = TrainLayout::Text(node, "Sale");
    row.Trial = TrainLayout::Text(node, "Trial");
    row.ThenPrice = TrainLayout::Text(node, "ThenPrice");
    row.ThenContainer = TrainLayout::Node(node, "ThenContainer");
    row.ActiveBack = TrainLayout::Node(node, "ActiveBack");
    row.Btn = TrainLayout::PlainButton(node, "Btn");
    return row;
}

void VipPriceItem::init(OfferVipWindowSN* window, int position)
{
    pos = position;
    WindowLayout::SetText(Title, Utils::Localize(OfferVipWindowSN::PeriodKey(pos)));
    const UserOfferVipSN* offer = window != nullptr ? window->userOffer.get() : nullptr;
    // Without a window or a bank item the label stays empty, and the row still shows its period
    // name.
    const UserOffer::BankItemPtr bankItem = window != nullptr ? window->BankItemAt(pos) : nullptr;
    const std::string label = bankItem != nullptr ? bankItem->Label() : std::string();
    // Only the first position can offer the trial. With needDiscount set, position 0 shows the
    // trial and the later price, while position 1 shows its saving.
    const bool trial = pos == 0 && window != nullptr && window->needDiscount;
    WindowLayout::SetActive(Sale ? &Sale->GetGameObject() : nullptr, !trial);
    WindowLayout::SetActive(ThenContainer.Get(), trial);
    if (trial) {
        WindowLayout::SetText(Trial, Utils::Localize("trial_for_and"));
        WindowLayout::SetText(ThenPrice, Utils::Localize("then") + " " + label + " " + Utils::Localize("per_week"));
    } else {
        // A saving of 30 is written through "saving_for" with "30"; anything below 1 clears the
        // text, so no zero saving appears.
        const int saving = offer != nullptr ? offer->GetSaleForIndex(pos) : 0;
        WindowLayout::SetText(Sale, saving >= 1 ? Utils::Localize("saving_for", {std::to_string(saving)}) : std::string());
    }
    WindowLayout::SetText(Price, label);
    if (BasicButton* button = Btn.Get()) {
        // Old listeners go first, so calling init again on the same row does not make one click
        // report twice.
        button->RemoveAllClickListeners();
        button->onClick().Subscribe([window, position](engine::Unit) {
            if (window != nullptr) {
                window->onPriceItemClick(position);
            }
        });
    }
}

void VipPriceItem::InitActive(bool active) { WindowLayout::SetActive(ActiveBack.Get(), active); }
