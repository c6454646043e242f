#pragma once
// What the windows of the fifth and sixth meta events share: two tab pages
// (the main page first, then the rewards page) with their buttons, and a help
// button. Each page is a component on its template node, set up with the
// window; the tab shown is the only one whose button cannot be pressed.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Disposable.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

#include <cstddef>
#include <string_view>
#include <vector>

template <class Window, class Page>
class MetaEventWindow : public AbstractWindow, public IOfferWindow {
public:
    struct Tab {
        engine::Handle<BasicButton> buttonTab;
        engine::Handle<Page> page;
    };

    engine::Handle<BasicButton> helpButton;
    std::vector<Tab> tabs;

protected:
    // The help button and the tabs of the template's "tabMain"/"pageMain" and "tabRewards"/"pageRewards".
    template <class MainPage, class RewardsPage>
    MainPage* BindTabs()
    {
        engine::GameObject& root = GetGameObject();
        helpButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "helpButton"));
        auto* main = PageAt<MainPage>(root, "pageMain");
        tabs.push_back({engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "tabMain")), engine::Handle<Page>(main)});
        tabs.push_back({engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "tabRewards")),
            engine::Handle<Page>(PageAt<RewardsPage>(root, "pageRewards"))});
        WindowLayout::AddCloser(*this);
        return main;
    }
    // Each tab's button selects it; every page is set up now, the hidden one too; the first tab shows.
    template <class Help>
    void InitTabs(Window& window, Help openHelp)
    {
        const engine::Handle<Window> self(&window);
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            if (BasicButton* button = tabs[i].buttonTab.Get()) {
                _clicks.Add(button->onClick().Subscribe([self, i](const engine::Unit&) {
                    if (Window* shown = self.Get()) {
                        shown->TabClick(shown->tabs[i], true);
                    }
                }));
            }
            if (Page* page = tabs[i].page.Get()) {
                page->Init(window);
            }
        }
        if (!tabs.empty()) {
            window.TabClick(tabs.front(), false);
        }
        if (BasicButton* help = helpButton.Get()) {
            _clicks.Add(help->onClick().Subscribe([openHelp](const engine::Unit&) { openHelp(); }));
        }
    }
    // Only the clicked tab's page shows, and only the other buttons can be pressed.
    void ShowTab(const Tab& clickedTab, bool raiseSelected)
    {
        for (const Tab& tab : tabs) {
            const bool selected = tab.page.Get() == clickedTab.page.Get();
            if (BasicButton* button = tab.buttonTab.Get()) {
                if (engine::Button* pressable = button->Button()) {
                    pressable->SetInteractable(!selected);
                }
                if (raiseSelected && selected) {
                    button->GetGameObject().SetAsLastSibling();
                } else if (raiseSelected) {
                    button->GetGameObject().SetAsFirstSibling();
                }
            }
            if (Page* page = tab.page.Get()) {
                page->GetGameObject().SetActive(selected);
            }
        }
    }
    void OnDestroy() override
    {
        _clicks.Dispose();
        AbstractWindow::OnDestroy();
    }

private:
    // The page of the template's node, made when the node has none; null without the node.
    template <class P>
    static P* PageAt(engine::GameObject& root, std::string_view name)
    {
        engine::GameObject* node = WindowLayout::Node(root, name);
        if (node == nullptr) {
            return nullptr;
        }
        P* page = node->GetComponent<P>();
        return page != nullptr ? page : &node->AddComponent<P>();
    }

    engine::CompositeDisposable _clicks;
};
