/*
 * Opens as a screen, binds its nodes in OnAwake, then Init writes the fixed texts, wires the
 * bookmarks and starts a repeating timer. ShowRating is the one full redraw and depends on `page`
 * and `rating`: it is reached from Init, from a bookmark that changes the page and from the timer
 * when a stopped countdown starts again. Inside it the order matters, because drawTop stores the
 * rank that drawUntop uses to choose its rows, and the advert then covers rows that drawUntop has
 * just switched on. Page numbers and places count from 1, while the arrays holding their nodes
 * count from 0.
 */
#include "UI/Screens/Rating/RatingWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Rating/RatingItemView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Rating/UserRating.h"
#include "User/Rating/UsersRating.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr int RATING_HINT_WIDTH = 650;
// Prize chests without art, one colour for all.
constexpr std::string_view RATING_PRIZE_KIND = "prize";

constexpr int PAGES = 3;
// Entry k labels the bookmark of page k + 1, so the order here has to follow the PAGE_RATING
// constants.
constexpr std::array<std::string_view, PAGES> BOOKMARK_LABELS{"rating_bookmark_train", "rating_bookmark_car", "rating_bookmark_fair"};

// Gives null for a row the template lacks, so callers can pass the result on without testing the
// handle first.
engine::GameObject* NodeOf(const engine::Handle<RatingItemView>& row)
{
    return row ? &row->GetGameObject() : nullptr;
}

bool IsOwnOrFake(const UserRating& line)
{
    // A line without a user has nobody to visit, so it counts with the fakes. InitRatingItem
    // relies on this to keep the farm button off such rows.
    if (line.User == nullptr) {
        return true;
    }
    // While no player is loaded the ids can't be compared, and a real user then counts as somebody
    // else.
    return line.User->IsFake() || (Game::User != nullptr && line.User->Uid() == Game::User->Uid());
}

// The prize numbers of a current place, in the hint's order.
std::vector<std::string> PrizeNumbers(int place)
{
    switch (place) {
    case 1:
        return {"100", "15", "10"};
    case 2:
        return {"50", "10", "5"};
    case 3:
        return {"30", "5", "3"};
    default:
        // A place outside 1 to 3 gets zeros, so the list has three entries in any case and front()
        // in ShowPrizeBoxStandIn is valid.
        return {"0", "0", "0"};
    }
}

// A prize chest without art names its crystals; the tiles stand in place order.
void ShowPrizeBoxStandIn(engine::GameObject* box, int place)
{
    auto* image = box != nullptr ? box->GetComponent<engine::Image>() : nullptr;
    // A chest that already has a sprite keeps it. Otherwise the tile is named after the first
    // prize number, so place 2 is localized with "50".
    if (image != nullptr && !image->GetSprite()) {
        const std::string name = Utils::Localize("rating_prize_box", {PrizeNumbers(place).front()});
        image->SetSprite(IconStandIn::PortraitOf(RATING_PRIZE_KIND, name, std::to_string(place)));
        image->SetPreserveAspect(true);
    }
}

} // namespace

RatingWindow* RatingWindow::Of(int bookmark)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::warning("[RatingWindow] The window did not open");
        return nullptr;
    }
    return Of(*windows, bookmark);
}

RatingWindow* RatingWindow::Of(WindowsController& windows, int bookmark)
{
    // Init runs inside the callback handed to ScreenChange, so a window returned from here needs
    // no further setup. A null result means the screen was refused, and callers have to check for
    // it.
    RatingWindow* window = windows.ScreenChange<RatingWindow>(false, [bookmark](RatingWindow& made) { made.Init(bookmark); });
    if (window == nullptr) {
        GameLogger::warning("[RatingWindow] The window did not open");
    }
    return window;
}

RatingWindow::~RatingWindow()
{
    // Close also disposes the timer, but a window can be destroyed without passing through Close,
    // so the timer and the clicks are released here as well.
    TimerListener.Dispose();
    for (auto& click : _bookmarkClicks) {
        click.Dispose();
    }
}

void RatingWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    leftTitle = WindowLayout::TextAt(root, "leftTitle");
    leftPrize = WindowLayout::TextAt(root, "leftPrize");
    leftTimerText = WindowLayout::TextAt(root, "leftTimerText");
    leftTimer = WindowLayout::TextAt(root, "leftTimer");
    rightMess = WindowLayout::TextAt(root, "rightMess");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        leftPlaces[i] = WindowLayout::TextAt(root, "leftPlaces" + n);
        leftPrizeBoxes[i] = WindowLayout::Node(root, "leftPrizeBoxes" + n);
        // Array index i stands for place i + 1, so leftPrizeBoxes0 gets the tile of the first
        // place.
        ShowPrizeBoxStandIn(leftPrizeBoxes[i].Get(), i + 1);
        leftTop[i] = RatingItemView::On(WindowLayout::Node(root, "leftTop" + n));
        rightTop[i] = RatingItemView::On(WindowLayout::Node(root, "rightTop" + n));
    }
    for (int i = 0; i < 4; ++i) {
        rightDown[i] = RatingItemView::On(WindowLayout::Node(root, "rightDown" + std::to_string(i)));
    }
    for (std::size_t i = 0; i < BOOKMARK_LABELS.size(); ++i) {
        // A template with fewer bookmarks gives a shorter vector. Init and DrawBookmarks read a
        // position in it as page minus one, so bookmarks have to be added in page order.
        if (WindowLayout::Node(root, "bookmarks" + std::to_string(i)) != nullptr) {
            bookmarks.emplace_back(WindowLayout::BasicButtonAt(root, "bookmarks" + std::to_string(i)));
        }
    }
    _nativeAd = WindowLayout::Node(root, "_nativeAd");
    WindowLayout::AddCloser(*this);
}

void RatingWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void RatingWindow::OnHidePlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookClose();
    }
}

void RatingWindow::Init(int bookmark)
{
    // Without a player the rating stays null, and the window still opens: the winners' rows are
    // hidden, the notice is shown and the time left is zero.
    rating = Game::User != nullptr ? Game::User->Rating : nullptr;
    WindowLayout::SetText(title, Utils::Localize("rating_title"));
    WindowLayout::SetText(leftTitle, Utils::Localize("rating_title_leaderboard"));
    WindowLayout::SetText(leftPrize, Utils::Localize("rating_title_prizes"));
    WindowLayout::SetText(leftTimerText, Utils::Localize("rating_title_time"));
    WindowLayout::SetText(rightMess, Utils::Localize("rating_unavailable_title"));
    for (int k = 1; k <= 3; ++k) {
        WindowLayout::SetText(leftPlaces[k - 1], Utils::Localize("pvp_place", {std::to_string(k)}));
    }
    _bookmarkClicks.clear();
    // The callbacks hold a handle instead of `this` and test it on each call, because a click or a
    // tick may come when the window is gone.
    engine::Handle<RatingWindow> self(this);
    for (std::size_t k = 0; k < bookmarks.size() && k < BOOKMARK_LABELS.size(); ++k) {
        if (BasicButton* button = bookmarks[k].Get()) {
            // Copied into the callback by value, since k changes as the loop goes on. The first
            // bookmark gets target 1, which is PAGE_RATING1.
            const int target = static_cast<int>(k) + 1;
            WindowLayout::SetText(WindowLayout::TextAt(button->GetGameObject(), "text"), Utils::Localize(BOOKMARK_LABELS[k]));
            _bookmarkClicks.push_back(button->onClick().Subscribe([self, target](const engine::Unit&) {
                if (SoundManager* sound = Game::Sound.Get()) {
                    sound->PlaySoundClickBookmark();
                }
                if (RatingWindow* window = self.Get()) {
                    window->OnBookmarkClick(target);
                }
            }));
        }
    }
    // Draws the default page first, because OnBookmarkClick below ignores the page already shown.
    // Opening on page 1 is therefore drawn by this call alone, while opening on page 2 is drawn
    // here for page 1 and once more after the switch.
    ShowRating();
    TimerListener.Dispose();
    TimerListener = engine::FrameStreams::Interval(1.0f, [self] {
        if (RatingWindow* window = self.Get()) {
            window->SetLeftTime();
        }
    });
    SetLeftTime();
    OnBookmarkClick(bookmark);
}

void RatingWindow::OnBookmarkClick(int bookmark)
{
    // Out-of-range pages are dropped here, so `page` stays within 1 to 3 and the `page` lookups
    // elsewhere need no lower bound check. A tap on the current page costs no redraw.
    if (bookmark < PAGE_RATING1 || bookmark > PAGE_RATING3 || bookmark == page) {
        return;
    }
    page = bookmark;
    ShowRating();
    SetLeftTime();
}

void RatingWindow::ShowRating()
{
    // Last period's winners are drawn whether or not the current rating is running. A place nobody
    // took hides its row.
    for (int i = 1; i <= 3; ++i) {
        RatingItemView* row = leftTop[i - 1].Get();
        if (row == nullptr) {
            continue;
        }
        std::shared_ptr<UserRating> winner = rating != nullptr ? rating->getLastTop(page, i) : nullptr;
        row->GetGameObject().SetActive(winner != nullptr);
        if (winner != nullptr) {
            InitRatingItem(*row, std::move(winner));
        }
    }
    // The rating runs when `act` has an entry for this page and that entry is not the marker.
    // Pages count from 1, so page 3 needs at least three entries. The size test has to come before
    // getAct.
    const bool running = rating != nullptr && static_cast<std::size_t>(page) <= rating->act.size()
        && rating->getAct(page) != UsersRating::MARKER;
    if (!running) {
        for (auto& row : rightTop) {
            WindowLayout::SetActive(NodeOf(row), false);
        }
        for (auto& row : rightDown) {
            WindowLayout::SetActive(NodeOf(row), false);
        }
        WindowLayout::SetActive(rightMess ? &rightMess->GetGameObject() : nullptr, true);
    } else {
        // drawTop has to go first: it refreshes myRank, which getStartI reads during drawUntop.
        // Both use `rating` without a null check and rely on the test above.
        drawTop();
        drawUntop();
    }
    // Has to follow the drawing of the rows, because drawUntop would switch the two rows hidden
    // for the advert back on.
    UpdateNativeAd();
    DrawBookmarks();
}

void RatingWindow::drawTop()
{
    myRank = rating->getRank(page);
    for (int place = 1; place <= 3; ++place) {
        std::shared_ptr<UserRating> line = rating->getTop(page, place);
        if (RatingItemView* row = rightTop[place - 1].Get()) {
            row->GetGameObject().SetActive(line != nullptr);
            if (line != nullptr) {
                InitRatingItem(*row, line);
            }
        }
        // Hints are set up for places that have a line. The flag turns true at the third place,
        // after which later redraws leave the hints alone.
        if (line != nullptr && !prizeHint) {
            AddPrizeHint(place);
            prizeHint = place == 3;
        }
    }
}

void RatingWindow::AddPrizeHint(int place)
{
    engine::GameObject* box = leftPrizeBoxes[place - 1].Get();
    if (box == nullptr) {
        return;
    }
    std::string text = Utils::Localize("hint_prize_regular", PrizeNumbers(place));
    // The first place alone gets a second line about an additional prize.
    if (place == 1) {
        text += "\n" + Utils::Localize("hint_prize_additional", {"10"});
    }
    const std::string header = Utils::Localize("hint_prize_header");
    // Header and text are captured by value, since the hint is filled when the pointer reaches the
    // chest, after this method has returned.
    HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHint>(*box, [header, text](HeaderTextHint& hint) {
        hint.SetData(HeaderTextHintData(header, text, RATING_HINT_WIDTH));
    });
}

void RatingWindow::drawUntop()
{
    WindowLayout::SetActive(rightMess ? &rightMess->GetGameObject() : nullptr, false);
    myLastRank = rating->getLastRank(page);
    untop = rating->getUntopList(page);
    myIndex = rating->getMyIndex(page);
    // Reads myRank, untop and myIndex, so it has to come after the assignments above.
    getStartI();
    if (rating->getNeededShow(page) && myIndex < 0 && Game::User != nullptr) {
        for (std::size_t i = 0; i < untop.size(); ++i) {
            if (untop[i] != nullptr && untop[i]->User != nullptr && untop[i]->User->Uid() == Game::User->Uid()) {
                myIndex = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
    // A short list or an unknown index can give a negative start. With two entries and rank 5
    // getStartI ends at 2 - 4 = -2, which becomes 0 here. Without this the conversion to an
    // unsigned index below would turn it into a huge number.
    if (startI < 0) {
        startI = 0;
    }
    for (int k = 0; k < 4; ++k) {
        RatingItemView* row = rightDown[k].Get();
        if (row == nullptr) {
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(startI + k);
        // Rows past the end of the list or on an empty entry are hidden, so a list shorter than
        // four rows needs no special case.
        const bool shown = at < untop.size() && untop[at] != nullptr;
        row->GetGameObject().SetActive(shown);
        if (shown) {
            InitRatingItem(*row, untop[at]);
        }
    }
}

void RatingWindow::getStartI()
{
    // From rank 5 on, the four rows start one entry before the player, which puts the player in
    // the second row. With a better rank they start at index 3. For rank 12, index 11 and 20
    // entries the rows show entries 10 to 13.
    startI = myRank < 5 ? 3 : myIndex - 1;
    const int length = static_cast<int>(untop.size());
    // Near the end of the list the rows shift back to stay full. With index 11 and just 12
    // entries, 10 + 3 reaches past the last entry, so the start becomes 8 and the rows show 8 to
    // 11. Ranks 1 to 3 keep the start at 3.
    if (myRank > 3 && startI + 3 >= length) {
        startI = length - 4;
    }
}

void RatingWindow::InitRatingItem(RatingItemView& row, std::shared_ptr<UserRating> line)
{
    // Rows are reused between pages and redraws, so both branches below set the button's state.
    // Skipping the reset would leave the former user's button on a row that now shows the player
    // or a fake. The line must not be null, which the callers check.
    row.Init(line);
    const bool visitable = !IsOwnOrFake(*line);
    if (visitable) {
        row.SetOnGoToUserButton(*this);
    } else {
        row.ResetOnGoToUserButton();
    }
    // A row that leads nowhere shows no farm button rather than one that does nothing.
    WindowLayout::SetActive(row.toUserButton ? &row.toUserButton->GetGameObject() : nullptr, visitable);
}

void RatingWindow::UpdateNativeAd()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    const bool available = adverts != nullptr && adverts->IsNativeBannerAvailable(UserAdType::AD_NATIVE_BANNER_RATING);
    if (!available) {
        WindowLayout::SetActive(_nativeAd.Get(), false);
        return;
    }
    if (AdmobAdvertising* admob = adverts->GetAdMob()) {
        // Reported on each redraw with an available advert, so switching bookmarks reports it
        // again.
        admob->OnNativeAdShow(UserAdType::AD_NATIVE_BANNER_RATING);
    }
    WindowLayout::SetActive(_nativeAd.Get(), true);
    if (engine::GameObject* place = _nativeAd.Get()) {
        NativeAdView::Of(*place).Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
    }
    // The advert takes the place of the two upper rows of the lower list.
    WindowLayout::SetActive(NodeOf(rightDown[0]), false);
    WindowLayout::SetActive(NodeOf(rightDown[1]), false);
}

void RatingWindow::DrawBookmarks()
{
    for (std::size_t k = 0; k < bookmarks.size(); ++k) {
        BasicButton* button = bookmarks[k].Get();
        if (button == nullptr) {
            continue;
        }
        engine::GameObject& node = button->GetGameObject();
        // The shown page's bookmark is taller and goes last among its siblings, the others go
        // first one after another. With page 2 shown the three end up in the order 3, 1, 2.
        const bool shown = static_cast<int>(k) + 1 == page;
        engine::RectTransform& rect = engine::RectTransform::Ensure(node);
        rect.SetSizeDelta({rect.SizeDelta().x, shown ? BOOKMARK_ACTIVE_HEIGHT : BOOKMARK_HEIGHT});
        if (shown) {
            node.SetAsLastSibling();
        } else {
            node.SetAsFirstSibling();
        }
    }
}

void RatingWindow::SetLeftTime()
{
    // A page without a time entry counts as zero time left. The size test uses the one-based page,
    // as in ShowRating.
    const std::int64_t t = rating != nullptr && static_cast<std::size_t>(page) <= rating->time.size() ? rating->getTimeLeft(page) : 0;
    WindowLayout::SetText(leftTimer, TextFormatting::GetNumericTime(t, true, true));
    // Time appearing after a zero means a new period has begun, so the lists are drawn again.
    // ShowRating does not call back into this method, so updating lastLeftTime afterwards is fine.
    if (t > 0 && lastLeftTime == 0) {
        ShowRating();
    }
    // lastLeftTime starts at -1, so a window opened on a finished rating gets the finished caption
    // at its first call. Further ticks at zero leave the caption as it is.
    if (t == 0 && lastLeftTime != 0) {
        WindowLayout::SetText(leftTimerText, Utils::Localize("rating_title_time_zero"));
    }
    lastLeftTime = t;
}

void RatingWindow::Close()
{
    // The timer stops before the window closes, so no tick redraws a closing window. After the
    // base call nothing of this object is used, just the game's advertising, which loads the next
    // banner.
    TimerListener.Dispose();
    AbstractWindow::Close();
    if (AdvertisingController* adverts = Game::AdvertisingController()) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->LoadNativeBanner();
        }
    }
}
