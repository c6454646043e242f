/*
 * Runs the common part of the entry windows: Init fills the texts from the keys a derived class
 * supplies, a repeating timer updates the time left, and the button asks the contest to enter.
 * OnAwake has to find the views before Init writes to them.
 */
#include "UI/Screens/Pvp2/PvpEnterWindowBase.h"

#include "Map/MapObjects/MapObjectFeatures.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPTime.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

PvpEnterWindowBase::~PvpEnterWindowBase()
{
    TimerListener.Dispose();
    _click.Dispose();
}

void PvpEnterWindowBase::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    timer = WindowLayout::TextAt(root, "timer");
    btn = WindowLayout::ButtonAt(root, "btn");
    WindowLayout::AddCloser(*this);
}

void PvpEnterWindowBase::Init(std::shared_ptr<UserPVPTime> schedule)
{
    pvpTime = std::move(schedule);
    WindowLayout::SetText(title, Utils::Localize("pvp_title_info"));
    WindowLayout::SetText(desc, Utils::Localize(DescKey()));
    engine::Handle<PvpEnterWindowBase> self(this);
    if (ButtonText* button = btn.Get()) {
        button->SetText(Utils::Localize(ButtonKey()));
        _click.Dispose();
        _click = button->onClick().Subscribe([self](const engine::Unit&) {
            if (PvpEnterWindowBase* window = self.Get()) {
                window->Enter();
            }
        });
    }
    TimerListener.Dispose();
    // Without time left no timer is started, and the OnTimer call at the end of Init closes the
    // window.
    if (pvpTime != nullptr && pvpTime->TimeLeftToEnd() > 0) {
        TimerListener = engine::FrameStreams::Interval(1.0f, [self] {
            if (PvpEnterWindowBase* window = self.Get()) {
                window->OnTimer();
            }
        });
    }
    // Shows the time at once instead of leaving the text unset until the first tick.
    OnTimer();
}

void PvpEnterWindowBase::OnTimer()
{
    // A missing schedule counts as one that has ended.
    const std::int64_t left = pvpTime != nullptr ? pvpTime->TimeLeftToEnd() : 0;
    if (left <= 0) {
        TimerListener.Dispose();
        Close();
        return;
    }
    WindowLayout::SetText(timer, TextFormatting::GetNumericTime(left, true, true));
}

void PvpEnterWindowBase::Enter()
{
    UserPVP* contest = MapObjectFeatures::Instance().PVP();
    if (contest == nullptr || pvpTime == nullptr) {
        return;
    }
    engine::Handle<PvpEnterWindowBase> self(this);
    contest->enter(*pvpTime).Done(
        [self] {
            if (PvpEnterWindowBase* window = self.Get()) {
                // OnEntered must come before Close: PvpEnterInfoWindow answers false on closing if
                // its promise is still pending. If entering fails neither runs, and the window
                // stays open for another try.
                window->OnEntered();
                window->Close();
            }
        },
        [](const std::exception_ptr&) {});
}
