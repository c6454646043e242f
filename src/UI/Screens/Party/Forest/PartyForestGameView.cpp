/*
 * Narrows the shared view's data with a checked cast.
 */
#include "UI/Screens/Party/Forest/PartyForestGameView.h"

#include "User/Offers/Party/UserPartyForest.h"

UserPartyForest* PartyForestGameView::PartyForest() const { return dynamic_cast<UserPartyForest*>(Data()); }
