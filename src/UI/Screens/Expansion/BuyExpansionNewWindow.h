#pragma once
// The window that buys a land expansion of the home farm. Its template opens
// and closes like any window; it remembers the expansion it was opened for,
// so that a pack bought from it opens that very expansion.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

class MapHomeExpansion;
class WindowsController;

class BuyExpansionNewWindow : public AbstractWindow {
public:
    static BuyExpansionNewWindow* Of(WindowsController& windows, const MapHomeExpansion& expansion);

    void Init(const MapHomeExpansion& expansion);

    engine::Handle<const MapHomeExpansion> Expansion;
};
