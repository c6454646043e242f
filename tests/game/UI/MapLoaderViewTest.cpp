/*
 * Drives the loading curtain through its closing, waiting and opening without real animations. The
 * view is built by hand and its animation hook is replaced: each request is noted and answered
 * with a pending promise, which the test resolves when it wants that animation to end. This lets a
 * test look at the state between a call and the end of its animation. Tips are followed by running
 * frames and sampling the text, and the visibility flag is shared by the whole process, so it is
 * put back after each test.
 */
#include "UI/MapLoaderView.h"

#include "game/Localization/FakeLocalizationServices.h"
#include "game/SceneUiFixture.h"

#include "Localization/GameLocalization.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class MapLoaderViewTest : public SceneUiFixture {
protected:
    MapLoaderViewTest()
    {
        engine::GameObject& object = engine::GameObject::Create("MapLoaderView", Canvas);
        View = &object.AddComponent<MapLoaderView>();
        View->text = &engine::GameObject::Create("text", &object).AddComponent<engine::Text>();
        View->textTips = &engine::GameObject::Create("textTips", &object).AddComponent<engine::Text>();
        View->loaderImage = &engine::GameObject::Create("loaderImage", &object);
        // The promise is stored and returned, both copies sharing one state, so resolving the
        // stored one ends the animation for the view. Playing a name again replaces its entry, so
        // End reaches the latest run.
        View->Animation = [this](const std::string& name) {
            Played.push_back(name);
            engine::Promise<void> ends;
            Running[name] = ends;
            return ends;
        };
        // The view starts inactive, so a test that finds it active knows that the view switched
        // itself on.
        object.SetActive(false);
    }

    // The curtain's visibility is the process's: a test that ends with it up
    // must not leave later tests under it.
    ~MapLoaderViewTest() override
    {
        MapLoaderView::IsVisible().SetValue(false);
        Game::Localization.reset();
    }

    void LoadTexts(const GameLocalization::Texts& texts)
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }

    // Ending an animation that was never started throws from at(), which fails the test instead of
    // passing unnoticed.
    void End(const std::string& name) { Running.at(name).Resolve(); }

    // The tips shown, one each time the tip text changes.
    std::vector<std::string> TipsOver(float seconds)
    {
        std::vector<std::string> tips;
        for (float at = 0; at < seconds; at += FRAME) {
            Frame();
            const std::string& shown = View->textTips->GetText();
            // A tip that stays up for many frames is noted once, and a blank text is skipped. A
            // tip coming round again after another one would be listed a second time.
            if (!shown.empty() && (tips.empty() || tips.back() != shown)) {
                tips.push_back(shown);
            }
        }
        return tips;
    }

    MapLoaderView* View = nullptr;
    std::vector<std::string> Played;
    std::map<std::string, engine::Promise<void>> Running;

private:
    FakeLocalizationServices _services;
};

} // namespace

TEST_F(MapLoaderViewTest, TheCurtainClosesThenShowsProgressAndSpinnerAndOpensOnHide)
{
    auto shown = View->Show(5);
    EXPECT_TRUE(View->IsActive());
    EXPECT_TRUE(View->IsShowing());
    EXPECT_TRUE(MapLoaderView::IsVisible().Value());
    // The spinner waits for the closing animation to end and must not show over a curtain that is
    // still moving.
    EXPECT_FALSE(View->loaderImage->ActiveSelf());
    EXPECT_TRUE(shown.IsPending());
    End("in");
    EXPECT_TRUE(shown.IsResolved());
    EXPECT_TRUE(View->loaderImage->ActiveSelf());
    EXPECT_EQ(View->LastMapId(), 5);

    auto hidden = View->Hide();
    // The flag drops as soon as hiding begins, before the opening animation has ended.
    EXPECT_FALSE(MapLoaderView::IsVisible().Value());
    EXPECT_EQ(View->Hide().IsPending(), true) << "a second hide joins the running one";
    End("out");
    EXPECT_TRUE(hidden.IsResolved());
    EXPECT_FALSE(View->IsActive());
    EXPECT_EQ(Played, (std::vector<std::string>{"in", "out"}));
}

TEST_F(MapLoaderViewTest, AShowDuringAHideWaitsForItAndThenCloses)
{
    View->Show(1);
    End("in");
    View->Hide();
    auto shown = View->Show(2);
    EXPECT_TRUE(shown.IsPending()) << "not reported as shown while the curtain opens";
    End("out");
    EXPECT_TRUE(View->IsActive()) << "the curtain closes again";
    EXPECT_EQ(View->LastMapId(), 2);
    // This resolves the second "in", which began when "out" ended; the first was resolved before
    // the hide.
    End("in");
    EXPECT_TRUE(shown.IsResolved());
}

TEST_F(MapLoaderViewTest, AMapWithItsOwnTipsShowsThemWithTheirFollowUpsAndOthersTheGeneralOnes)
{
    LoadTexts({{"island_preloader_start", "start"}, {"island_preloader_start_5", "start five"},
        {"island_preloader_start1_5", "start five one"}, {"island_preloader_start2", "start two"},
        {"island_preloader_create_quest", "quests"}, {"downloading_res_2", "loading @1%"}});
    // Two seconds leave room for ten tips of 0.2, yet four are expected, so the sequence stops at
    // its last tip and does not start over.
    View->TipDuration = 0.2f;
    View->Show(5);
    End("in");
    EXPECT_EQ(TipsOver(2), (std::vector<std::string>{"start five", "start five one", "start two", "quests"}));
    View->Hide();
    End("out");

    View->Show(1);
    End("in");
    // Map 1 has no text of its own and "island_preloader_start1" does not exist, so "start two" is
    // not shown even though its text is loaded.
    EXPECT_EQ(TipsOver(1), (std::vector<std::string>{"start", "quests"}));
}

TEST_F(MapLoaderViewTest, HidingStopsTheTipsAndProgressIsAWholeGroupedNumber)
{
    LoadTexts({{"island_preloader_start", "start"}, {"island_preloader_create_quest", "quests"},
        {"downloading_res_2", "loading @1%"}});
    View->Show(1);
    End("in");
    View->SetProgress(1234.6f);
    // 1234.6 is rounded to 1235, grouped with a comma and put in place of "@1".
    EXPECT_EQ(View->ProgressText(), "loading 1,235%");
    View->Hide();
    End("out");
    EXPECT_TRUE(TipsOver(3).empty());
}

TEST_F(MapLoaderViewTest, AnInstantCoverHoldsTheOpeningUntilResumed)
{
    View->ShowInstant();
    EXPECT_TRUE(View->IsActive());
    EXPECT_TRUE(MapLoaderView::IsVisible().Value());
    EXPECT_FALSE(View->loaderImage->ActiveSelf());
    EXPECT_TRUE(Played.empty()) << "held at the first frame of the opening";
    // The curtain already covers the screen, so there is no closing animation to wait for and
    // Played stays empty.
    EXPECT_TRUE(View->Show(3).IsResolved()) << "already covering";

    View->ResumePlay();
    EXPECT_EQ(Played, std::vector<std::string>{"out"});
    EXPECT_TRUE(View->IsActive());
    End("out");
    EXPECT_FALSE(View->IsActive());
    EXPECT_TRUE(MapLoaderView::IsVisible().Value()) << "resuming does not change the flag";
    MapLoaderView::IsVisible().SetValue(false);
}

TEST_F(MapLoaderViewTest, TheCurtainIsScaledToCoverEveryScreenShape)
{
    struct Case {
        float width, height, scale;
    };
    // The scale is the longer side over the shorter, but at least 2: 1280 by 720 gives 1.78 and is
    // raised to 2, while 3000 by 1000 gives 3. Turning the screen changes nothing, and a size of
    // zero gives 2 as well.
    for (const Case& screen : {Case{2400, 1080, 2400.0f / 1080.0f}, Case{1080, 2400, 2400.0f / 1080.0f},
             Case{1024, 768, 2}, Case{1280, 720, 2}, Case{3000, 1000, 3}, Case{0, 0, 2}}) {
        EXPECT_FLOAT_EQ(MapLoaderView::CoverScale(screen.width, screen.height), screen.scale)
            << screen.width << " x " << screen.height;
    }
}
