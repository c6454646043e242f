/*
 * Shows the first marks of a row and hides the rest; five marks at progress 0.5 give floor(2.5) =
 * 2.
 */
#include "UI/Screens/Party/Guests/PartyGuestBar.h"

#include "engine/scene/GameObject.h"

#include <cmath>

void PartyGuestBar::Init(int count)
{
    for (int i = 0; i < Count(); ++i) {
        if (elements[i] != nullptr) {
            elements[i]->SetActive(i < count);
        }
    }
}

void PartyGuestBar::Init(float progress)
{
    Init(static_cast<int>(std::floor(static_cast<float>(Count()) * progress)));
}
