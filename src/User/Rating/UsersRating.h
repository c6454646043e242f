#pragma once
// The player's three ratings (pages 1 to 3), fetched together with
// "inforatings": per page last period's winners, the current leaders, a window
// of ten places with the player's own line, the player's rank and score, the
// period's end and its activity. Every list is indexed by page - 1; the
// per-page readers are for after the first answer.

#include "User/Rating/UserRating.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class BaseApiResponse;
class UserDropBox;
struct ServerPlayerRating;
struct ServerRating;
struct ServerRatingData;

class UsersRating {
public:
    static constexpr int UNTOP_COUNT = 10;
    // Last period's winners' score, and the activity of a page without one.
    static constexpr std::int32_t MARKER = std::numeric_limits<std::int32_t>::min();

    // Watches the drop-box flags, when given, for a rating prize.
    explicit UsersRating(std::shared_ptr<UserDropBox> dropBox = nullptr);
    virtual ~UsersRating();

    // Once the game is loaded, shows the last waiting rating prize (drop boxes 2 to 4).
    virtual void onCheckPrize();
    // Fetches the three pages, then opens the rating window at `page`; a failed
    // request leaves the promise unsettled.
    virtual engine::Promise<void> getReward(int page);
    // Reads an "inforatings" answer into the pages.
    void Apply(const BaseApiResponse& answer);
    // Marks the pages whose rank moved; a mark stays until a caller clears it.
    void initNeededShow();

    std::int32_t getRank(int page) const { return rank.at(page - 1); }
    std::int32_t getLastRank(int page) const { return lastRank.at(page - 1); }
    std::int32_t getScore(int page) const { return score.at(page - 1); }
    std::int32_t getLastScore(int page) const { return lastScore.at(page - 1); }
    std::int32_t getTime(int page) const { return time.at(page - 1); }
    std::int32_t getAct(int page) const { return act.at(page - 1); }
    std::int32_t getMyIndex(int page) const { return myIndex.at(page - 1); }
    bool getNeededShow(int page) const { return needShow.at(page - 1); }
    std::int32_t getTimeLeft(int page) const;
    // Lines by 1-based place; none past the list.
    std::shared_ptr<UserRating> getTop(int page, int i) const { return LineAt(top, page, i); }
    std::shared_ptr<UserRating> getLastTop(int page, int i) const { return LineAt(lastTop, page, i); }
    std::shared_ptr<UserRating> getUntop(int page, int i) const { return LineAt(untop, page, i); }
    const std::vector<std::shared_ptr<UserRating>>& getTopList(int page) const { return top.at(page - 1); }
    const std::vector<std::shared_ptr<UserRating>>& getUntopList(int page) const { return untop.at(page - 1); }

    void setRank(std::int32_t value) { rank.push_back(value); }
    void setScore(std::int32_t value) { score.push_back(value); }
    void setLastScore(std::int32_t value) { lastScore.push_back(value); }
    void setTime(std::int32_t value) { time.push_back(value); }
    void setAct(std::int32_t value) { act.push_back(value); }
    void addToTop(int pageIndex, std::shared_ptr<UserRating> line) { top.at(pageIndex).push_back(std::move(line)); }
    void addToLastTop(int pageIndex, std::shared_ptr<UserRating> line) { lastTop.at(pageIndex).push_back(std::move(line)); }
    void addToUntop(int pageIndex, std::shared_ptr<UserRating> line) { untop.at(pageIndex).push_back(std::move(line)); }
    void setMyIndex(int page, std::int32_t value) { myIndex.at(page - 1) = value; }
    void setNeededShow(int page, bool value) { needShow.at(page - 1) = value; }
    void setLastRankByPage(int page, std::int32_t value) { lastRank.at(page - 1) = value; }
    // Appends `value`, or the last rank when `value` is 0.
    void setLastRank(std::int32_t value);

    using Page = std::vector<std::shared_ptr<UserRating>>;

    std::vector<Page> lastTop;
    // None where a leader place is empty.
    std::vector<Page> top;
    std::vector<Page> untop;
    std::vector<std::int32_t> lastRank{0, 0, 0};
    std::vector<std::int32_t> time;
    std::vector<std::int32_t> act;
    std::vector<bool> needShow{false, false, false};
    std::vector<std::int32_t> rank;
    std::vector<std::int32_t> score;
    std::vector<std::int32_t> lastScore;
    std::vector<std::int32_t> myIndex;

private:
    void ReadPage(const ServerRating& ratings, const ServerRatingData* own, int page);
    // The window of ten places and, when the player is nowhere on the page, the player's own line.
    void ReadWindow(const engine::json::OrderedMap<int, ServerPlayerRating>& list, int page, bool found);
    static std::shared_ptr<UserRating> LineAt(const std::vector<Page>& lists, int page, int i);

    engine::Disposable _dropBoxWatch;
};
