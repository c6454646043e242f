#pragma once
// What a component tells the layout about the size its element wants. Sizes
// below 0 mean "no opinion". Among the components of one element the highest
// priority that has an opinion wins; equal priorities take the largest value.
// The layout asks for the horizontal input of every element before the
// vertical one, children before parents.

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

} // namespace engine
