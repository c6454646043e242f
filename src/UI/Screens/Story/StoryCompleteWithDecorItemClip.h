#pragma once
// One decoration in the strip of a completed story: its picture and its own
// buy button, which hands the purchase to the window.

#include "User/Story/Decor/UserStoryDecor.h"

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class ButtonTextIcon;
class StoryCompleteWithDecorWindow;

class StoryCompleteWithDecorItemClip : public engine::Component {
public:
    // Binds "EntityIcon" and "Btn" on the clip template's root.
    static void Attach(engine::GameObject& root);

    void SetData(const UserStoryDecor& decor, StoryCompleteWithDecorWindow& win);
    const UserStoryDecor& Decor() const { return _decor; }
    // Where the bought decoration starts its flight.
    engine::Vector3 DropPoint() const;

    engine::Handle<engine::RectTransform> EntityIcon;
    engine::Handle<ButtonTextIcon> Btn;

private:
    void DrawBtn();
    void DrawImg();

    UserStoryDecor _decor;
    engine::Handle<StoryCompleteWithDecorWindow> _win;
};
