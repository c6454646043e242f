#pragma once
// One connecting line of the academy tree: a fill bar stretched over the line
// and two end caps (its three children, in that order), each cap's first child
// being its filled look. Drawn empty or filled; a replayed fill grows the bar
// from the line's start and lights the end cap when it arrives.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

class AcademyTreeLine : public engine::Component {
public:
    float animTime = 1;
    engine::Tween fillHor;
    engine::Tween fillVert;
    // A horizontal line's start side: (0, 0.5) from the left, (1, 0.5) from the right.
    engine::Vector2 pivot{0, 0};
    bool isVertical = false;

    // Shows or hides, together, the fill bar and both caps' filled looks.
    void FillLine(bool value);
    void SetFilled(bool value) { FillLine(value); }
    bool IsFilled() const;
    // Resolved once the bar has grown over the whole line; never when the line dies first.
    engine::Promise<void> PlayFill();

protected:
    void OnDestroy() override;

private:
    engine::GameObject* Part(int index) const;
    engine::GameObject* CapLook(int index) const;
};
