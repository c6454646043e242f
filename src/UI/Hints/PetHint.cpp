/*
 * Fills a pet contract's hint with the name of its food, its time and what the player still needs.
 * FillNeed shows either the level text or the food counter, never both, and runs before the
 * contract is moved into the base.
 */
#include "UI/Hints/PetHint.h"

#include "Static/Contracts/Contract.h"
#include "Static/Items/Item.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintViews.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/ui/Text.h"

void PetHint::SetData(std::shared_ptr<Contract> data)
{
    // A null contract leaves the hint fully as it was, opacity included.
    if (!data) {
        return;
    }
    MakeTransparent();
    const std::shared_ptr<Item> food = data->InItems.empty() ? nullptr : data->InItems.front().GetItem();
    HintViews::SetText(title.Get(), food ? food->Name() : std::string());
    HintViews::SetText(time.Get(), TextFormatting::GetNumericTime(data->GetTime(false, nullptr)));
    FillNeed(*data);
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

void PetHint::FillNeed(const Contract& contract)
{
    // Reaching the level is enough: with a minimum of 10, level 9 is locked and level 10 sees the
    // counter.
    const bool locked = HintViews::PlayerLevel() < contract.MinPlayerLevel;
    HintViews::Show(level.Get(), locked);
    HintViews::Show(counter.Get(), !locked);
    if (locked) {
        HintViews::SetText(level.Get(), Utils::Localize("need_user_level", {std::to_string(contract.MinPlayerLevel)}));
        return;
    }
    if (!counter || contract.InItems.empty()) {
        return;
    }
    const ItemCount& need = contract.InItems.front();
    const std::shared_ptr<Item> food = need.GetItem();
    counter->SetItem(food).Done();
    // An item that cannot be found counts as 0 owned; with 3 owned of 5 needed the text is "3/5".
    const int amount = food ? food->UserAmountFromAreaAndMain() : 0;
    HintViews::SetText(counter->count.Get(), std::to_string(amount) + "/" + std::to_string(need.Count));
}
