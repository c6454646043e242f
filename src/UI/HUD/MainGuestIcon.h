#pragma once
// The party main guest's icon in the HUD's party panel: its face, the stars of
// the stage on a slider, one timer per stage (or the endless mark while the
// main guest stays without a time limit), and a button that opens the main
// guest's picture. It follows the party's stage and task events and a 500 ms
// clock, through which stars that fall away over time reach the slider.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class IconTextView;
class UserStoryOfferParty;

class MainGuestIcon : public engine::Component {
public:
    static constexpr float PROGRESS_DURATION = 0.5f;
    static constexpr float TIMER_PERIOD = 0.5f;

    engine::Handle<engine::Image> guestIcon;
    engine::Handle<BasicButton> button;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> starsText;
    engine::Handle<IconTextView> TimerStage0, TimerStage1, TimerStage2;
    engine::Handle<engine::GameObject> TimerInfinity;
    // May be absent.
    engine::Handle<engine::GameObject> regressIndicator;
    std::shared_ptr<UserStoryOfferParty> Party;

    // Stage 1 gives TimerStage1, stage 2 TimerStage2, any other TimerStage0.
    IconTextView* ActiveTimer() const;
    void UpdateVisual();
    void UpdateProgress(bool force);
    void OnTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPartyChanged();
    // The main guest's stage has no time limit.
    bool IsEndless() const;

    void StopListening();

    engine::Disposable Timer;
    engine::Disposable _clicks;
    bool _listening = false;
};
