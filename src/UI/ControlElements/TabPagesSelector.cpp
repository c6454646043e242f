/*
 * Keeps a row of toggles and a current page in step, with the toggles as the driving side. Clicks,
 * Init and the next button turn a dot on, the dot's change event reaches SelectTab, and SelectTab
 * turns the others off and stores the page. Bind must therefore have run before a dot is turned
 * on.
 */
#include "UI/ControlElements/TabPagesSelector.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"

#include "engine/ui/Toggle.h"

void TabPagesSelector::Init(int pages, int current)
{
    Bind();
    for (std::size_t i = 0; i < TabSelectors.size(); ++i) {
        if (engine::Toggle* toggle = TabSelectors[i].Get()) {
            const int index = static_cast<int>(i);
            toggle->GetGameObject().SetActive(index < pages);
            if (index < pages) {
                toggle->SetIsOn(index == current);
            }
        }
    }
    _pages = pages;
    Show(pages > 1);
}

void TabPagesSelector::Bind()
{
    if (initDone) {
        return;
    }
    initDone = true;
    for (std::size_t i = 0; i < TabSelectors.size(); ++i) {
        if (TabSelectors[i]) {
            BindToggle(*TabSelectors[i], static_cast<int>(i));
        }
    }
    BindNext();
}

void TabPagesSelector::BindToggle(engine::Toggle& toggle, int index)
{
    _subscriptions.Add(toggle.OnValueChanged().Subscribe([this, index](bool isOn) { SelectTab(index, isOn); }));
}

void TabPagesSelector::BindNext()
{
    if (ButtonNext) {
        _subscriptions.Add(ButtonNext->onClick().Subscribe([this](const engine::Unit&) { Next(); }));
    }
}

void TabPagesSelector::Show(bool visible)
{
    engine::GameObject& body = WholeBody ? *WholeBody : GetGameObject();
    body.SetActive(visible);
}

void TabPagesSelector::SelectTab(int index, bool isOn)
{
    // Turning the other dots off below raises changes with isOn false; they end here, so the page
    // is set only by the dot that went on.
    if (!isOn) {
        return;
    }
    for (std::size_t i = 0; i < TabSelectors.size(); ++i) {
        if (static_cast<int>(i) != index && TabSelectors[i]) {
            TabSelectors[i]->SetIsOn(false);
        }
    }
    _currentPage.SetValue(index);
}

void TabPagesSelector::Next()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundSwap();
    }
    const auto next = static_cast<std::size_t>(_currentPage.Value() + 1);
    // With 3 pages, page 1 leads to 2, and page 2 gives 3, which is out of range and wraps to 0.
    const std::size_t target = next < static_cast<std::size_t>(_pages) && next < TabSelectors.size() ? next : 0;
    if (target < TabSelectors.size() && TabSelectors[target]) {
        TabSelectors[target]->SetIsOn(true);
    }
}
