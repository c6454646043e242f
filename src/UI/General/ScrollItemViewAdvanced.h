#pragma once
// One row of an advanced scroll list: cheap, made for every data object; it
// holds a content view only while it shows inside the scroll area.

#include "UI/General/VisibilityControlTarget.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

class ScrollItemViewContent;
class ScrollViewAdvanced;
class VisibilityController;

class ScrollItemViewAdvanced : public engine::Component, public VisibilityControlTarget {
public:
    // The place of the content view inside the row, and the rectangle tested.
    engine::Handle<engine::RectTransform> container;
    std::shared_ptr<void> Data;
    ScrollViewAdvanced* Scroll = nullptr;
    engine::Handle<ScrollItemViewContent> Content;
    engine::Handle<::VisibilityController> VisibilityController;
    bool isVisible = false;

    void Init(ScrollViewAdvanced* scroll, std::shared_ptr<void> data);
    void Check();

    bool IsVisible() const override { return isVisible; }
    // A screen may call it to make the row's content at once.
    void OnVisible() override;
    void OnInvisible() override;
    engine::RectTransform* Transform() const override { return container.Get(); }
};
