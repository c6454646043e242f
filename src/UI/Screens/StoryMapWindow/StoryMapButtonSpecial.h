#pragma once
// A labelled special button of the story map, such as the way home.

#include "engine/core/Reactive.h"
#include "engine/core/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;

class StoryMapButtonSpecial : public engine::Component {
public:
    engine::Handle<BasicButton> btn;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> bottomOrnament;
    engine::Handle<engine::GameObject> textOrnament;

    // The fields from the children named after them, the button on the node itself.
    static StoryMapButtonSpecial* Attach(engine::GameObject& node);

    // The button's click; a stream of its own without a button.
    engine::Subject<engine::Unit>& onClick();
    void InitHome();

private:
    engine::Subject<engine::Unit> _noClick;
};
