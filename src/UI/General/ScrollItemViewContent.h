#pragma once
// The base of the content views of an advanced scroll list: a view draws one
// data object and is moved from row to row as rows scroll in and out.

#include "engine/scene/Component.h"

#include <memory>

class ScrollViewAdvanced;

class ScrollItemViewContent : public engine::Component {
public:
    std::shared_ptr<void> Data;

    virtual void SetData(const std::shared_ptr<void>& data) = 0;
    // The list this view belongs to, found among its parents once.
    ScrollViewAdvanced* Scroll();

private:
    ScrollViewAdvanced* _scroll = nullptr;
};
