#pragma once
// The party buttons of the HUD on the party map: the premium pass, the room
// leaderboard and, in the Hawaii party, the beauty salon, the forest and the
// submarine, each with its alarm. The HUD sets the panel's visibility every
// second and then asks it to recompute its buttons.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

class BasicButtonWithAlarm;
class MainGuestIcon;
class PartyProgressBar;
class UserStoryOfferParty;

class PartyHUD : public engine::Component {
public:
    // The Hawaii tutorial step after which the beauty salon opens.
    static constexpr int SALOON_TUTOR_STEP = 256;

    engine::Handle<engine::GameObject> leftBottomButtons, rightBottomButtons;
    // The star bar and the main guest's icon run by themselves; the panel only carries them.
    engine::Handle<PartyProgressBar> PartyProgress;
    engine::Handle<::MainGuestIcon> MainGuestIcon;
    engine::Handle<BasicButtonWithAlarm> battlePassBtn, leadersBtn, beautySaloonBtn, forestBtn, submarineBtn;

    static std::shared_ptr<UserStoryOfferParty> Offer();
    void UpdateVisual();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick(const engine::Handle<BasicButtonWithAlarm>& button, std::function<void()> open);

    std::vector<engine::Disposable> _clickSubs;
};
