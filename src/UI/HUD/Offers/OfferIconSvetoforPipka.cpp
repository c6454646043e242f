/*
 * SetComplete stores the state, then UpdateState shows one picture and hides the other.
 */
#include "UI/HUD/Offers/OfferIconSvetoforPipka.h"

void OfferIconSvetoforPipka::SetComplete(bool isComplete)
{
    _isComplete = isComplete;
    UpdateState();
}

void OfferIconSvetoforPipka::UpdateState()
{
    if (Active) {
        Active->SetActive(_isComplete);
    }
    if (Inactive) {
        Inactive->SetActive(!_isComplete);
    }
}
