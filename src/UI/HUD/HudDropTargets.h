#pragma once
// The HUD's landing places for reward flights, with its storage bars: a
// flying storage item opens the bar of its type.

#include "UI/DropTargets.h"

#include "engine/scene/Handle.h"

#include <vector>

class SiloAndShedHudSideView;

class HudDropTargets : public DropTargets {
public:
    // The silo's, the shed's and the fish storage's bars, in that order.
    std::vector<engine::Handle<SiloAndShedHudSideView>> SideViews;

    void ShowSideView(const ItemCount& pack) override;
};
