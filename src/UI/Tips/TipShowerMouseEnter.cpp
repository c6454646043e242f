/*
 * Logs one warning when the pointer enters and another when it leaves, keeping no state to pair
 * the two.
 */
#include "UI/Tips/TipShowerMouseEnter.h"

#include "GameLogger.h"

void TipShowerMouseEnter::OnPointerEnter(engine::PointerEventData&)
{
    GameLogger::warning("[Tips] TipShowerMouseEnter.OnPointerEnter is not implemented");
}

void TipShowerMouseEnter::OnPointerExit(engine::PointerEventData&)
{
    GameLogger::warning("[Tips] TipShowerMouseEnter.OnPointerExit is not implemented");
}
