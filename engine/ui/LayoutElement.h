#pragma once
// Overrides the sizes an element asks of the layout; a value below 0 leaves the
// other components of the element to decide. With IgnoreLayout the element is
// left out of its parent's layout group.

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { SetProperty(_minWidth, value); }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { SetProperty(_preferredWidth, value); }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { SetProperty(_flexibleWidth, value); }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { SetProperty(_minHeight, value); }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { SetProperty(_preferredHeight, value); }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { SetProperty(_flexibleHeight, value); }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value);
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override { MarkDirty(); }
    void MarkDirty();

private:
    void SetProperty(float& field, float value);

    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    int _layoutPriority = 1;
    bool _ignoreLayout = false;
};

} // namespace engine
