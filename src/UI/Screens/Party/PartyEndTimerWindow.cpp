/*
 * Counts the party's extra end time down once a second and hands over to the party when it runs
 * out. Init draws the first tick at once and then starts the repeating timer; each tick reads the
 * time from the party again, so no count is kept in the window. The last tick stops the timer,
 * closes the window and lets the party open what follows.
 */
#include "UI/Screens/Party/PartyEndTimerWindow.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Party/PartyInviteWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

PartyEndTimerWindow* PartyEndTimerWindow::Of(const std::shared_ptr<UserStoryOfferParty>& party)
{
    if (party == nullptr) {
        return nullptr;
    }
    PartyEndTimerWindow* window = OpenFor<PartyEndTimerWindow>(party);
    if (window != nullptr) {
        window->Init(party);
    }
    return window;
}

void PartyEndTimerWindow::OnAwake()
{
    PartyWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    Icon = WindowLayout::ImageAt(root, "Icon");
    goToButton = WindowLayout::ButtonAt(root, "goToButton");
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    time = WindowLayout::TextAt(root, "time");
}

void PartyEndTimerWindow::OnDestroy()
{
    _timer.Dispose();
    PartyWindow::OnDestroy();
}

void PartyEndTimerWindow::Init(const std::shared_ptr<UserStoryOfferParty>& party)
{
    Party = party;
    PartyInviteWindow::DrawParty(party->PartyId, "rating_title_time_zero", title, desc, Icon);
    OnClick("goToButton", [this] { Close(); });
    if (goToButton.Get() != nullptr) {
        goToButton->SetText(Utils::Localize("ok"));
    }
    // Run before the timer starts, so the text is there without a second's wait. If no time is
    // left this tick closes the window, and the check below then starts no timer.
    OnTimer();
    if (!WasClose()) {
        _timer = engine::FrameStreams::Interval(1.0f, [this] { OnTimer(); });
    }
}

std::int64_t PartyEndTimerWindow::TimeLeft() const { return Party != nullptr ? Party->PartyEndExtraTimeLeft() : 0; }

void PartyEndTimerWindow::OnTimer()
{
    if (Party == nullptr || WasClose()) {
        return;
    }
    const std::int64_t left = TimeLeft();
    // Clamped for display only: -5 is drawn as zero, while left stays -5 and still ends the
    // countdown below.
    WindowLayout::SetText(time, TextFormatting::GetNumericTime(std::max<std::int64_t>(left, 0), true, true));
    // Rebuilt at once, so the parent fits the new text now and not at a later layout pass.
    if (time.Get() != nullptr && time->GetGameObject().Parent() != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*time->GetGameObject().Parent()));
    }
    if (left >= 1) {
        return;
    }
    _timer.Dispose();
    // A copy of its own keeps the party alive and reachable whatever Close does to the window.
    const auto party = Party;
    Close();
    party->TryOpenWindow(std::nullopt);
}
