#pragma once
// The sixth meta event's window. Its pages are not built yet: the HUD's story icon
// knows it only by its class, to refresh when it closes.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class StoryOfferMeta6Window : public AbstractWindow {};
