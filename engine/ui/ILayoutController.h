#pragma once
// Components that set sizes and positions when a layout is rebuilt: first
// every horizontal value, parents before children, then every vertical one.
// A self controller sets its own rectangle and runs before the other
// controllers of its element; a layout group places its children.

namespace engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

class ILayoutGroup : public ILayoutController {};

} // namespace engine
