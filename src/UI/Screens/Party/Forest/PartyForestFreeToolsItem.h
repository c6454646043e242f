#pragma once
// The free tool pack: "take_it" once its wait is over, else the time left; an
// advert at the pack's point offers it doubled.

#include "UI/Screens/Party/Forest/PartyForestToolsItem.h"

#include "engine/core/Color.h"

class AdOptions;

class PartyForestFreeToolsItem : public PartyForestToolsItem {
public:
    // Set with the layout: the label colours of the two states.
    engine::Text* buttonText = nullptr;
    engine::Color readyMaterial{1, 1, 1, 1};
    engine::Color waitMaterial{0.85f, 0.85f, 0.85f, 1};

    int State() const override;
    void Draw() override;
    void OnTimer() override;
    void SetState(int state) override;
    void OnBuyClick() override;

private:
    void Take(const AdOptions* advert, bool needDrop);
};
