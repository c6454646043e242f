#pragma once
// A scroll area whose content the caller may move under a running drag (the
// chat adds or removes messages at the top) without the drag jumping.

#include "engine/ui/ScrollRect.h"

class ScrollViewDynamic : public engine::ScrollRect {
public:
    void ShiftContentStartPosition(engine::Vector2 shift) { ContentStartPosition() = ContentStartPosition() + shift; }
};
