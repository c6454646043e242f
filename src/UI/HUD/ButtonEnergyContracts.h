#pragma once
// The energy-contracts button of story islands and the party map: its mark
// says a contract of the shown map is done or one can start. It follows the
// loaded map's contracts and re-checks them once a second while they exist.

#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine

class UserMap;
class UserMapEnergyContractsComponent;

class ButtonEnergyContracts : public BasicButton {
public:
    engine::Handle<engine::Image> IconImportant;

    void Refresh();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnMapLoaded(const UserMap& map);
    void Detach();
    void KeepTimer(bool running);

    // The shown map's contracts; none off such maps.
    UserMapEnergyContractsComponent* component = nullptr;
    engine::Disposable _componentSub;
    engine::Disposable _mapLoadedSub;
    engine::Disposable _mapChangeSub;
    engine::Disposable timerUpdate;
};
