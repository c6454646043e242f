/*
 * Fills the prize hint from a farmer-pass threshold. SetData sends a premium threshold whose pass
 * is not bought to FillLockedPremium and every other one to FillPrize. Both set the visibility of
 * the same title and description views, so either can follow the other on a refill. The locked
 * path also makes the hint's own object a button, which FillPrize takes off again.
 */
#include "UI/Hints/FPPrizeHint.h"

#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/Hints/HintViews.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/FramerPass/UserOfferFarmerPassThreshold.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

std::shared_ptr<Item> FirstItem(const UserOfferFarmerPassThreshold& threshold)
{
    // Only the first item names the prize, even when the threshold holds several; an empty list
    // gives null.
    return threshold.Items.empty() ? nullptr : threshold.Items.front().GetItem();
}

bool IsPassOrderItem(const Item& item)
{
    return item.ModelId == Item::FP_DOUBLE_TOKEN || item.ModelId == Item::FP_CAR || item.ModelId == Item::FP_TRAIN;
}

} // namespace

void FPPrizeHint::SetData(std::shared_ptr<UserOfferFarmerPassThreshold> data)
{
    MakeTransparent();
    if (!data) {
        return;
    }
    HintViews::Show(topPipka.Get(), data->Premium);
    HintViews::Show(botPipka.Get(), !data->Premium);
    // A threshold without an offer counts as not bought, so its premium prize is shown locked.
    const bool bought = data->Offer != nullptr && data->Offer->IsPremiumBought();
    if (data->Premium && !bought) {
        FillLockedPremium(*data);
    } else {
        FillPrize(*data);
    }
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

void FPPrizeHint::OnOnDestroy()
{
    HintGeneric::OnOnDestroy();
    _buyTap.Dispose();
}

void FPPrizeHint::FillLockedPremium(const UserOfferFarmerPassThreshold& threshold)
{
    HintViews::Show(resultTitle.Get(), false);
    // Of the locked prizes only those with needAnim get a description, so the view is hidden for
    // the others.
    HintViews::Show(resultDesc.Get(), threshold.needAnim());
    HintViews::Show(premDescRow.Get(), true);
    AddBuyTap();
    std::string title;
    if (threshold.needAnim()) {
        title = threshold.getChestTitle();
        HintViews::SetText(resultDesc.Get(), threshold.getChestDesc(true));
    } else if (threshold.Entity) {
        title = threshold.Entity->Name();
    } else if (const auto item = FirstItem(threshold)) {
        title = item->Name();
    }
    // With no chest, entity or item the title is still empty here, which hides the view.
    HintViews::SetShownText(premTitle.Get(), title);
    HintViews::SetText(premDesc.Get(), Utils::Localize("fp_premium_need"));
}

void FPPrizeHint::FillPrize(const UserOfferFarmerPassThreshold& threshold)
{
    RemoveBuyTap();
    HintViews::Show(resultTitle.Get(), true);
    HintViews::Show(resultDesc.Get(), true);
    HintViews::Show(premTitle.Get(), false);
    HintViews::Show(premDescRow.Get(), false);
    if (threshold.needAnim()) {
        HintViews::SetText(resultTitle.Get(), threshold.getChestTitle());
        HintViews::SetText(resultDesc.Get(), threshold.getChestDesc(threshold.Premium));
    } else if (threshold.Entity) {
        HintViews::SetText(resultTitle.Get(), threshold.Entity->Name());
        HintViews::SetText(resultDesc.Get(), Utils::Localize("decor_desc"));
    } else if (const auto item = FirstItem(threshold)) {
        HintViews::SetText(resultTitle.Get(), item->Name());
        // For pass order items the text comes from a key with the item's id and takes the count:
        // id 70 with a count of 2 looks up "item_desc_70" with "2".
        HintViews::SetText(resultDesc.Get(),
            IsPassOrderItem(*item)
                ? Utils::Localize("item_desc_" + std::to_string(item->Id), {std::to_string(threshold.Items.front().Count)})
                : item->GetDescription(true));
    }
}

void FPPrizeHint::AddBuyTap()
{
    auto* button = GetComponent<engine::Button>();
    if (button == nullptr) {
        button = &GetGameObject().AddComponent<engine::Button>();
    }
    // A refill reuses the button, so the earlier subscription must go or one tap would run the
    // callback twice.
    _buyTap.Dispose();
    _buyTap = button->OnClick().Subscribe([this](const engine::Unit&) {
        Close(false);
        if (OpenPremiumWindow) {
            OpenPremiumWindow();
        }
    });
}

void FPPrizeHint::RemoveBuyTap()
{
    _buyTap.Dispose();
    if (auto* button = GetComponent<engine::Button>()) {
        // The component itself is removed, so a prize with nothing to buy does not stay clickable;
        // AddBuyTap adds a new one when needed.
        engine::Object::DestroyImmediate(button);
    }
}
