#pragma once
// Page dots made from a dot template, one per page, each time it is set up.

#include "UI/ControlElements/TabPagesSelector.h"

#include "engine/scene/Template.h"

#include <optional>

namespace engine {
class RectTransform;
}

class TabPagesSelectorDynamic : public TabPagesSelector {
public:
    // Set on the template: the dot (a toggle on its root) and where dots go.
    std::optional<engine::Template> tabSelectorPrefab;
    engine::Handle<engine::RectTransform> _tabSelectorContainer;

    void Init(int pages, int current) override;

protected:
    void Awake() override {}
};
