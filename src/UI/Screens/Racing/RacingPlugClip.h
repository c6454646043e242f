#pragma once
// What the racing window shows instead of a tab it cannot show: why (no
// community, too late for this race, a pause, a race to join, a finished race)
// and the matching way on: to the community building, into the race, or to the
// animal upgrader.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonText;
class EventSchedule;
class RacingCommunity;
class RacingWindow;

class RacingPlugClip : public engine::Component {
public:
    // Below this level of the animal upgrader a join takes animal 1 unasked.
    static constexpr int CHOOSE_ANIMAL_LEVEL = 2;

    engine::Handle<engine::Image> back;
    engine::Handle<engine::Image> backBig;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> text2;
    engine::Handle<ButtonText> enterBtn;
    engine::Handle<ButtonText> chooseBtn;
    engine::Handle<ButtonText> upgBtn;

    engine::Handle<RacingWindow> racingWindow;
    std::shared_ptr<RacingCommunity> Racing;
    std::shared_ptr<EventSchedule> NearestSchedule;

    static RacingPlugClip* On(engine::GameObject* node);

    // Picks the case anew each time the window shows the plug.
    void Init(RacingWindow* window);
    void OnEnterCommunityClick();
    void OnChoose();
    void OnUpgrade();
    // Enters the active race with the animal, then opens the racing window again.
    static void Join(int animalId);

protected:
    void OnDestroy() override;

private:
    void ShowNoCommunity(std::string& first);
    void ShowLate(std::string& first, std::string& second);
    void ShowSchedule(std::string& first, std::string& second);
    void UpdateLateText();
    void UpdatePauseText();
    // Shows the button with its text and the one action it has.
    void Offer(const engine::Handle<ButtonText>& button, const char* key, engine::Disposable& click, void (RacingPlugClip::*action)());

    engine::Disposable _lateUpdater;
    engine::Disposable _pauseUpdater;
    engine::Disposable _enterClick;
    engine::Disposable _chooseClick;
    engine::Disposable _upgClick;
};
