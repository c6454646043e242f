/*
 * Fills the offer block from the position the offer holds for one building, and hands a purchase
 * back to that offer. Init runs on each set-up and rebinds the texts, prices and button, while the
 * hint and the fixed caption are set once. The id of the position shown last gates the shown log
 * and also tells OnDestroy whether a position was still on display. The building is held weakly
 * and the view through a handle, so later steps look both up again.
 */
#include "UI/Production/ProductionOfferPanel.h"

#include "Network/Logs/ServerLogs.h"
#include "Network/Logs/ServerLogsParams.h"
#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Production/ProductionView.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Offers/UserOfferBuyProductionSlots.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void SetOfferText(const engine::Handle<engine::Text>& field, const std::string& value)
{
    if (engine::Text* text = field.Get()) {
        text->SetText(value);
    }
}

void ShowOfferNode(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

} // namespace

void ProductionOfferPanel::Init(ProductionView* productionView, std::shared_ptr<UserOfferBuyProductionSlots> offer)
{
    _productionPanel = productionView;
    _offer = std::move(offer);
    UserMapObjectProduction* building = productionView != nullptr ? productionView->Model() : nullptr;
    // The weak reference leaves the building's lifetime to its owner; without a building it is
    // empty, and Building() then gives null.
    _userMapObject = building != nullptr ? building->weak_from_this() : std::weak_ptr<UserMapObject>();
    const UserOfferBuyProductionSlotsPosition* position
        = _offer != nullptr && building != nullptr ? _offer->GetPosition(building->Id) : nullptr;
    // Forgetting the last position here means it is logged again when it comes back, and OnDestroy
    // finds nothing to withdraw.
    if (position == nullptr) {
        _lastPosition.reset();
        GetGameObject().SetActive(false);
        return;
    }
    InitOnce();
    // The view calls Init again after a contract starts or the offer changes. With 7 stored,
    // another Init for 7 logs nothing, while 8 is stored and logged.
    if (_lastPosition != position->BankItemId) {
        _lastPosition = position->BankItemId;
        SendShownLog(*position);
    }
    SetOfferText(_slotsCount, "x" + std::to_string(position->Slots));
    SetOfferText(_title, _offer->Title());
    ShowSpeedUp(building->IsWorking());
    ShowPrices(*position);
    // The click handler outlives this call, so it captures a copy of the position and not the
    // pointer the offer returned.
    const UserOfferBuyProductionSlotsPosition shown = *position;
    UserBank::MakeBuyButton(_buyButton.Get(), shown.BankItem.get(), [this, shown] { OnOfferBuyClick(shown); });
    Utils::ForceRebuildLayoutOnNextFrame(engine::RectTransform::Ensure(GetGameObject()));
}

void ProductionOfferPanel::InitOnce()
{
    if (_initedOnce) {
        return;
    }
    _initedOnce = true;
    SetOfferText(_speedUpText, Utils::Localize("speedup_all_contracts"));
    engine::GameObject* container = _speedUpItemContainer.Get();
    if (container == nullptr) {
        return;
    }
    HintBuilder::SetupHintShower<HintDisplayMouseDown, HeaderTextHint>("HeaderTextHint", *container,
        [](HeaderTextHint& hint) {
            hint.SetData(HeaderTextHintData(Utils::Localize("speedup_all_contracts_hint"), "", HINT_WIDTH));
        })
        .SetPosition(DisplayPosition::Mouse)
        .SetStaticOffset(HINT_OFFSET_X, HINT_OFFSET_Y)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void ProductionOfferPanel::SendShownLog(const UserOfferBuyProductionSlotsPosition& position)
{
    ServerLogsParams params = ServerLogsParams::OfPanel(_productionPanel.Get());
    params.AddBankItems({position.BankItemId}).AddCustomParam("slots", position.Slots);
    if (auto building = Building()) {
        params.AddFor(std::to_string(building->Id));
    }
    ServerLogs::SendBankLogs(params);
}

// The pack also speeds up what runs now, so the note shows only then.
void ProductionOfferPanel::ShowSpeedUp(bool shown)
{
    ShowOfferNode(_plusContainer.Get(), shown);
    ShowOfferNode(_speedUpItemContainer.Get(), shown);
    if (engine::Text* text = _speedUpText.Get()) {
        text->GetGameObject().SetActive(shown);
    }
}

void ProductionOfferPanel::ShowPrices(const UserOfferBuyProductionSlotsPosition& position)
{
    if (engine::Text* text = _oldPrice.Get()) {
        // The whole text object is switched, so a block set up again does not keep the old price
        // of an earlier position.
        text->GetGameObject().SetActive(position.HasOldPrice());
        if (position.HasOldPrice()) {
            text->SetText(position.OldPrice().value_or(""));
        }
    }
    ShowOfferNode(_saleContainer.Get(), position.HasBonus());
    if (position.HasBonus()) {
        SetOfferText(_saleText, position.GetBonusString());
    }
}

void ProductionOfferPanel::OnOfferBuyClick(const UserOfferBuyProductionSlotsPosition& position)
{
    // Closing takes this block down with the view: keep what the purchase needs first.
    std::shared_ptr<UserOfferBuyProductionSlots> offer = _offer;
    std::shared_ptr<UserMapObjectProduction> building = Building();
    // Cleared before the purchase and the closing: OnDestroy would otherwise take the building out
    // of the offer that is being bought.
    _lastPosition.reset();
    if (offer != nullptr) {
        offer->BuyBankItem(position, building.get());
    }
    if (ProductionView* view = _productionPanel.Get()) {
        VariablePanelLoader::CloseThroughHost(*view);
    }
}

void ProductionOfferPanel::OnDestroy()
{
    std::shared_ptr<UserMapObjectProduction> building = Building();
    // Holds only for a block destroyed while its position is still on display; a buy click or a
    // hidden block has reset the id.
    if (_offer != nullptr && _lastPosition && building != nullptr) {
        _offer->RemoveObjectToBuy(building.get());
    }
}

std::shared_ptr<UserMapObjectProduction> ProductionOfferPanel::Building() const
{
    // Null when the building is gone or of another type; otherwise the result keeps it alive while
    // the caller works with it.
    return std::dynamic_pointer_cast<UserMapObjectProduction>(_userMapObject.lock());
}
