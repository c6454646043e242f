// The video windows: the cross-promotion's reward settles by whether the film
// was watched to its end, the player's music comes back as it was, and both
// openers settle their promise when the window is refused.

#include "game/GameStartFixture.h"

#include "Platform/VideoPlayer.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Video/CrossPromoScreen.h"
#include "UI/Screens/Video/NewGameVideoScreen.h"
#include "UI/Utils/Util.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays registered test clips in the cross-promotion and intro windows and checks how each
// opener's promise settles and what happens to the music setting. Clips have a fixed length and no
// picture, so watching a film means running enough frames to pass its end. The flow is the same in
// most tests: set the music, open the window, let two frames pass, then watch, close or answer the
// question. The length here is shared by both clips, and the waits are written relative to it.
constexpr float FILM_SECONDS = 3;

class VideoScreensTest : public GameStartFixture {
protected:
    VideoScreensTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        UseNetwork();
        VideoPlayer::RegisterClip("promo_farm", FILM_SECONDS);
        VideoPlayer::RegisterClip("intro_1.mp4", FILM_SECONDS);
    }
    // The clips are registered through static calls and would otherwise still be there for the
    // next test.
    ~VideoScreensTest() override { VideoPlayer::ClearClips(); }

    // Cuts to whole frames and adds two, so the time asked for has surely passed. Use it to get
    // beyond a moment, not to stop just before one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 2); }
    static void Click(const AbstractWindow& window, const char* name)
    {
        Util::FindInChildrenRecursively(&window.GetGameObject(), name)->GetComponent<engine::Button>()->OnClick().OnNext({});
    }

    // "done", "failed" or "pending".
    static std::string Outcome(const engine::Promise<void>& promise)
    {
        return promise.IsPending() ? "pending" : promise.IsRejected() ? "failed" : "done";
    }
};

TEST_F(VideoScreensTest, TheRewardFollowsTheFilmsEndAndTheMusicComesBackAsItWas)
{
    struct Case {
        const char* Name;
        const char* Package;
        bool MusicOn;
        float WatchSeconds;
        bool StaysOpenAfterWatching;
        const char* Reward;
    };
    // WatchSeconds is 1 for a film left early and 3 + 1 = 4 for one seen to its end. After the
    // end, a screen with a package stays open until it is closed by hand, while one without a
    // package closes itself. The music differs between rows so that both settings are seen with
    // both outcomes.
    const Case cases[] = {
        {"closed early", "com.example.farm", true, 1, true, "failed"},
        {"closed early, music muted", "", false, 1, true, "failed"},
        {"watched, with a store page", "com.example.farm", false, FILM_SECONDS + 1, true, "done"},
        {"watched, no store page", "", true, FILM_SECONDS + 1, false, "done"},
    };
    for (const Case& c : cases) {
        Game::User->Settings->SetIsMusic(c.MusicOn);
        engine::Promise<void> reward = CrossPromoScreen::Of("promo_farm", c.Package);
        Frames(2);
        CrossPromoScreen* screen = Windows->GetOpenWindow<CrossPromoScreen>();
        ASSERT_NE(screen, nullptr) << c.Name;
        // The setting is off while the film is up, whatever it was before.
        EXPECT_FALSE(Game::User->Settings->IsMusic()) << c.Name;
        Seconds(c.WatchSeconds);
        ASSERT_EQ(Windows->GetOpenWindow<CrossPromoScreen>() != nullptr, c.StaysOpenAfterWatching) << c.Name;
        if (c.StaysOpenAfterWatching) {
            Click(*screen, "closeBtn");
            // The question may not come up, so it is answered only when it is there. Button 0
            // confirms the closing.
            if (auto* question = Windows->GetOpenWindow<InfoScreen>()) {
                question->Click(0);
            }
            Frames(30);
        }
        EXPECT_EQ(Windows->GetOpenWindow<CrossPromoScreen>(), nullptr) << c.Name;
        EXPECT_EQ(Outcome(reward), c.Reward) << c.Name;
        EXPECT_EQ(Game::User->Settings->IsMusic(), c.MusicOn) << c.Name;
    }
}

TEST_F(VideoScreensTest, NoToTheCloseQuestionResumesTheFilmAndTheBackKeyIsIgnored)
{
    engine::Promise<void> reward = CrossPromoScreen::Of("promo_farm", "");
    Frames(2);
    CrossPromoScreen* screen = Windows->GetOpenWindow<CrossPromoScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->CanCloseByBackButton);
    Seconds(1);
    Click(*screen, "closeBtn");
    EXPECT_FALSE(screen->Player()->IsPlaying());
    // Kept to show that a whole second behind the question does not move the film.
    const double pausedAt = screen->Player()->Time();
    auto* question = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title(), "adv_title");
    Seconds(1);
    EXPECT_EQ(screen->Player()->Time(), pausedAt) << "the film waits behind the question";
    question->Click(1);
    EXPECT_TRUE(screen->Player()->IsPlaying());
    // About one second was seen before the question, so three more pass the end of the
    // three-second film. Without a package the screen then closes itself and the promise resolves.
    Seconds(FILM_SECONDS);
    EXPECT_EQ(Outcome(reward), "done");
}

TEST_F(VideoScreensTest, RefusedWindowsStillSettleTheirPromises)
{
    // With no window to wait for, each opener has to settle at once. The two differ: a promotion
    // that was not shown gives no reward and fails, while the intro resolves so that its caller
    // can go on.
    Windows->NewWindowsCreationAvailable = false;
    EXPECT_EQ(Outcome(CrossPromoScreen::Of("promo_farm", "")), "failed");
    EXPECT_EQ(Outcome(NewGameVideoScreen::Of()), "done");
}

TEST_F(VideoScreensTest, TheIntroResolvesAtItsEndAndRestartsOnlyMusicThatWasOn)
{
    // Both settings are tried, because switching the music on at the end without looking at the
    // old value would pass with true alone.
    for (const bool musicOn : {true, false}) {
        Game::User->Settings->SetIsMusic(musicOn);
        engine::Promise<void> end = NewGameVideoScreen::Of();
        Frames(2);
        auto* screen = Windows->GetOpenWindow<NewGameVideoScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Player()->Url(), NewGameVideoScreen::IntroPath());
        EXPECT_FALSE(Util::FindInChildrenRecursively(&screen->GetGameObject(), "btnPlay")->ActiveSelf());
        Seconds(FILM_SECONDS + 1);
        EXPECT_EQ(Outcome(end), "done");
        EXPECT_EQ(Windows->GetOpenWindow<NewGameVideoScreen>(), nullptr);
        EXPECT_EQ(Game::User->Settings->IsMusic(), musicOn);
    }
}

TEST_F(VideoScreensTest, AnIntroThisBuildHasNoFilmForEndsAtOnce)
{
    // Undoes the registration made in the constructor, so the intro's path leads to no clip.
    VideoPlayer::ClearClips();
    engine::Promise<void> end = NewGameVideoScreen::Of();
    // Three frames are far less than the film's length, so a pass cannot come from a film that
    // played through.
    Frames(3);
    EXPECT_EQ(Outcome(end), "done") << "a new player is not held behind a black screen";
    EXPECT_EQ(Windows->GetOpenWindow<NewGameVideoScreen>(), nullptr);
}

} // namespace
