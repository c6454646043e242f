#pragma once
// The free fuel: "take_it" once its wait is over, else the time left; a ready
// advert offers it doubled.

#include "UI/Screens/Party/Submarine/PartySubmarineFuelItem.h"

#include "engine/core/Color.h"

class AdOptions;
class UserPartySubmarine;

class PartySubmarineFreeFuelItem : public PartySubmarineFuelItem {
public:
    using PartySubmarineFuelItem::Init;
    void Init(UserPartySubmarine& submarine);
    int State() const override;
    void Draw() override;
    void OnTimer() override;
    void SetState(int state) override;
    void OnTakeClick();

    // Set with the layout: the label and its look in the two states.
    engine::Text* buttonText = nullptr;
    engine::Color readyMaterial{1, 1, 1, 1};
    engine::Color waitMaterial{0.85f, 0.85f, 0.85f, 1};

private:
    void UpdateCount();
    void Take(const AdOptions* advert, bool needDrop);

    UserPartySubmarine* _submarine = nullptr;
    int _lastCount = -1;
};
