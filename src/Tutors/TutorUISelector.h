#pragma once
// An overlay on the HUD's top layer that shows a copy of one interface element
// above its own background, with a speech bubble, an arrow or a pointing hand.
// In the bubble and arrow forms a button in front takes the player's tap; in
// the hand form the copy itself can be pressed.

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class TutorUISelector : public engine::Component {
public:
    static constexpr const char* PATH = "Tutor/TutorUISelector";

    // Made from the template with its bubble and arrow hidden; rejected when it cannot be made.
    static engine::Promise<engine::Handle<TutorUISelector>> CreateUISelector();
    // A copy of the element with a bubble saying `text`, moved by the offset.
    static engine::Promise<engine::Handle<TutorUISelector>> CreateBubbleUISelector(
        engine::GameObject* objToSelect, const std::string& text, engine::Vector2 bubbleOffset);
    // A copy of the element with an arrow saying `text`, moved by the offset and turned toward the copy.
    static engine::Promise<engine::Handle<TutorUISelector>> CreateArrowUISelector(
        engine::GameObject* objToSelect, const std::string& text, engine::Vector2 arrowOffset);
    // A copy of the button that can be pressed, with a hand on it; a press runs only `onClick`.
    // The hand keeps the turn its asset gives it, whatever the direction.
    static engine::Promise<engine::Handle<TutorUISelector>> CreateButtonHandUISelector(engine::GameObject* btn,
        std::function<void()> onClick, engine::Vector2 offset, float handDirection, bool alphaBack);

    // A tap on the front button runs `action` alone.
    void OnClick(std::function<void()> action);
    void Close();
    // The element copied into `content`, in the source's place and size; null without a source or content.
    engine::GameObject* CreateObjectCopy(engine::GameObject* objToSelect);
    // Turns the arrow toward the point (in the arrow group's parent space), its text kept level.
    void RotateArrowToPoint(engine::Vector3 target);

    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Button> frontLockerBtn;
    engine::Handle<engine::GameObject> frontLocker;
    engine::Handle<engine::Image> back;
    engine::Handle<engine::GameObject> bubble;
    engine::Handle<engine::Text> bubbleText;
    engine::Handle<engine::GameObject> smartArrow;
    engine::Handle<engine::GameObject> arrow;
    engine::Handle<engine::Text> arrowText;

private:
    void Bind();
};
