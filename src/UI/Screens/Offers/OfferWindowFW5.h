#pragma once
// The window of a later flower edition; it looks as the first event's until its screen is built.

#include "UI/Screens/Offers/OfferFlowersWindow.h"

class OfferWindowFW5 : public OfferFlowersWindow {};
