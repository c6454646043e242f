#pragma once
// The flower event's window. Its weeks and days are not built yet: the HUD's
// flower icon knows it only by its class, to refresh when it closes.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class OfferFlowersWindow : public AbstractWindow {};
