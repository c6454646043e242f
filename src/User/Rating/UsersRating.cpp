/*
 * Turns one server answer into the three rating pages and leads a waiting rating prize to its
 * windows. The answer to getReward goes to Apply, which empties the pages and reads them in order
 * through ReadPage and, where a page has a list, ReadWindow; initNeededShow then compares new
 * ranks with last ones. The order matters, because ranks, scores, times and activities are
 * appended and later looked up by page - 1. A drop box update takes the same path through
 * onCheckPrize, which then goes on to the prize.
 */
#include "User/Rating/UsersRating.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Rating/RatingRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/Rating/ServerRating.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "UI/Screens/Rating/RatingResultWindow.h"
#include "UI/Screens/Rating/RatingWindow.h"
#include "User/DropBox/UserDropBox.h"
#include "User/UserData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr int RATING_PAGES = 3;

using Places = engine::json::OrderedMap<int, ServerPlayerRating>;
using Pages = std::optional<engine::json::OrderedMap<int, Places>>;

// Null stands for a missing section or page, and PlaceOf and UserOf pass it on, so lookups can be
// chained unchecked. The pointers reach into the answer and hold only while it lives.
const Places* PageOf(const Pages& pages, int page)
{
    if (!pages) {
        return nullptr;
    }
    auto found = pages->find(page);
    return found == pages->end() ? nullptr : &found->second;
}

const ServerPlayerRating* PlaceOf(const Places* places, int place)
{
    if (places == nullptr) {
        return nullptr;
    }
    auto found = places->find(place);
    return found == places->end() ? nullptr : &found->second;
}

const ServerUser* UserOf(const ServerPlayerRating* entry)
{
    return entry != nullptr && entry->User ? &*entry->User : nullptr;
}

bool IsCurrentPlayer(const UserRating& line)
{
    return line.User != nullptr && Game::User != nullptr && line.User->Uid() == Game::User->Uid();
}

// The player's own line of the page in the answer's player records.
const ServerRatingData* OwnLine(const BaseApiResponse& answer, int page)
{
    if (answer.Users == nullptr || Game::User == nullptr) {
        return nullptr;
    }
    auto record = answer.Users->find(Game::User->Uid());
    if (record == answer.Users->end() || !record->second.Rating) {
        return nullptr;
    }
    auto line = record->second.Rating->find(page);
    return line == record->second.Rating->end() ? nullptr : &line->second;
}

} // namespace

UsersRating::UsersRating(std::shared_ptr<UserDropBox> dropBox)
{
    if (dropBox != nullptr) {
        _dropBoxWatch = dropBox->OnUpdate.Subscribe([this] { onCheckPrize(); });
    }
}

// The subscription calls back through a bare this, so it must end before the object does.
UsersRating::~UsersRating() { _dropBoxWatch.Dispose(); }

engine::Promise<void> UsersRating::getReward(int page)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No server for the ratings")));
    }
    // The handler keeps a bare this, so the ratings must outlive the request. The window opens
    // after Apply to find the new pages; a null answer keeps the old ones and still opens it.
    return queries->RequestPromise(std::make_shared<RatingRewardOperation>(), true)
        .Then([this, page](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer != nullptr) {
                Apply(*answer);
            }
            RatingWindow::Of(page);
        });
}

void UsersRating::Apply(const BaseApiResponse& answer)
{
    static const ServerRating noRatings;
    const ServerRating& ratings = answer.Global != nullptr && answer.Global->Ratings ? *answer.Global->Ratings : noRatings;
    // The lists get three empty pages because they are filled by index; the number vectors are
    // emptied because they are filled by appending, and a second answer would otherwise land
    // behind the old values. lastRank and needShow keep their entries, which are written by page.
    lastTop.assign(RATING_PAGES, {});
    top.assign(RATING_PAGES, {});
    untop.assign(RATING_PAGES, {});
    rank.clear();
    score.clear();
    lastScore.clear();
    myIndex.clear();
    time.clear();
    act.clear();
    for (int page = 1; page <= RATING_PAGES; ++page) {
        ReadPage(ratings, OwnLine(answer, page), page);
    }
    initNeededShow();
}

void UsersRating::ReadPage(const ServerRating& ratings, const ServerRatingData* own, int page)
{
    const int index = page - 1;
    const std::int32_t ownRank = own != nullptr ? own->Rank.value_or(0) : 0;
    const std::int32_t ownRankOld = own != nullptr ? own->RankOld.value_or(0) : 0;
    const Places* list = PageOf(ratings.List, page);
    // Without an own rank the size of the page's list serves as both ranks: 13 entries give 13 and
    // 13. Equal ranks mean no move for initNeededShow, which is also the effect of using the
    // current rank for a missing old one.
    if (ownRank != 0) {
        setRank(ownRank);
        setLastRankByPage(page, ownRankOld != 0 ? ownRankOld : ownRank);
    } else {
        const auto entries = static_cast<std::int32_t>(list != nullptr ? list->size() : 0);
        setRank(entries);
        setLastRankByPage(page, entries);
    }
    setScore(own != nullptr ? own->Score.value_or(0) : 0);
    setLastScore(own != nullptr ? own->ScoreOld.value_or(0) : 0);

    const ServerRatingAllData* data = nullptr;
    if (ratings.Data) {
        auto found = ratings.Data->find(page);
        data = found == ratings.Data->end() ? nullptr : &found->second;
    }
    if (data != nullptr) {
        setTime(data->EndTime);
        setAct(data->Act.value_or(MARKER));
    } else {
        GameLogger::warning("Can't find page " + std::to_string(page) + " in Ratings.Data");
        setTime(0);
        setAct(MARKER);
    }
    // Must come before any setMyIndex for this page, which writes to an existing entry. The value
    // 11 stays when the player is found neither among the leaders nor in the window.
    myIndex.push_back(UNTOP_COUNT + 1);

    bool found = false;
    const Places* winners = PageOf(ratings.Winners, page);
    const Places* leaders = PageOf(ratings.Leaders, page);
    for (int place = 1; place <= 3; ++place) {
        // A winner without a player shows no line.
        if (const ServerUser* winner = UserOf(PlaceOf(winners, place))) {
            addToLastTop(index, std::make_shared<UserRating>(*winner, MARKER, place));
        }
        const ServerPlayerRating* leader = PlaceOf(leaders, place);
        const ServerUser* leaderUser = UserOf(leader);
        if (leaderUser == nullptr) {
            // The empty entry keeps later leaders at their own place: without a second leader,
            // getTop(page, 3) still gives the third. lastTop has no such gaps, so there only the
            // line's Rank tells the place.
            addToTop(index, nullptr);
            continue;
        }
        auto line = std::make_shared<UserRating>(*leaderUser, leader->Score.value_or(0), place);
        if (IsCurrentPlayer(*line)) {
            setMyIndex(page, static_cast<std::int32_t>(untop[index].size()));
            found = true;
        }
        addToTop(index, std::move(line));
    }
    if (list == nullptr) {
        return;
    }
    ReadWindow(*list, page, found);
}

void UsersRating::ReadWindow(const engine::json::OrderedMap<int, ServerPlayerRating>& list, int page, bool found)
{
    const int index = page - 1;
    int highest = 0;
    for (const auto& [place, entry] : list) {
        highest = std::max(highest, place);
    }
    // A highest place of 25 gives the window 15 to 24, and one of 11 or less gives 1 to 10.
    const int first = highest <= UNTOP_COUNT + 1 ? 1 : highest - UNTOP_COUNT;
    int lastTaken = first;
    for (int place = first; place < first + UNTOP_COUNT; ++place) {
        const ServerPlayerRating* entry = PlaceOf(&list, place);
        if (entry == nullptr) {
            continue;
        }
        const ServerUser* user = UserOf(entry);
        if (user == nullptr) {
            GameLogger::warning("***Empty userData");
            user = UserOf(PlaceOf(&list, place + 1));
            if (user == nullptr) {
                continue;
            }
        }
        auto line = std::make_shared<UserRating>(*user, entry->Score.value_or(0), place);
        GameLogger::info("Page: " + std::to_string(page) + ", User: " + (line->User ? line->User->Name() : std::string())
            + ", Rank: " + std::to_string(place) + ", Score: " + std::to_string(line->Score));
        if (IsCurrentPlayer(*line)) {
            setMyIndex(page, static_cast<std::int32_t>(untop[index].size()));
            found = true;
        }
        addToUntop(index, std::move(line));
        lastTaken = place;
    }
    GameLogger::info(std::string("User founded: ") + (found ? "True" : "False"));
    if (!found && Game::User != nullptr) {
        // The player follows the last line taken: after places 15 to 24 the own line gets place
        // 25, with score 0.
        addToUntop(index, std::make_shared<UserRating>(Game::User, 0, lastTaken + 1));
    }
}

void UsersRating::initNeededShow()
{
    for (int page = 1; page <= RATING_PAGES; ++page) {
        // A marked page is skipped, so equal ranks in a later answer do not clear its mark. The
        // size check covers a call before the first answer, when getRank would throw.
        if (!getNeededShow(page) && static_cast<std::size_t>(page) <= rank.size()) {
            setNeededShow(page, getRank(page) != getLastRank(page));
        }
    }
}

std::int32_t UsersRating::getTimeLeft(int page) const
{
    // Clamped before narrowing: an end time of 1000 read at 1200 gives 0, not -200.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, getTime(page) - GameTime::Now()));
}

void UsersRating::setLastRank(std::int32_t value)
{
    lastRank.push_back(value != 0 ? value : (rank.empty() ? 0 : rank.back()));
}

std::shared_ptr<UserRating> UsersRating::LineAt(const std::vector<Page>& lists, int page, int i)
{
    if (page < 1 || static_cast<std::size_t>(page) > lists.size() || i < 1) {
        return nullptr;
    }
    const Page& list = lists[page - 1];
    return static_cast<std::size_t>(i) <= list.size() ? list[i - 1] : nullptr;
}

void UsersRating::onCheckPrize()
{
    if (!Game::IsLoaded.Value() || Game::User == nullptr || Game::User->DropBox == nullptr) {
        return;
    }
    int waiting = 0;
    // The loop runs to its end, so of several waiting kinds the last in RATING's order is taken.
    for (int kind : UserDropBox::RATING) {
        if (Game::User->DropBox->IsAvailable(kind)) {
            waiting = kind;
        }
    }
    if (waiting == 0) {
        return;
    }
    getReward(1)
        .Then([waiting] {
            // Looked up again because the answer arrives later, when the player or its drop box
            // may have changed.
            auto dropBox = Game::User != nullptr ? Game::User->DropBox : nullptr;
            return dropBox != nullptr ? dropBox->GetDropBox(waiting) : engine::Promise<void>::Resolved();
        })
        .Then([waiting] { RatingResultWindow::Of(waiting); })
        .Catch([](const std::exception_ptr&) {});
}
