#pragma once
// Fuel sold for real money: the bank's purchase button of the submarine's
// bank position, redrawn when the position changes.

#include "UI/Screens/Party/Submarine/PartySubmarineFuelItem.h"

class UserPartySubmarine;

class PartySubmarineRealFuelItem : public PartySubmarineFuelItem {
public:
    using PartySubmarineFuelItem::Init;
    void Init(UserPartySubmarine& submarine);
    void Draw() override;
    void OnBuyClick();

    // Set with the layout: the "sale" label.
    engine::Text* _bestValue = nullptr;
    bool IsInited = false;
    UserPartySubmarine* Submarine = nullptr;

protected:
    void OnDestroy() override;

private:
    engine::Disposable _bankListener;
};
