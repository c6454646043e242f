#pragma once
// Gives a map object what the farm's production buildings have built in: the
// tap that collects finished goods or opens the production panel, the work
// and idle animations, and the sleep bubble of an idle building at home.

#include "Map/Components/MapObjectProductionAbstractComponent.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"

class MapObjectProductionComponent : public MapObjectProductionAbstractComponent {
public:
    // Local positions of the art's bones "contr_from" and "contr_to".
    engine::Vector2 GetContractsFromPoint{};
    engine::Vector2 GetContractsToPoint{};
    MapObjectPanels::Panel zzzIcon;

    virtual bool NeedSleepIcon() const;
    virtual void OpenProductionPanel();
    // The work or idle animation and the sleep bubble; once a second.
    virtual void OnTimer();
    void PlaySoundCollect() const;
    // Buys the owner's next slot; false when the model refuses.
    bool BuySlot();
    // Shows the art's luxury parts while every star of the entity is earned, and hides them otherwise.
    void UpdateLuxeryState();

    bool OnClick() override;
    void UpdateAfterContent() override;
    void SetupPanels() override;
    void Destroy() override;

private:
    void ShowWorking();
    void ShowIdle();

    engine::Disposable _timer;
    bool _zzzSpawning = false;
};
