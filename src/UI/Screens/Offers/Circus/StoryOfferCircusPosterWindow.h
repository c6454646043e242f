#pragma once
// The poster of a circus task: what the task asks and on which story island it
// is played, with a button that closes the poster and opens the story map
// there.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class TutorHand;
class UserStoryOfferCircusTask;

class StoryOfferCircusPosterWindow : public AbstractWindow {
public:
    // Null when no window opens.
    static StoryOfferCircusPosterWindow* Of(UserStoryOfferCircusTask& circusTask);

    void Init(UserStoryOfferCircusTask& task);
    // One pointing hand over the go button; an earlier one closes.
    void AddTutorHand();
    std::string ClassName() const override { return "StoryOfferCircusPosterWindow"; }

    ButtonText* BtnGo = nullptr;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Text> Where;
    engine::Handle<engine::Image> Back;
    UserStoryOfferCircusTask* circusTask = nullptr;
    engine::Handle<TutorHand> tutorHand;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void OnGoClick();

    engine::Disposable _goClick;
};
