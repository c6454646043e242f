// The older swiper where it differs from SingleSwiper: its fixed release
// distance, asked of the owner only beyond it, its exit and entry marks, its
// replaceable damping and its rest position read once; and its binding to a
// quest details face, which pages only once the face's entrance has played.

#include "game/UI/ControlElements/SwiperFinger.h"
#include "game/UI/Screens/Quests/QuestsScreenFixture.h"

#include "UI/ControlElements/DragScrollQuestSingleItem.h"
#include "UI/Screens/Quests/QuestInfoPart.h"
#include "UI/Screens/Quests/QuestsScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Drags a content panel with a simulated finger and checks where it goes, whom it asks and which
// callback runs. The four constants set the geometry: where the panel rests, the marks it leaves
// and enters by, and how far a drag must go before release counts as a swipe. A release beyond
// that distance asks the matching predicate, moves the panel out to a mark, runs the callback and
// brings it in from the opposite mark; other releases spring back. The last test replaces the
// hand-set callbacks by binding the swiper to a real quest face.
constexpr engine::Vector2 DRAG_SCROLL_REST{0, 30};
constexpr engine::Vector2 DRAG_SCROLL_LEFT_MARK{-500, 10};
constexpr engine::Vector2 DRAG_SCROLL_RIGHT_MARK{600, 20};
constexpr float DRAG_SCROLL_DISTANCE = 150;

// Sets up a swiper on its own area inside the quests screen fixture, so the same widget serves the
// tests with plain callbacks and the one bound to a face.
class DragScrollQuestSingleItemTest : public test::QuestsScreenFixture {
protected:
    DragScrollQuestSingleItemTest()
    {
        engine::GameObject& area = engine::GameObject::Create("dragArea", ContentNode);
        // The area stays inactive while it is put together, so the swiper wakes only at
        // SetActive(true), when Setup has given it its content and marks. Waking is also when it
        // reads the rest position.
        area.SetActive(false);
        engine::RectTransform::Ensure(area);
        Content = &engine::RectTransform::Ensure(engine::GameObject::Create("content", &area));
        Content->SetAnchoredPosition(DRAG_SCROLL_REST);
        Alpha = &Content->GetGameObject().AddComponent<engine::CanvasGroup>();
        Swiper = &area.AddComponent<DragScrollQuestSingleItem>();
        Swiper->Setup(Content, Alpha, DRAG_SCROLL_DISTANCE, Mark("left", DRAG_SCROLL_LEFT_MARK, area),
            Mark("right", DRAG_SCROLL_RIGHT_MARK, area));
        // The callbacks record the panel's position at the moment they run, which proves that the
        // panel has reached the mark by then.
        Swiper->OnSwipeToLeft = [this] { Swipes.push_back("left at " + Where()); };
        Swiper->OnSwipeToRight = [this] { Swipes.push_back("right at " + Where()); };
        area.SetActive(true);
        // Moved after the widget woke: not its rest position.
        Content->SetAnchoredPosition({50, 30});
        Frame();
    }

    static engine::RectTransform* Mark(const char* name, engine::Vector2 position, engine::GameObject& parent)
    {
        auto& mark = engine::RectTransform::Ensure(engine::GameObject::Create(name, &parent));
        mark.SetAnchoredPosition(position);
        return &mark;
    }
    // Rounded to whole units, so positions can be compared as text without float noise.
    std::string Where() const
    {
        return std::to_string(std::lround(Content->AnchoredPosition().x)) + ","
            + std::to_string(std::lround(Content->AnchoredPosition().y));
    }
    void Press(float x) { _finger.Press(*Swiper, x); }
    void MoveTo(float x) { _finger.MoveTo(*Swiper, x); }
    void Release() { _finger.Release(*Swiper); }
    void Swipe(float from, float to) { _finger.Swipe(*Swiper, from, to); }

    engine::RectTransform* Content = nullptr;
    engine::CanvasGroup* Alpha = nullptr;
    DragScrollQuestSingleItem* Swiper = nullptr;
    std::vector<std::string> Swipes;

private:
    test::SwiperFinger _finger;
};

TEST_F(DragScrollQuestSingleItemTest, TheFixedDistanceComesBeforeTheOwnerAndThePanelLeavesAndEntersByTheMarks)
{
    struct Case {
        const char* Name;
        float From, To;
        bool Allowed;
        std::vector<std::string> Swipes;
        int Asked;
    };
    const Case cases[] = {
        {"exactly at the distance springs back, asking no one", 500, 350, true, {}, 0},
        {"a short drag asks no one", 500, 450, true, {}, 0},
        {"beyond it to the left leaves by the left mark", 500, 349, true, {"left at -500,10"}, 1},
        {"beyond it to the right leaves by the right mark", 300, 500, true, {"right at 600,20"}, 1},
        {"a refused direction beyond it springs back", 500, 300, false, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Swipes.clear();
        int asked = 0;
        // The comma counts the question first and then gives the answer, so asked also shows when
        // the owner was not consulted at all.
        Swiper->CanSwipeToLeft = [&] { return ++asked, c.Allowed; };
        Swiper->CanSwipeToRight = [&] { return ++asked, c.Allowed; };
        // The distance itself does not count as beyond: 500 to 350 is exactly 150 and springs
        // back, 500 to 349 is 151 and swipes.
        Swipe(c.From, c.To);
        EXPECT_EQ(asked, c.Asked);
        Seconds(0.3f);
        EXPECT_EQ(Swipes, c.Swipes);
        if (!c.Swipes.empty()) {
            Frame();
            // A panel that left to the left comes in from the right mark, and the other way round.
            // The product below is positive only while the panel is on that mark's side, so a
            // panel already at rest at x 0 would fail.
            const float entry = c.To < c.From ? DRAG_SCROLL_RIGHT_MARK.x : DRAG_SCROLL_LEFT_MARK.x;
            EXPECT_GT(Content->AnchoredPosition().x * entry, 0.0f) << "comes in from the other mark";
        }
        // Leaves time for the entry or the spring back to end before position and alpha are
        // checked.
        Seconds(0.6f);
        EXPECT_EQ(Where(), "0,30") << "the position it woke at, not the one it had at its start";
        EXPECT_FLOAT_EQ(Alpha->Alpha(), 1);
    }
}

TEST_F(DragScrollQuestSingleItemTest, PredicatesAllowByDefaultAndTheDampingCanBeReplaced)
{
    EXPECT_TRUE(Swiper->CanSwipeToLeft && Swiper->CanSwipeToLeft());
    EXPECT_TRUE(Swiper->CanSwipeToRight && Swiper->CanSwipeToRight());
    // The damping works on the size of the drag and keeps its sign: 32 to the power of 0.7 is
    // about 11.3, so -32 gives about -11.3.
    EXPECT_FLOAT_EQ(Swiper->DistanceCalculate(-32), -std::pow(32.0f, 0.7f));

    // Halves the drag: 400 to 300 is -100, so the panel stands at -50 from its rest x of 0.
    Swiper->DistanceFormula = [](float x) { return x / 2; };
    Press(400);
    MoveTo(300);
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().x, -50);
    EXPECT_FLOAT_EQ(Alpha->Alpha(), 0.5f) << "faded by the fixed distance: 1 - 2 x 100 / 150, held at a half";
}

TEST_F(DragScrollQuestSingleItemTest, BoundToAQuestFaceItPagesItsQuestsOnceTheEntranceHasPlayed)
{
    AddQuest("well", 1, false);
    AddQuest("mill", 2, false);
    QuestsScreen* screen = QuestsScreen::OfQuestInfo(*Windows, Quests->All[0]);
    ASSERT_NE(screen, nullptr);
    QuestInfoPart& face = *screen->questInfoPart;
    // With false the face is not taken on and the index stays -1; with true it becomes the index
    // of the quest shown, 0 for the first.
    Swiper->Init(&face, false);
    EXPECT_EQ(Swiper->CurrentIndex, -1) << "not bound";
    Swiper->Init(&face, true);
    EXPECT_EQ(Swiper->CurrentIndex, 0);

    // The drag of 200 comes before the entrance has ended. The panel stays at x 50, where the
    // fixture's constructor left it.
    Press(500);
    MoveTo(300);
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().x, 50) << "the face's entrance still plays";
    // The ignored press is ended before the wait, so the next swipe starts with a fresh one.
    Release();
    Seconds(1);
    EXPECT_EQ(face.Quest, Quests->All[0]);
    // An assertion, because every swipe below would be ignored if the entrance had not finished.
    ASSERT_TRUE(face.AnimationFinished);

    // To the right means the previous quest, and at index 0 there is none, so the face keeps its
    // quest.
    Swipe(300, 500);
    Seconds(1);
    EXPECT_EQ(face.Quest, Quests->All[0]) << "no quest before the first";
    // To the left means the next quest; the index and the face's quest must move together.
    Swipe(500, 300);
    Seconds(1);
    EXPECT_EQ(Swiper->CurrentIndex, 1);
    EXPECT_EQ(face.Quest, Quests->All[1]);
    EXPECT_TRUE(face.AnimationFinished) << "shown without the entrance";
    Swipe(500, 300);
    Seconds(1);
    EXPECT_EQ(face.Quest, Quests->All[1]) << "no quest after the last";
    Swipe(300, 500);
    Seconds(1);
    EXPECT_EQ(face.Quest, Quests->All[0]);
}

} // namespace
