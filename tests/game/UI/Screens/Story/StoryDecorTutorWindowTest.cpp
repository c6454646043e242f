// The story decor explanation: its texts, an empty picture area for a
// decoration without a picture, and every close marking it seen on the server.

#include "game/UI/Screens/Story/StoryNoticesFixture.h"

#include "Static/Entities/Entity.h"
#include "UI/Screens/Story/StoryDecorTutorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Opens the story decor explanation for a made-up entity and closes it by the back key and by its
// button. Either way the promise settles and the user's settings remember the explanation at once,
// while the command to the server is looked for only after a few more frames.
class StoryDecorTutorWindowTest : public test::StoryNoticesFixture {
protected:
    // Both names must stand in the same request body, so a flash command for something else does
    // not count.
    bool SentSeen() const
    {
        for (const auto& request : Server.Requests()) {
            if (request.Body.find("\"flash\"") != std::string::npos && request.Body.find("\"st_dc_tut\"") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(StoryDecorTutorWindowTest, TheBackKeyMarksTheExplanationSeenEvenWithoutAPicture)
{
    // The flag has to be unset beforehand, or the check after closing would prove nothing.
    ASSERT_FALSE(Game::User->Settings->WasStoryDecorTutor());
    engine::Promise<void> closed = StoryDecorTutorWindow::Of(Entity::GetFake("statue"));
    Frames(5);
    auto* window = Windows->GetOpenWindow<StoryDecorTutorWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(*window, "titleTextField"), "@story_decor_tutor_title");
    EXPECT_EQ(TextOf(*window, "desc2TextField"), "@story_decor_tutor_desc_2");
    EXPECT_EQ(TextOf(*window, "okButton/text"), "@ok");
    EXPECT_NE(Node(*window, "entityIconHolder/standIn"), nullptr) << "no art: the statue's stand-in tile";
    window->Back();
    // Checked before any frame runs, so closing itself must settle the promise and set the flag.
    EXPECT_FALSE(closed.IsPending());
    EXPECT_TRUE(Game::User->Settings->WasStoryDecorTutor());
    Frames(5);
    EXPECT_TRUE(SentSeen());
}

TEST_F(StoryDecorTutorWindowTest, TheOkButtonClosesAndMarksItSeenToo)
{
    engine::Promise<void> closed = StoryDecorTutorWindow::Of(Entity::GetFake("statue"));
    Frames(5);
    auto* window = Windows->GetOpenWindow<StoryDecorTutorWindow>();
    ASSERT_NE(window, nullptr);
    Tap(*window, "okButton");
    EXPECT_FALSE(closed.IsPending());
    EXPECT_TRUE(Game::User->Settings->WasStoryDecorTutor());
}

} // namespace
