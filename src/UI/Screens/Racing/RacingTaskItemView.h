#pragma once
// One race task as a small view: its colour pin or flower, the tick of a
// flower task the player completed, the picture of the member running it and
// its award. The base of the task slot and running-task views.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class CommunityParticipant;
class RacingParticipant;
class RacingTask;
class RacingWindow;
class UserView;

class RacingTaskItemView : public engine::Component {
public:
    engine::Handle<engine::Image> back;
    engine::Handle<engine::GameObject> flower;
    engine::Handle<engine::GameObject> tick;
    engine::Handle<UserView> playerContainer;
    engine::Handle<engine::Text> award;
    engine::Handle<engine::Image> colorPin;
    // The view's own button, on its root.
    engine::Handle<BasicButton> button;

    RacingWindow* Window = nullptr;
    std::shared_ptr<RacingTask> Task;
    std::shared_ptr<::RacingParticipant> RacingParticipant;
    std::shared_ptr<::CommunityParticipant> CommunityParticipant;

    virtual void Init(std::shared_ptr<RacingTask> task, RacingWindow* window);
    // Keeps the member and looks up its record in the player's community.
    void SetRacingParticipant(std::shared_ptr<::RacingParticipant> participant);

protected:
    // Finds the base fields below the view's root.
    void Bind();
    // The view colours this picture itself: the button's press tint leaves it alone.
    void KeepColour(const engine::Handle<engine::Image>& image);
};
