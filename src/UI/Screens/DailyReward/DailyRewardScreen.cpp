/*
 * Runs the marathon calendar window, which numbers its day slots and hands over today's reward
 * through callbacks supplied by the caller. The window opens only if a reward is waiting. A tap on
 * today's slot arrives in ClickBtn and other ways out arrive in Close; both share one flag, so
 * whichever comes first hands over the reward and the other skips it.
 */
#include "UI/Screens/DailyReward/DailyRewardScreen.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/DailyReward/DailyRewardSlotView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view DAILY_REWARD_HOST_KIND = "character";

} // namespace

bool DailyRewardScreen::ShowMarathonWindow(Marathon marathon)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr && ShowMarathonWindow(*windows, std::move(marathon));
}

bool DailyRewardScreen::ShowMarathonWindow(WindowsController& windows, Marathon marathon)
{
    // An unset callback counts as no reward; calling an empty std::function would throw.
    if (!marathon.HaveTodayReward || !marathon.HaveTodayReward()) {
        return false;
    }
    return windows.ScreenChange<DailyRewardScreen>(
               false, [&marathon](DailyRewardScreen& screen) { screen.Init(std::move(marathon)); }, false)
        != nullptr;
}

// The day slots are the children of "views" in day order.
void DailyRewardScreen::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = Utils::GetChildComponentByName<engine::Text>(root, "titleText");
    descText = Utils::GetChildComponentByName<engine::Text>(root, "descText");
    back = Utils::GetChildComponentByName<engine::Image>(root, "back");
    head = Utils::GetChildComponentByName<engine::Image>(root, "head");
    if (auto* slots = Utils::GetChildComponentByName<engine::RectTransform>(root, "views")) {
        for (engine::GameObject* child : slots->GetGameObject().Children()) {
            // The slot component is created here, so Bind has to follow before Init touches its
            // nodes.
            auto& slot = child->AddComponent<DailyRewardSlotView>();
            slot.Bind();
            views.emplace_back(&slot);
        }
    }
    if (auto* close = Utils::GetChildComponentByName<engine::RectTransform>(root, "closeButton")) {
        close->GetGameObject().AddComponent<BasicButton>().onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    if (titleText) {
        titleText->SetText(Game::Localize("marathon_title"));
    }
    if (descText) {
        descText->SetText(Game::Localize("marathon_desc"));
    }
}

void DailyRewardScreen::Init(Marathon marathon)
{
    // Stored before the loop because each slot asks this screen for CurDay while it initialises.
    _marathon = std::move(marathon);
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i]) {
            // Slots are counted from 0 but days from 1, so views[0] becomes day 1 and views[7] day
            // 8.
            views[i]->Init(*this, static_cast<int>(i) + 1);
        }
    }
    _wasRewardTaken = false;
    // Without the host's art her portrait carries her name, so the calendar never shows a blank head.
    if (head) {
        IconPlacer::LoadOrStandIn(head.Get(), HeadPath, IconStandIn::PortraitOf(DAILY_REWARD_HOST_KIND, Game::Localize("marathon_host"), "girl"))
            .Done();
    }
}

// Without a callback the day is 0, which matches no slot: no prize is shown as today's and none is
// tappable.
int DailyRewardScreen::CurDay() const { return _marathon.CurDay ? _marathon.CurDay() : 0; }

bool DailyRewardScreen::HaveTodayReward() const { return _marathon.HaveTodayReward && _marathon.HaveTodayReward(); }

void DailyRewardScreen::ShowReward() const
{
    if (_marathon.ShowRewardScreen) {
        _marathon.ShowRewardScreen();
    }
}

void DailyRewardScreen::ClickBtn()
{
    if (_wasRewardTaken) {
        return;
    }
    // Set before anything else happens, so a second tap, or a Close that follows, finds the reward
    // already taken.
    _wasRewardTaken = true;
    PlaySoundShowItem();
    if (HaveTodayReward()) {
        // Calls the base version directly, because this class's own Close carries the hand-over
        // logic for untapped rewards. The calendar closes first and the reward window opens after
        // it.
        AbstractWindow::Close();
        ShowReward();
    }
}

void DailyRewardScreen::Close()
{
    AbstractWindow::Close();
    // Reached with the flag unset when the player leaves without tapping: the reward is still
    // handed over. After a tap the flag is set and this block is skipped.
    if (!_wasRewardTaken && HaveTodayReward()) {
        _wasRewardTaken = true;
        ShowReward();
    }
}

void DailyRewardScreen::PlaySoundShowItem()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("purchase_animals");
    }
}

void DailyRewardScreen::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("friends_up_open");
    }
}
