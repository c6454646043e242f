/*
 * Rebuilds the dots on each Init, then hands over to the base class to show them and turn on the
 * current one. Without a dot template or container the row stays empty.
 */
#include "UI/ControlElements/TabPagesSelectorDynamic.h"

#include "UI/ControlElements/BasicButton.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

void TabPagesSelectorDynamic::Init(int pages, int current)
{
    _subscriptions.Clear();
    for (const auto& dot : TabSelectors) {
        if (dot) {
            engine::Object::Destroy(&dot->GetGameObject());
        }
    }
    TabSelectors.clear();
    if (tabSelectorPrefab && _tabSelectorContainer) {
        for (int i = 0; i < pages; ++i) {
            auto* toggle = tabSelectorPrefab->Instantiate(&_tabSelectorContainer->GetGameObject())
                               .GetComponent<engine::Toggle>();
            if (toggle != nullptr) {
                TabSelectors.emplace_back(toggle);
                BindToggle(*toggle, i);
            }
        }
        Utils::ForceRebuildLayoutOnNextFrame(*_tabSelectorContainer);
    }
    if (ButtonNext) {
        // This drops the listeners of the next button, not just this selector's, so others must
        // subscribe after Init.
        ButtonNext->onClick().Clear();
    }
    BindNext();
    // The new dots are bound already; the flag keeps Bind in the base Init from subscribing them
    // twice.
    initDone = true;
    TabPagesSelector::Init(pages, current);
}
