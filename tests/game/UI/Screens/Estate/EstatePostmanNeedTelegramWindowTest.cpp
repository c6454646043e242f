// The need-telegram window shows the telegrams owned against those needed,
// and its button closes it on the way to the postman, who is focused only
// where the home farm has one.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Estate/EstatePostmanNeedTelegramWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Gives the player two telegrams, opens the window with a need of five and follows both numbers
// into the count view and its text. A click sent straight through the button's stream then has to
// close the window even though no map is loaded. The constructor supplies the items and a first
// level that the user data refers to.
class EstatePostmanNeedTelegramWindowTest : public test::RewardWindowFixture {
protected:
    static constexpr int TELEGRAM = 1600;

    EstatePostmanNeedTelegramWindowTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "1600": {"id": 1600, "#id": "estate_telegram"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 100}})"}});
        // The level comes from the table just loaded, so this must follow Load().
        Game::User->Level = Game::Static->GameLevels->Get(1);
    }
};

TEST_F(EstatePostmanNeedTelegramWindowTest, ItShowsTheOwnedAgainstTheNeededTelegramsAndItsButtonClosesIt)
{
    Items().Set(*Game::Static->Items->Get(TELEGRAM), 1, 2);
    EstatePostmanNeedTelegramWindow* window = EstatePostmanNeedTelegramWindow::Of(Windows, 5);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->_needTelegramsItemCount.Get(), nullptr);
    EXPECT_EQ(window->_needTelegramsItemCount->GetItem(), Game::Static->Items->Get(TELEGRAM));
    // Count is the owned amount and Count2 the needed one. Checking both apart from the text shows
    // whether a wrong "2/5" comes from the numbers or from their formatting.
    EXPECT_EQ(window->_needTelegramsItemCount->Count(), 2);
    EXPECT_EQ(window->_needTelegramsItemCount->Count2(), 5);
    ASSERT_NE(window->_needTelegramsItemCount->count.Get(), nullptr);
    EXPECT_EQ(window->_needTelegramsItemCount->count->GetText(), "2/5") << "the count reads what is owned against what is needed";
    ASSERT_NE(window->_goToPostmanButton, nullptr);
    // Emits the click without a pointer event, so the result does not depend on the button's
    // position or on what covers it.
    window->_goToPostmanButton->onClick().OnNext(engine::Unit{});
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<EstatePostmanNeedTelegramWindow>(), nullptr) << "closed on the way, with no map to go to";
}

} // namespace
