// The HUD's newspaper and rating buttons on the sample farm against the
// development server: the newspaper opens on a fresh "newspaper", its bid
// button sends the auction's cost ("auction"), and after it closes the rating
// button opens the ratings on "inforatings". Headless screenshots of both windows.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"
#include "UI/Screens/Rating/RatingItemView.h"
#include "UI/Screens/Rating/RatingWindow.h"
#include "User/UserData.h"
#include "User/Rating/UserRating.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class NewspaperAndRatingScriptTest : public ScreenScriptFixture {
protected:
    // The newspaper opens at level 4: the sample player is one level short.
    NewspaperAndRatingScriptTest() : ScreenScriptFixture("newspaper-rating", "account-newspaper") {}
};

TEST_F(NewspaperAndRatingScriptTest, TheHudOpensTheNewspaperWhereABidGoesOutThenTheRatings)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path newspaperShot = std::filesystem::temp_directory_path() / "c160_newspaper.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui btnNews\nwait 2\nscreenshot " + newspaperShot.string() + "\n"));
    ASSERT_NE(Open<NewspaperWindow>(), nullptr) << "the newspaper button opens the newspaper";
    EXPECT_FALSE(Sent("newspaper").empty()) << "the newspaper is asked for afresh";

    ASSERT_TRUE(Play(*host, view, "tap-ui aucBtn\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("auction").empty(); })) << "the bid button sends the bid";
    EXPECT_EQ(Sent("auction").front().value("c", ""), "20") << "the bid is the auction's cost";

    const std::filesystem::path ratingShot = std::filesystem::temp_directory_path() / "c160_rating.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui btnClose\nwait 2\ntap-ui btnRating\nwait 2\nscreenshot " + ratingShot.string() + "\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("inforatings").empty(); })) << "the rating button asks for the ratings";
    RatingWindow* ratings = Open<RatingWindow>();
    ASSERT_NE(ratings, nullptr) << "the ratings open";
    // Only other players' rows lead to a farm: the player's own row has no farm button.
    int visitable = 0;
    int own = 0;
    std::vector<const RatingItemView*> rows;
    for (const auto& row : ratings->rightTop) {
        rows.push_back(row.Get());
    }
    for (const auto& row : ratings->rightDown) {
        rows.push_back(row.Get());
    }
    for (const RatingItemView* row : rows) {
        if (row == nullptr || !row->GetGameObject().ActiveSelf() || row->User == nullptr || row->User->User == nullptr) {
            continue;
        }
        const bool mine = row->User->User->Uid() == Game::User->Uid();
        own += mine ? 1 : 0;
        ASSERT_TRUE(row->toUserButton);
        EXPECT_EQ(row->toUserButton->GetGameObject().ActiveSelf(), !mine) << row->User->User->Uid();
        visitable += row->toUserButton->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(own, 1) << "the player stands in the list";
    EXPECT_GT(visitable, 0);
    EXPECT_TRUE(std::filesystem::exists(newspaperShot));
    EXPECT_TRUE(std::filesystem::exists(ratingShot));
}

} // namespace
