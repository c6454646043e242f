#pragma once
// The three periodic ratings, one per page: last period's winners with their
// prizes and the time left on the left; the current top three and the places
// around the player (or a notice while the rating is not running) on the
// right.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class RatingItemView;
class UserRating;
class UsersRating;
class WindowsController;

class RatingWindow : public AbstractWindow {
public:
    static constexpr int PAGE_RATING1 = 1;
    static constexpr int PAGE_RATING2 = 2;
    static constexpr int PAGE_RATING3 = 3;
    // The height of the shown page's bookmark and of the others.
    static constexpr float BOOKMARK_ACTIVE_HEIGHT = 200;
    static constexpr float BOOKMARK_HEIGHT = 170;

    // Over the open windows, on page `bookmark`; null when refused (the close promise is the window's).
    static RatingWindow* Of(int bookmark);
    static RatingWindow* Of(WindowsController& windows, int bookmark);

    ~RatingWindow() override;

    void Init(int bookmark);
    void ShowRating();
    void OnBookmarkClick(int bookmark);
    void SetLeftTime();
    void Close() override;
    std::string ClassName() const override { return "RatingWindow"; }

    engine::Handle<engine::Text> title, leftTitle, leftPrize, leftTimerText, leftTimer, rightMess;
    std::array<engine::Handle<engine::Text>, 3> leftPlaces;
    std::array<engine::Handle<engine::GameObject>, 3> leftPrizeBoxes;
    std::array<engine::Handle<RatingItemView>, 3> leftTop;
    std::array<engine::Handle<RatingItemView>, 3> rightTop;
    std::array<engine::Handle<RatingItemView>, 4> rightDown;
    std::vector<engine::Handle<BasicButton>> bookmarks;
    engine::Handle<engine::GameObject> _nativeAd;

    int page = PAGE_RATING1;
    std::shared_ptr<UsersRating> rating;
    std::int32_t myRank = -1;
    std::int32_t myLastRank = -1;
    std::int32_t myIndex = 0;
    bool prizeHint = false;
    std::vector<std::shared_ptr<UserRating>> untop;
    int startI = 0;
    std::int64_t lastLeftTime = -1;
    engine::Disposable TimerListener;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnHidePlaySound() override;

private:
    void drawTop();
    void drawUntop();
    void getStartI();
    void InitRatingItem(RatingItemView& row, std::shared_ptr<UserRating> line);
    void AddPrizeHint(int place);
    void UpdateNativeAd();
    void DrawBookmarks();

    std::vector<engine::Disposable> _bookmarkClicks;
};
