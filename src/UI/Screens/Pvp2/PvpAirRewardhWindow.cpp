/*
 * Shows the reward page of a landed airship and turns its button into a collect request, a flying
 * score counter and an emptied load. Of admits one window at a time through the static isOpened
 * flag, and Init fills the page and starts the timer for the remaining time. A click runs Collect,
 * which notes the score first and does the rest once the request has succeeded. The timer, click
 * and request callbacks hold the window by handle, since it may be gone when they run.
 */
#include "UI/Screens/Pvp2/PvpAirRewardhWindow.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/Screens/Pvp2/PvpRatingWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPOrder.h"
#include "User/PvP/UserPVPPlayer.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Screen.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace {

constexpr const char* SCORE_COUNTER_PATH = "Windows/PvpScoreCounter";

// The load's score: each order's points times the units on board.
int LoadScore(const UserPVPPlayer& player)
{
    int score = 0;
    // Three units of a 10-point order and two of a 25-point order give 10 * 3 + 25 * 2 = 80. An
    // entry without an order, or with a count of zero or less, adds nothing.
    for (const auto& [order, count] : player.AirshipOrders) {
        if (order != nullptr && count > 0) {
            score += order->Score * count;
        }
    }
    return score;
}

// Where the collected score flies: the rating's score, or the HUD's experience.
engine::Vector3 ScoreTarget(const DropController& drops, const PvpRatingWindow* rating)
{
    if (rating != nullptr && rating->coinsContent) {
        return rating->coinsContent->GetTransform().Position();
    }
    // Without static data there is no experience item to aim at, and the target falls back to the
    // zero vector.
    const std::shared_ptr<Item> experience = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Exp() : nullptr;
    return experience != nullptr ? drops.GetTargetPosition(*experience) : engine::Vector3{};
}

} // namespace

std::optional<engine::Promise<void>> PvpAirRewardhWindow::Of(std::shared_ptr<UserPVPOffer> contest, PvpRatingWindow* ratingWindow)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(contest), ratingWindow) : std::nullopt;
}

std::optional<engine::Promise<void>> PvpAirRewardhWindow::Of(
    WindowsController& windows, std::shared_ptr<UserPVPOffer> contest, PvpRatingWindow* ratingWindow)
{
    // The caller gets an empty result here rather than a promise, so it must check before waiting
    // on it.
    if (isOpened) {
        return std::nullopt;
    }
    // Raised before the window is made, so that a call arriving during ScreenChange is turned away
    // too. If no window comes of it the flag is lowered again below, or no later reward window
    // could open.
    isOpened = true;
    engine::Handle<PvpRatingWindow> rating(ratingWindow);
    PvpAirRewardhWindow* window = windows.ScreenChange<PvpAirRewardhWindow>(
        false, [contest, rating](PvpAirRewardhWindow& made) { made.Init(contest, rating.Get()); });
    if (window == nullptr) {
        isOpened = false;
        return std::nullopt;
    }
    return window->ClosePromise();
}

PvpAirRewardhWindow::~PvpAirRewardhWindow()
{
    // This ends the timer and the click also for a window that is destroyed without going through
    // Close.
    TimerListener.Dispose();
    _click.Dispose();
}

void PvpAirRewardhWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    timer = WindowLayout::TextAt(root, "timer");
    btn = WindowLayout::ButtonAt(root, "btn");
    backImg = WindowLayout::ImageAt(root, "backImg");
    WindowLayout::AddCloser(*this);
}

void PvpAirRewardhWindow::Init(std::shared_ptr<UserPVPOffer> contest, PvpRatingWindow* rating)
{
    // Of has already raised the flag; this covers a window whose Init is called directly.
    isOpened = true;
    pvpOffer = std::move(contest);
    ratingWindow = rating;
    if (backImg) {
        AirshipWindow::LoadAirship(backImg.Get(), "img/pvp_open_pic");
    }
    WindowLayout::SetText(title, Utils::Localize("pvp_title_info"));
    WindowLayout::SetText(desc, Utils::Localize("pvp_airship_reward_text"));
    engine::Handle<PvpAirRewardhWindow> self(this);
    if (ButtonText* button = btn.Get()) {
        button->SetText(Utils::Localize("take_it"));
        // If Init runs again on the same window, the old listener goes first, so that one click
        // leads to one Collect.
        _click.Dispose();
        _click = button->onClick().Subscribe([self](const engine::Unit&) {
            if (PvpAirRewardhWindow* window = self.Get()) {
                window->Collect();
            }
        });
    }
    TimerListener.Dispose();
    TimerListener = engine::FrameStreams::Interval(1.0f, [self] {
        if (PvpAirRewardhWindow* window = self.Get()) {
            window->ShowTime();
        }
    });
    // Writes the time at once, so the label does not wait for the timer's first tick.
    ShowTime();
}

void PvpAirRewardhWindow::ShowTime()
{
    // Without a contest the label shows a time of zero.
    WindowLayout::SetText(timer, TextFormatting::GetNumericTime(pvpOffer != nullptr ? pvpOffer->TimeLeft() : 0, true, true));
}

void PvpAirRewardhWindow::Collect()
{
    UserPVP* contest = MapObjectFeatures::Instance().PVP();
    const std::shared_ptr<UserPVPPlayer> own = pvpOffer != nullptr ? pvpOffer->CurrentPlayer() : nullptr;
    // With no contest or no player of one's own there is nothing to collect, so the button merely
    // closes the page.
    if (contest == nullptr || own == nullptr) {
        Close();
        return;
    }
    // Taken before the request, so the counter shows the load as it was at the click. By the time
    // it flies, the orders may have changed.
    const int score = LoadScore(*own);
    engine::Handle<PvpAirRewardhWindow> self(this);
    // The shared pointer to the player is captured to keep the player alive until the request
    // ends, even if this window is gone. On failure this code neither resets the load nor closes
    // the window.
    contest->CollectOrder().Done(
        [self, own, score] {
            PvpAirRewardhWindow* window = self.Get();
            // The rating is reached through this window. If this window is gone by now, the rating
            // counts as gone too: the score flies to the HUD's experience and no rating is
            // refreshed.
            PvpRatingWindow* rating = window != nullptr ? window->ratingWindow.Get() : nullptr;
            DropController* drops = DropController::Instance();
            ::HUD* hud = Game::HUD.Get();
            engine::GameObject* layer = hud != nullptr ? hud->hudTopLayer.Get() : nullptr;
            const std::optional<engine::Template> counterLayout = WindowTemplates::Load(SCORE_COUNTER_PATH);
            // The flight is only for show. If the drop controller, the HUD layer or the counter's
            // layout is missing, the load is still reset and the window still closes.
            if (drops != nullptr && layer != nullptr && counterLayout) {
                // The score counter flies from the screen's centre to the rating's score,
                // or to the HUD's experience once the rating is gone.
                engine::GameObject& counter = counterLayout->Instantiate(layer);
                counter.SetName("PvpScoreCounter");
                WindowLayout::SetText(WindowLayout::TextAt(counter, "count"), std::to_string(score));
                const engine::Vector3 centre{static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2, 0};
                // Nothing waits for the flight: the steps below run without it, and its failure is
                // ignored.
                drops->DropClip(counter, centre, ScoreTarget(*drops, rating)).Done([] {}, [](const std::exception_ptr&) {});
            }
            // The load is reset before onPlayerUpdate, so the rating is told about a player whose
            // airship has already been reset.
            own->resetAirship();
            if (rating != nullptr) {
                rating->onPlayerUpdate();
            }
            if (window != nullptr) {
                window->Close();
            }
        },
        [](const std::exception_ptr&) {});
}

void PvpAirRewardhWindow::Close()
{
    // The timer stops first, so no further tick writes the time into a closing window.
    TimerListener.Dispose();
    AbstractWindow::Close();
    isOpened = false;
}

void PvpAirRewardhWindow::OnHideEnd()
{
    // Lowered here as well as in Close, so that a window hidden by another path does not block the
    // next one.
    isOpened = false;
    AbstractWindow::OnHideEnd();
}
