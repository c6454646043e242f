/*
 * Runs the contest's main screen: it opens the window, fills the header, switches between the
 * track and prizes tabs, and opens the loading and reward windows. OnAwake gathers the nodes and
 * links the track to this window, and Init then takes the current offer, subscribes to contest
 * updates and opens the track tab. While the contest runs, a one-second timer drives OnTimer,
 * which refreshes the header and the visible track and closes the window when time is up. Landings
 * come back from the own row through onAirshipComplete. Callbacks capture handles, so those
 * arriving after the window is gone do nothing.
 */
#include "UI/Screens/Pvp2/PvpRatingWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorPVP.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Pvp2/PvpAirRewardhWindow.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"
#include "UI/Screens/Pvp2/PvpRatingClip.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

UserPVP* RatingContest() { return MapObjectFeatures::Instance().PVP(); }

} // namespace

PvpRatingWindow* PvpRatingWindow::Of()
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::warning("[PvpRatingWindow] The window did not open");
        return nullptr;
    }
    return Of(*windows);
}

PvpRatingWindow* PvpRatingWindow::Of(WindowsController& windows)
{
    PvpRatingWindow* window = windows.ScreenChange<PvpRatingWindow>();
    if (window == nullptr) {
        GameLogger::warning("[PvpRatingWindow] The window did not open");
        return nullptr;
    }
    // Set up once on the stack: the tutorial's page goes over it.
    window->Init();
    return window;
}

PvpRatingWindow::~PvpRatingWindow()
{
    TimerListener.Dispose();
    _contestUpdated.Dispose();
    _rewardDelay.Dispose();
}

void PvpRatingWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    btnLoad = WindowLayout::ButtonAt(root, "btnLoad");
    if (ButtonText* load = btnLoad.Get()) {
        engine::Handle<PvpRatingWindow> self(this);
        _clicks.Add(load->onClick().Subscribe([self](engine::Unit) {
            if (PvpRatingWindow* window = self.Get()) {
                window->onLoadClick();
            }
        }));
    }
    for (int k = 0; k < 2; ++k) {
        if (WindowLayout::Node(root, "bookmarks" + std::to_string(k)) != nullptr) {
            bookmarks.emplace_back(WindowLayout::BasicButtonAt(root, "bookmarks" + std::to_string(k)));
        }
    }
    for (auto [field, name] : {std::pair{&title, "title"}, {&btnLoad_text, "btnLoad_text"}, {&time, "time"}, {&place, "place"},
             {&coins_count, "coins_count"}, {&info_mess, "info_mess"}, {&info1place, "info1place"}, {&info2place, "info2place"},
             {&info3place, "info3place"}, {&info1mess, "info1mess"}, {&info2mess, "info2mess"}, {&info3mess, "info3mess"}}) {
        *field = WindowLayout::TextAt(root, name);
    }
    infoContent = WindowLayout::Node(root, "infoContent");
    timeContent = WindowLayout::Node(root, "timeContent");
    placeContent = WindowLayout::Node(root, "placeContent");
    coinsContent = WindowLayout::Node(root, "coinsContent");
    ratingContent = PvpRatingClip::On(WindowLayout::Node(root, "ratingContent"));
    if (ratingContent) {
        // The track reads its offer and reports landings through this link. Without it
        // PvpRatingClip::Init returns before making any row, so it is set here, ahead of the first
        // ShowRating.
        ratingContent->window = this;
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "topUserView")) {
        auto& view = node->AddComponent<UserView>();
        view.userName = WindowLayout::TextAt(*node, "userName");
        view.avatar = WindowLayout::ImageAt(*node, "avatar");
        topUserView = &view;
    }
    WindowLayout::AddCloser(*this);
}

void PvpRatingWindow::Init()
{
    UserPVP* contest = RatingContest();
    // Without a contest or offer nothing below is set up: no texts, no tab clicks, no timer.
    // PvpOffer stays null, which the later methods check for.
    if (contest == nullptr || contest->Offer == nullptr) {
        return;
    }
    if (TutorController* tutor = Game::Tutor()) {
        tutor->PvP().Check(this, nullptr);
    }
    PvpOffer = contest->Offer;
    // A contest already over still shows its final standing, without a clock or a load button.
    const bool running = PvpOffer->TimeLeft() > 0;
    if (UserView* view = topUserView.Get()) {
        view->Init(Game::User, UserView::UserDisplayOptions::All);
    }
    // HideAll walks this list, so it has to be filled before the first OnBookmarkClick further
    // down.
    Contents = {infoContent.Get(), ratingContent ? &ratingContent->GetGameObject() : nullptr};
    engine::Handle<PvpRatingWindow> self(this);
    for (std::size_t k = 0; k < bookmarks.size(); ++k) {
        if (BasicButton* bookmark = bookmarks[k].Get()) {
            const int tab = static_cast<int>(k);
            WindowLayout::SetText(WindowLayout::TextAt(bookmark->GetGameObject(), "text"),
                Utils::Localize(tab == BOOKMARK_RATING ? "pvp_bookmark_rating" : "pvp_bookmark_prizes"));
            _clicks.Add(bookmark->onClick().Subscribe([self, tab](engine::Unit) {
                if (PvpRatingWindow* window = self.Get()) {
                    window->OnBookmarkClick(tab);
                }
            }));
        }
    }
    WindowLayout::SetText(title, Utils::Localize("pvp_title_info"));
    WindowLayout::SetText(btnLoad_text, Utils::Localize("pvp_load_airship"));
    WindowLayout::SetText(info_mess, Utils::Localize("pvp_2_reward_desc"));
    WindowLayout::SetText(info1mess, Utils::Localize("pvp_reward_1"));
    WindowLayout::SetText(info2mess, Utils::Localize("pvp_reward_2"));
    WindowLayout::SetText(info3mess, Utils::Localize("pvp_reward_3"));
    WindowLayout::SetText(info1place, Utils::Localize("pvp_place", {"1"}));
    WindowLayout::SetText(info2place, Utils::Localize("pvp_place", {"2"}));
    WindowLayout::SetText(info3place, Utils::Localize("pvp_place", {"3"}));
    TimerListener.Dispose();
    // A contest that is already over gets no timer, since the first tick would find no time left
    // and close the window on its final standing.
    if (running) {
        TimerListener = engine::FrameStreams::Interval(1.0f, [self] {
            if (PvpRatingWindow* window = self.Get()) {
                window->OnTimer();
            }
        });
    }
    _contestUpdated.Dispose();
    // Updates refresh the rows even while the prizes tab is open; the timer does so only for the
    // track tab. Before the track's rows are made, its Refresh returns at once.
    _contestUpdated = contest->Updated.Subscribe([self] {
        if (PvpRatingWindow* window = self.Get(); window != nullptr && window->ratingContent) {
            window->ratingContent->Refresh();
        }
    });
    onPlayerUpdate();
    // CurrentBookmark starts as BOOKMARK_NONE, so this call counts as a change of tab and really
    // opens the track. It needs PvpOffer and Contents, both set above.
    OnBookmarkClick(BOOKMARK_RATING);
    if (running) {
        // Called directly so that the time shows at once and not a second later.
        OnTimer();
        return;
    }
    // Only the clock and the score go; the place group is left as it is, so the final place can
    // still be read.
    WindowLayout::SetActive(timeContent.Get(), false);
    WindowLayout::SetActive(coinsContent.Get(), false);
}

void PvpRatingWindow::onPlayerUpdate()
{
    if (PvpOffer == nullptr) {
        return;
    }
    const std::shared_ptr<UserPVPPlayer> own = PvpOffer->CurrentPlayer();
    const bool running = PvpOffer->TimeLeft() > 0;
    // Loading is offered only to a player who takes part, whose airship waits, and while the
    // contest still runs. onLoadClick calls this method again when the loading window closes, so
    // the button follows the new state.
    WindowLayout::SetActive(btnLoad ? &btnLoad->GetGameObject() : nullptr, own != nullptr && own->isAirshipWait() && running);
    WindowLayout::SetText(coins_count, running && own != nullptr ? std::to_string(own->Score) : std::string());
    WindowLayout::SetText(place, Utils::Localize("pvp_place", {std::to_string(PvpOffer->getPlayerPlace(own.get()))}));
}

void PvpRatingWindow::PlaceBookmark(int index, float x)
{
    // The cast covers negative indexes too: -1 becomes the largest std::size_t, which is past the
    // end of any list here.
    if (static_cast<std::size_t>(index) >= bookmarks.size() || !bookmarks[static_cast<std::size_t>(index)]) {
        return;
    }
    engine::RectTransform& rect = engine::RectTransform::Ensure(bookmarks[static_cast<std::size_t>(index)]->GetGameObject());
    // Only x changes. The open tab's bookmark stands at -740, 30 units to the left of the other at
    // -710.
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void PvpRatingWindow::OnBookmarkClick(int tab)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
    // A click on the open tab gives its sound but changes nothing, so the content isn't hidden and
    // shown again.
    if (tab == CurrentBookmark) {
        return;
    }
    CurrentBookmark = tab;
    HideAll();
    if (tab == BOOKMARK_RATING) {
        PlaceBookmark(0, BOOKMARK_ACTIVE_X);
        PlaceBookmark(1, BOOKMARK_X);
        ShowRating();
    } else {
        PlaceBookmark(0, BOOKMARK_X);
        PlaceBookmark(1, BOOKMARK_ACTIVE_X);
        ShowRewardInfo();
    }
}

void PvpRatingWindow::HideAll()
{
    for (engine::GameObject* content : Contents) {
        WindowLayout::SetActive(content, false);
    }
}

void PvpRatingWindow::ShowRating()
{
    if (PvpRatingClip* clip = ratingContent.Get()) {
        clip->GetGameObject().SetActive(true);
        // Called on each opening of the tab, but the track's own inited flag lets it build the
        // rows only once.
        clip->Init();
    }
}

void PvpRatingWindow::ShowRewardInfo() { WindowLayout::SetActive(infoContent.Get(), true); }

void PvpRatingWindow::OnTimer()
{
    UpdateTop();
    // Behind the prizes tab the rows are left alone by the timer.
    if (PvpRatingClip* clip = ratingContent.Get(); clip != nullptr && CurrentBookmark == BOOKMARK_RATING) {
        clip->OnTimer();
    }
    // Checked last, so the rows have had a final refresh by the time the window closes.
    if (PvpOffer != nullptr && PvpOffer->TimeLeft() <= 0) {
        Close();
    }
}

void PvpRatingWindow::UpdateTop()
{
    // Once the time is up the groups and the last shown time stay untouched, and nothing hidden is
    // switched on again.
    if (PvpOffer == nullptr || PvpOffer->TimeLeft() <= 0) {
        return;
    }
    WindowLayout::SetText(time, TextFormatting::GetNumericTime(PvpOffer->TimeLeft(), true, true));
    for (engine::GameObject* group : {timeContent.Get(), placeContent.Get(), coinsContent.Get()}) {
        WindowLayout::SetActive(group, true);
    }
}

// Hides the header groups and lets UpdateTop bring them back, which it does only while the contest
// runs. After the end they therefore all stay hidden.
void PvpRatingWindow::SetTopForNearest()
{
    for (engine::GameObject* group : {timeContent.Get(), placeContent.Get(), coinsContent.Get()}) {
        WindowLayout::SetActive(group, false);
    }
    UpdateTop();
}

void PvpRatingWindow::onAirshipComplete(const std::shared_ptr<UserPVPPlayer>& player)
{
    // Passes only the current user's landing, and only when no reward window is open or already on
    // its way.
    if (PvpAirRewardhWindow::isOpened || player == nullptr || player->User == nullptr || !player->User->IsCurrent()
        || _rewardPending) {
        return;
    }
    // Every refresh reports the landing: one reward window is on its way at a time.
    _rewardPending = true;
    engine::Handle<PvpRatingWindow> self(this);
    _rewardDelay = Utils::TimerOnce(REWARD_DELAY, [self] {
        PvpRatingWindow* window = self.Get();
        if (window != nullptr) {
            // Cleared before the checks below, so if the reward window can't be opened this time,
            // the next reported landing may try again.
            window->_rewardPending = false;
        }
        WindowsController* windows = window != nullptr ? window->Controller.Get() : nullptr;
        // Asked a second time because a reward window may have been opened elsewhere during the
        // delay.
        if (windows != nullptr && !PvpAirRewardhWindow::isOpened) {
            PvpAirRewardhWindow::Of(*windows, window->PvpOffer, window);
        }
    });
}

void PvpRatingWindow::onLoadClick()
{
    const UserPVP* contest = RatingContest();
    WindowsController* windows = Controller.Get();
    PvpAirshipWindow* loading = contest != nullptr && windows != nullptr ? PvpAirshipWindow::Of(*windows, contest->Offer) : nullptr;
    if (loading == nullptr) {
        return;
    }
    engine::Handle<PvpRatingWindow> self(this);
    // The airship may have been sent off in the meantime, so the load button, score and place are
    // worked out anew.
    loading->ClosePromise().Done([self] {
        if (PvpRatingWindow* window = self.Get()) {
            window->onPlayerUpdate();
        }
    });
}

void PvpRatingWindow::Close()
{
    // Both sources are cut before the base class closes the window, so no tick or update reaches
    // it afterwards. This can run inside a tick of the same timer, when OnTimer finds the time up.
    // The destructor disposes them as well, for a window destroyed without Close.
    _contestUpdated.Dispose();
    TimerListener.Dispose();
    AbstractWindow::Close();
}
