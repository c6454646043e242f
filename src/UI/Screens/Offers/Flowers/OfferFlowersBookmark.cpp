/*
 * Keeps a tab's selected and alarm flags and shows them by switching child nodes on and off.
 * SetSelected and SetAlarm store their flag before refreshing, and Awake applies both, so values
 * set before the nodes are found are not lost. Lock, title and click action go straight to the
 * button without being stored, so they have to be set after Awake.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersBookmark.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <utility>

void OfferFlowersBookmark::Awake()
{
    engine::GameObject& root = GetGameObject();
    ActiveContainer = engine::Handle<engine::GameObject>(WindowLayout::Node(root, "ActiveContainer"));
    InactiveContainer = engine::Handle<engine::GameObject>(WindowLayout::Node(root, "InactiveContainer"));
    Alarm = engine::Handle<engine::GameObject>(WindowLayout::Node(root, "Alarm"));
    Btn = engine::Handle<ButtonText>(WindowLayout::ButtonAt(root, "Btn"));
    // A press tints over the tab's own colours, so its caption stays dark after the tap.
    if (Btn) {
        Btn->ColorMultiply = true;
    }
    UpdateState();
    UpdateAlarm();
}

void OfferFlowersBookmark::OnDestroy() { _clicks.Dispose(); }

void OfferFlowersBookmark::SetSelected(bool selected)
{
    _isSelected = selected;
    UpdateState();
}

void OfferFlowersBookmark::SetAlarm(bool needAlarm)
{
    _needAlarm = needAlarm;
    UpdateAlarm();
}

void OfferFlowersBookmark::SetLock(bool needLock)
{
    if (Btn) {
        Btn->SetLock(needLock, false, true);
    }
}

void OfferFlowersBookmark::SetTitle(std::string title)
{
    if (Btn) {
        Btn->SetText(std::move(title));
    }
}

void OfferFlowersBookmark::SetOnClick(std::function<void()> action)
{
    if (Btn) {
        // Each call adds a subscription without removing earlier ones, so two calls make one tap
        // run both actions. The action must not be empty, as calling an empty std::function
        // throws.
        _clicks.Add(Btn->onClick().Subscribe([action = std::move(action)](const engine::Unit&) { action(); }));
    }
}

void OfferFlowersBookmark::UpdateState()
{
    // Both containers follow one flag in opposite senses, so the two looks are not shown together.
    WindowLayout::SetActive(ActiveContainer.Get(), _isSelected);
    WindowLayout::SetActive(InactiveContainer.Get(), !_isSelected);
}

void OfferFlowersBookmark::UpdateAlarm() { WindowLayout::SetActive(Alarm.Get(), _needAlarm); }
