#include "UI/Screens/Party/PartyEndTimerWindow.h"

#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

void PartyEndTimerWindow::OnAwake()
{
    PartyWindow::OnAwake();
    _timer = engine::FrameStreams::Interval(1.0f, [this] { Tick(); });
}

void PartyEndTimerWindow::OnDestroy()
{
    _timer.Dispose();
    PartyWindow::OnDestroy();
}

void PartyEndTimerWindow::Tick()
{
    if (Party == nullptr || WasClose()) {
        return;
    }
    const std::int64_t left = Party->PartyEndExtraTimeLeft();
    if (auto* timer = Utils::GetChildComponentByName<engine::Text>(GetGameObject(), "timer")) {
        timer->SetText(TextFormatting::GetCharNumericTime(std::max<std::int64_t>(left, 0), true, 2, false, false));
    }
    if (left > 0) {
        return;
    }
    _timer.Dispose();
    const auto party = Party;
    Close();
    party->TryOpenWindow(std::nullopt);
}
