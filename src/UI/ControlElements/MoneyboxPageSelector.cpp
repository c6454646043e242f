/*
 * Builds one panel entry per page, plus a dot toggle when the template and its parent are set,
 * then starts the base carousel on page 0. Page changes go to the base first and then to the
 * panels.
 */
#include "UI/ControlElements/MoneyboxPageSelector.h"

#include "UI/ControlElements/CarouselPages.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

void MoneyboxPageSelector::Init(const std::vector<engine::GameObject*>& content)
{
    // Both lists are emptied first, so a repeated Init does not keep entries for the previous
    // pages.
    _panels.clear();
    toggles.clear();
    SetMax(static_cast<int>(content.size()));
    for (engine::GameObject* page : content) {
        if (dot && dotParent) {
            toggles.emplace_back(dot->Instantiate(dotParent.Get()).GetComponent<engine::Toggle>());
        }
        _panels.emplace_back(page);
    }
    if (panelParent) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panelParent);
    }
    Current.SetValue(0);
    CarouselControlls::Init();
}

void MoneyboxPageSelector::OnChangePage(int page)
{
    CarouselControlls::OnChangePage(page);
    CarouselPages::ShowOnly(_panels, page, panelParent.Get());
}
