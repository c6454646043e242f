/*
 * Fills the energy contract hint, reading both texts before the record is moved into the base
 * class.
 */
#include "UI/Hints/EnergyContractHint.h"

#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void EnergyContractHint::SetData(EnergyContractHintData data)
{
    HintViews::SetText(title.Get(), data.title);
    HintViews::SetText(desc.Get(), data.desc);
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}
