#include "UiTestSupport.h"

#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"

#include <cmath>

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;
using engine::UiDriver;
using engine::Vector2;

namespace {

class ScrollTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = &uitest::MakeCanvas("Canvas");
        // A 200 x 100 view covering (300, 250)..(500, 350) over a 600-wide row.
        GameObject& view = uitest::MakeImage("Scroll", *Canvas, {400, 300}, {200, 100});
        view.AddComponent<engine::RectMask2D>();
        Scroll = &view.AddComponent<ScrollRect>();
        Scroll->SetVertical(false);
        Content = &RectTransform::Ensure(GameObject::Create("Content", &view));
        Content->SetAnchors({0, 1}, {0, 1});
        Content->SetPivot({0, 1});
        Content->SetSizeDelta({600, 100});
        Scroll->SetContent(Content);
        Positions = Scroll->OnValueChanged().Subscribe([this](const Vector2& position) { Reported.push_back(position.x); });
        RunFrame();
        Reported.clear();
    }

    float ContentX() const { return Content->AnchoredPosition().x; }

    GameObject* Canvas = nullptr;
    ScrollRect* Scroll = nullptr;
    RectTransform* Content = nullptr;
    std::vector<float> Reported;
    engine::Disposable Positions;
};

TEST_F(ScrollTest, NormalisedPositionMapsToTheHiddenPartOfTheContent)
{
    struct Case {
        float Normalised;
        float ContentX;
    };
    const Case cases[] = {{0, 0}, {1, -400}, {0.5f, -200}, {0.25f, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Normalised);
        Scroll->SetHorizontalNormalizedPosition(c.Normalised);
        EXPECT_NEAR(ContentX(), c.ContentX, 1e-3f);
        EXPECT_NEAR(Scroll->HorizontalNormalizedPosition(), c.Normalised, 1e-5f);
    }
    // An axis whose content fits the view reads 0 and does not move.
    Scroll->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(Scroll->VerticalNormalizedPosition(), 0);
    EXPECT_EQ(Content->AnchoredPosition().y, 0);
}

TEST_F(ScrollTest, DraggingMovesTheContentFromWhereTheDragBegan)
{
    Scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    auto& item = uitest::MakeButton("Item", Content->GetGameObject(), {50, 50}, {80, 80});
    uitest::ClickCounter clicks(item);

    // The first 10 pixels are the drag threshold; the content follows the rest.
    UiDriver::Drag(*Canvas, "Scroll/Content/Item", {-150, 0}, 15);
    EXPECT_NEAR(ContentX(), -140, 1e-3f);
    EXPECT_EQ(clicks.Count, 0);

    UiDriver::Drag(*Canvas, "Scroll", {-400, 0}, 40);
    EXPECT_NEAR(ContentX(), -400, 1e-3f);
    RunFrame();
    EXPECT_NEAR(Reported.back(), 1, 1e-5f);
}

TEST_F(ScrollTest, ElasticContentResistsBeyondTheEdgeAndComesBack)
{
    UiDriver::Drag(*Canvas, "Scroll", {110, 0}, 11);
    EXPECT_GT(ContentX(), 0);
    EXPECT_LT(ContentX(), 60);

    RunFrames(60, 0.05f);
    EXPECT_NEAR(ContentX(), 0, 0.01f);
    EXPECT_EQ(Scroll->Velocity(), Vector2());
}

// A panel that grows in from nothing scales its list to zero for a frame:
// the list's content stays on the page it was put on.
TEST_F(ScrollTest, AViewScaledToNothingLeavesItsContentWhereItWas)
{
    Scroll->SetHorizontalNormalizedPosition(0.5f);
    ASSERT_NEAR(ContentX(), -200, 1e-3f);
    RectTransform& view = Scroll->Viewport();
    view.SetLocalScale({0, 0, 0});
    RunFrames(10);
    view.SetLocalScale({1, 1, 1});
    RunFrames(10);
    EXPECT_NEAR(ContentX(), -200, 1e-3f);
}

TEST_F(ScrollTest, InertiaSlowsByTheDecelerationRateEachSecond)
{
    Scroll->SetVelocity({-500, 0});
    RunFrame(0.1f);
    float speed = -500 * std::pow(0.135f, 0.1f);
    EXPECT_NEAR(Scroll->Velocity().x, speed, 1e-2f);
    EXPECT_NEAR(ContentX(), speed * 0.1f, 1e-2f);
    float first = ContentX();
    RunFrame(0.1f);
    speed *= std::pow(0.135f, 0.1f);
    EXPECT_NEAR(ContentX(), first + speed * 0.1f, 1e-2f);
    ASSERT_EQ(Reported.size(), 2u);

    RunFrames(100, 0.1f);
    EXPECT_EQ(Scroll->Velocity(), Vector2());
    float resting = ContentX();
    Reported.clear();
    RunFrames(3, 0.1f);
    EXPECT_EQ(ContentX(), resting);
    EXPECT_TRUE(Reported.empty());
}

TEST_F(ScrollTest, ReleasedWithSpeedTheContentGlidesOnAndStopsAtTheClampedEdge)
{
    Scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Events->PointerDown({480, 300});
    for (int frame = 1; frame <= 6; ++frame) {
        Events->PointerMove({480.0f - 30.0f * static_cast<float>(frame), 300});
        RunFrame(0.05f);
    }
    Events->PointerUp({300, 300});
    float released = ContentX();
    EXPECT_LT(Scroll->Velocity().x, -100);
    RunFrame(0.05f);
    EXPECT_LT(ContentX(), released);

    Scroll->SetVelocity({-100000, 0});
    RunFrames(5, 0.05f);
    EXPECT_NEAR(ContentX(), -400, 1e-3f);
}

class PageScrollerTest : public ScrollTest {
protected:
    void SetUp() override
    {
        ScrollTest::SetUp();
        engine::Resources::Register("Pages/Page", [](GameObject& root) { root.AddComponent<engine::Image>(); });
        Pager = &Scroll->GetGameObject().AddComponent<engine::PageScroller>();
        for (int i = 0; i < 3; ++i) {
            Pager->AddPage(*engine::Resources::Load("Pages/Page"));
        }
        Changes = Pager->OnPageChanged().Subscribe([this](const int& page) { Pages.push_back(page); });
    }

    // Runs frames until a snap of the default duration has surely ended.
    void FinishSnap() { RunFrames(8, 0.05f); }

    engine::PageScroller* Pager = nullptr;
    std::vector<int> Pages;
    engine::Disposable Changes;
};

TEST_F(PageScrollerTest, PagesFillTheViewSideBySide)
{
    ASSERT_EQ(Pager->PageCount(), 3);
    EXPECT_EQ(Content->Size(), Vector2(600, 100));
    for (int i = 0; i < 3; ++i) {
        auto& page = RectTransform::Ensure(Content->GetGameObject().GetChild(static_cast<std::size_t>(i)));
        EXPECT_EQ(page.Size(), Vector2(200, 100));
        EXPECT_EQ(page.WorldCorners()[0].x, 300.0f + 200.0f * static_cast<float>(i));
    }
}

TEST_F(PageScrollerTest, RemovingTheLastPageShrinksTheContentAndKeepsTheCurrentPageAmongThoseLeft)
{
    Pager->GoToPage(2, true);
    Pager->RemoveLastPage();
    EXPECT_EQ(Pager->PageCount(), 2) << "at once, not at the end of the frame";
    EXPECT_EQ(Content->GetGameObject().ChildCount(), 2u);
    EXPECT_EQ(Content->Size(), Vector2(400, 100));
    EXPECT_EQ(Pager->CurrentPage(), 1);
    EXPECT_NEAR(ContentX(), -200, 1e-3f);
    Pager->RemoveLastPage();
    Pager->RemoveLastPage();
    Pager->RemoveLastPage();
    EXPECT_EQ(Pager->PageCount(), 0);
    EXPECT_EQ(Pager->CurrentPage(), 0);
}

TEST_F(PageScrollerTest, NextAndPreviousSnapOnePageAndReportIt)
{
    Pager->NextPage();
    EXPECT_EQ(Pager->TargetPage(), 1);
    EXPECT_EQ(Pager->CurrentPage(), 0);
    RunFrame(0.1f);
    EXPECT_LT(ContentX(), 0);
    EXPECT_GT(ContentX(), -200);
    FinishSnap();
    EXPECT_EQ(Pager->CurrentPage(), 1);
    EXPECT_FALSE(Pager->IsSnapping());
    EXPECT_NEAR(ContentX(), -200, 1e-3f);

    Pager->NextPage();
    Pager->NextPage();
    EXPECT_EQ(Pager->TargetPage(), 2);
    FinishSnap();
    Pager->PreviousPage();
    FinishSnap();
    Pager->GoToPage(0, true);
    Pager->PreviousPage();
    FinishSnap();
    EXPECT_EQ(Pages, (std::vector<int>{1, 2, 1, 0}));
    EXPECT_NEAR(ContentX(), 0, 1e-3f);
}

TEST_F(PageScrollerTest, ASetOffTowardsAnotherPageIsReportedBeforeItSettles)
{
    std::vector<int> changing;
    engine::Disposable watch = Pager->OnPageChanging().Subscribe([&](const int& page) { changing.push_back(page); });
    Pager->NextPage();
    EXPECT_EQ(changing, (std::vector<int>{1}));
    EXPECT_TRUE(Pages.empty()) << "the change comes when the snap settles";
    Pager->GoToPage(1);
    Pager->GoToPage(5, true);
    Pager->GoToPage(2);
    FinishSnap();
    EXPECT_EQ(changing, (std::vector<int>{1, 2})) << "the page already aimed at and a clamped jump's own page set off nothing new";
    EXPECT_EQ(Pages, (std::vector<int>{2}));
    watch.Dispose();
}

TEST_F(PageScrollerTest, EverySettlingIsSelectedEvenOnTheCurrentPageAndEverySetOffIsSelecting)
{
    std::vector<int> selecting;
    std::vector<int> selected;
    engine::Disposable watchSelecting = Pager->OnPanelSelecting().Subscribe([&](const int& page) { selecting.push_back(page); });
    engine::Disposable watchSelected = Pager->OnPanelSelected().Subscribe([&](const int& page) { selected.push_back(page); });
    Pager->GoToPage(0, true);
    EXPECT_EQ(selected, (std::vector<int>{0})) << "a jump to the current page is selected too";
    Pager->NextPage();
    EXPECT_EQ(selecting, (std::vector<int>{0, 1}));
    EXPECT_EQ(selected, (std::vector<int>{0})) << "selected only once the snap settles";
    FinishSnap();
    EXPECT_EQ(selected, (std::vector<int>{0, 1}));
    EXPECT_EQ(Pages, (std::vector<int>{1}));
}

TEST_F(PageScrollerTest, ADragSnapsToTheNearestPageOrTurnsOneWhenItWentFarEnough)
{
    struct Case {
        const char* Name;
        float Drag;
        int Page;
    };
    // The content follows the drag past its 10-pixel threshold; a page is 200 wide.
    const Case cases[] = {
        {"short drag snaps back", -30, 0},
        {"a fifth of a page turns it", -60, 1},
        {"far drag goes to the nearest page", -340, 2},
        {"dragging back turns back", 110, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UiDriver::Drag(*Canvas, "Scroll", {c.Drag, 0}, static_cast<int>(std::fabs(c.Drag) / 10));
        EXPECT_TRUE(Pager->IsSnapping());
        FinishSnap();
        EXPECT_EQ(Pager->CurrentPage(), c.Page);
        EXPECT_NEAR(ContentX(), -200.0f * static_cast<float>(c.Page), 1e-3f);
    }
    EXPECT_EQ(Pages, (std::vector<int>{1, 2, 1}));
}

TEST_F(PageScrollerTest, PagesRemovedAtTheBackTakeTheCurrentPageAndTheArrowsAlong)
{
    GameObject& previous = GameObject::Create("previous", Canvas);
    GameObject& next = GameObject::Create("next", Canvas);
    Pager->SetArrowButtons(&previous, &next);
    EXPECT_FALSE(previous.ActiveSelf()) << "on the first page";
    EXPECT_TRUE(next.ActiveSelf());

    Pager->GoToPage(2, true);
    EXPECT_TRUE(previous.ActiveSelf());
    EXPECT_FALSE(next.ActiveSelf()) << "on the last page";

    Pager->RemoveLastPage();
    EXPECT_EQ(Pager->PageCount(), 2);
    EXPECT_EQ(Content->GetGameObject().Children().size(), 2U) << "the page leaves the content at once";
    EXPECT_EQ(Pager->CurrentPage(), 1);
    EXPECT_EQ(Content->Size(), Vector2(400, 100));
    EXPECT_NEAR(ContentX(), -200, 1e-3f);
    EXPECT_FALSE(next.ActiveSelf());

    Pager->RemoveLastPage();
    Pager->RemoveLastPage();
    Pager->RemoveLastPage();
    EXPECT_EQ(Pager->PageCount(), 0);
    EXPECT_EQ(Pager->Page(0), nullptr);
    EXPECT_FALSE(previous.ActiveSelf());
    EXPECT_FALSE(next.ActiveSelf()) << "no page to go to";
    Pager->AddPage(*engine::Resources::Load("Pages/Page"));
    EXPECT_EQ(Pager->CurrentPage(), 0);
    EXPECT_EQ(Pager->Page(0), &Content->GetGameObject().GetChild(0));
}

} // namespace

// The view scrolls sideways only, so the wheel's vertical turn moves it; a
// step moves the content by the sensitivity, held at the edges when clamped,
// and a wheel over the view reaches it through the event system.
TEST_F(ScrollTest, AWheelStepMovesTheContentByTheSensitivity)
{
    Scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Scroll->SetScrollSensitivity(148);
    Scroll->OnScroll({0, -1});
    EXPECT_NEAR(ContentX(), -148, 1e-3f) << "rolling down shows what lies further on";
    Scroll->OnScroll({0, -2});
    EXPECT_NEAR(ContentX(), -400, 1e-3f) << "held at the end";
    Scroll->OnScroll({0, 1});
    EXPECT_NEAR(ContentX(), -252, 1e-3f);
    Events->Scroll({400, 300}, {0, 1});
    EXPECT_NEAR(ContentX(), -104, 1e-3f);
    Events->Scroll({100, 100}, {0, 1});
    EXPECT_NEAR(ContentX(), -104, 1e-3f) << "a wheel elsewhere leaves it";
}
