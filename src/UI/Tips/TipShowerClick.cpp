/*
 * Logs a warning for each click and ignores the event data.
 */
#include "UI/Tips/TipShowerClick.h"

#include "GameLogger.h"

void TipShowerClick::OnPointerClick(engine::PointerEventData&)
{
    GameLogger::warning("[Tips] TipShowerClick.OnPointerClick is not implemented");
}
