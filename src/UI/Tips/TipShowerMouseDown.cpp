/*
 * Logs one warning for a press and another for a release, keeping no state to pair the two.
 */
#include "UI/Tips/TipShowerMouseDown.h"

#include "GameLogger.h"

void TipShowerMouseDown::OnPointerDown(engine::PointerEventData&)
{
    GameLogger::warning("[Tips] TipShowerMouseDown.OnPointerDown is not implemented");
}

void TipShowerMouseDown::OnPointerUp(engine::PointerEventData&)
{
    GameLogger::warning("[Tips] TipShowerMouseDown.OnPointerUp is not implemented");
}
