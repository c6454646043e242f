/*
 * Turns button clicks into a selected tab index and derives each button's visibility from that
 * index, the number of tabs in use and activateOnlyChosen. Set and SetCurrentActivePanels carry a
 * change to linked bars, while SetInner changes one bar alone.
 */
#include "UI/ControlElements/TabPanel.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/NotificationCounter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>

void TabPanel::Init()
{
    // Dropping the old subscriptions lets Init run again after buttons change without a click
    // selecting twice.
    _clicks.Clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) {
            const int index = static_cast<int>(i);
            _clicks.Add(buttons[i]->onClick().Subscribe([this, index](const engine::Unit&) { Set(index); }));
        }
    }
    _currentActivePanels = static_cast<int>(buttons.size());
}

void TabPanel::SetCurrentActivePanels(int value)
{
    // An unchanged count stops here, so bars linked to each other end after one pass.
    if (value == _currentActivePanels) {
        return;
    }
    _currentActivePanels = value;
    Refresh();
    for (const auto& linked : linkedPanels) {
        if (linked) {
            linked->SetCurrentActivePanels(value);
        }
    }
}

void TabPanel::Set(int index)
{
    SetInner(index);
    for (const auto& linked : linkedPanels) {
        if (linked) {
            // SetInner does not pass the index on, so two bars linked to each other do not call
            // back and forth.
            linked->SetInner(index);
        }
    }
}

void TabPanel::SetInner(int index)
{
    if (clampValues) {
        // The inner max keeps the upper bound at 0 when there are no buttons; std::clamp must not
        // get a bound below the lower one.
        index = std::clamp(index, 0, std::max(0, static_cast<int>(buttons.size()) - 1));
    }
    lastIndex = index;
    Refresh();
}

void TabPanel::Refresh()
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) {
            const int index = static_cast<int>(i);
            // With three buttons in use and tab 1 selected, activateOnlyChosen shows button 1
            // alone; without it buttons 0 and 2 show.
            buttons[i]->GetGameObject().SetActive(index < _currentActivePanels && activateOnlyChosen != (index != lastIndex));
        }
    }
}

void TabPanel::SetTabCounter(int tabIndex, int count, int canBuildCount, bool needGreen)
{
    if (tabIndex < 0 || tabIndex >= static_cast<int>(notifs.size()) || !notifs[static_cast<std::size_t>(tabIndex)]) {
        return;
    }
    NotificationCounter& counter = *notifs[static_cast<std::size_t>(tabIndex)];
    if (count >= 1) {
        counter.SetCount(count);
    } else {
        counter.SetAlarm(canBuildCount > 0, needGreen);
    }
}

void TabPanel::SetIcon(int index, std::optional<engine::Sprite> s)
{
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(index)]) {
        return;
    }
    if (engine::Image* icon = buttons[static_cast<std::size_t>(index)]->Icon()) {
        icon->SetSprite(std::move(s));
        icon->SetPreserveAspect(true);
    }
}

void TabPanel::Awake()
{
    Init();
    Refresh();
}
