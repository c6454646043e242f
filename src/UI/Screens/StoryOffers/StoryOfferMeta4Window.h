#pragma once
// The tortoise story offer's window. Its pages are not built yet: the HUD's story icon
// knows it only by its class, to refresh when it closes.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class StoryOfferMeta4Window : public AbstractWindow {};
