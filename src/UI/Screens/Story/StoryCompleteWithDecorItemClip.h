#pragma once
// One decoration in the strip of a completed story: draws it on its view and
// hands its purchase to the window.

#include "User/Story/Decor/UserStoryDecor.h"

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
} // namespace engine
class StoryCompleteWithDecorItemClipView;
class StoryCompleteWithDecorWindow;

class StoryCompleteWithDecorItemClip : public engine::Component {
public:
    // Gives the clip template's root its view and the clip.
    static void Attach(engine::GameObject& root);

    void SetData(const UserStoryDecor& decor, StoryCompleteWithDecorWindow& win);
    const UserStoryDecor& Decor() const { return _decor; }
    // Where the bought decoration starts its flight: the view's picture.
    engine::Vector3 DropPoint() const;

    engine::Handle<StoryCompleteWithDecorItemClipView> View;

private:
    void DrawBtn();
    void DrawImg();

    UserStoryDecor _decor;
    engine::Handle<StoryCompleteWithDecorWindow> _win;
};
