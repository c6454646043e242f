/*
 * Turns a step count into lit and dark lamps.
 */
#include "UI/HUD/Offers/OfferIconSvetofor.h"

void OfferIconSvetofor::SetProgress(int progressCount)
{
    int number = 1;
    for (const engine::Handle<OfferIconSvetoforPipka>& pipka : Pipki) {
        if (pipka) {
            pipka->SetComplete(progressCount >= number);
        }
        // An empty handle still uses up its number.
        ++number;
    }
}
