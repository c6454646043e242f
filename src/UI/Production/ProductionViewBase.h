#pragma once
// The base of the production panels: the operations their contract, slot and
// button cells call, and the sounds the panels play.

#include "UI/Panels/UiPanelBase.h"

#include <memory>

class Contract;
class UserMapObjectSpeedUpHouse;

class ProductionViewBase : public UiPanelBase {
public:
    static constexpr float HINT_APPEAR_DELAY = 0.4f;

    // A contract cell was tapped or dropped on the panel.
    virtual void TryRunContract(std::shared_ptr<::Contract> contract) = 0;
    virtual void AddSlotOnFirstClick() {}
    virtual void AddSlot() = 0;
    virtual void SpeedUpContract() = 0;
    virtual void RemoveContract() {}
    virtual std::shared_ptr<UserMapObjectSpeedUpHouse> SpeedUpHouse() = 0;
    virtual bool NeedHideDiamond() = 0;
    virtual bool NeedHideRemoveButton() const { return true; }

    static void PlaySoundRunContract();
    static void PlaySoundPurchase();
    static void PlaySoundClick();
    static void PlaySoundDragClick();
    static void PlaySoundDSpeedUpVagon();
};
