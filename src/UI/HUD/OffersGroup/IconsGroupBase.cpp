/*
 * Shows a group's node while its content holds at least one counted icon, and hides it otherwise.
 * The start step and each added icon run the same visual refresh, which then updates the alarm
 * badge and calls the subclass's layout hook. A repeating timer rechecks the badge between
 * refreshes.
 */
#include "UI/HUD/OffersGroup/IconsGroupBase.h"

#include "UI/HUD/Offers/OfferIcon.h"

#include "engine/core/FrameStreams.h"
#include "engine/ui/LayoutGroup.h"

std::vector<OfferIcon*> IconsGroupBase::Icons() const
{
    std::vector<OfferIcon*> icons;
    if (!panelContent) {
        return icons;
    }
    for (engine::GameObject* child : panelContent->GetGameObject().Children()) {
        OfferIcon* icon = child->GetComponent<OfferIcon>();
        // ActiveSelf looks at the icon's own flag, so icons under a hidden group still count and
        // can bring it back.
        if (icon != nullptr && child->ActiveSelf() && icon->Enabled()) {
            icons.push_back(icon);
        }
    }
    return icons;
}

void IconsGroupBase::Start()
{
    UpdateVisual();
    _timer = engine::FrameStreams::Interval(TIMER_PERIOD, [this] { TimerTick(); });
}

void IconsGroupBase::TimerTick()
{
    // The interval keeps running while the group is hidden.
    if (!GetGameObject().ActiveInHierarchy()) {
        return;
    }
    CheckAlarm();
    OnTimer();
}

void IconsGroupBase::UpdateVisual()
{
    const bool active = IconsCount() > 0;
    GetGameObject().SetActive(active);
    if (!active) {
        return;
    }
    if (position == Position::AlwaysBottom) {
        GetGameObject().SetAsLastSibling();
    }
    CheckAlarm();
    OnUpdate();
}

void IconsGroupBase::CheckAlarm()
{
    if (alarmPanel) {
        alarmPanel->SetActive(NeedShowAlarm());
    }
}

void IconsGroupBase::AddContent(OfferIcon& content)
{
    if (panelContent) {
        content.GetGameObject().SetParent(&panelContent->GetGameObject(), false);
    }
    UpdateVisual();
}
