// The level-up window over a small catalogue: the page table (priority,
// item and object passes, the filler, one page that does not scroll), the
// "new" badge against "+N", the larger icon of big objects, the reward row,
// and the character: the tap that opens the panel, walking or not, and no
// close before it.

#include "game/Static/CatalogueFixture.h"

#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/LevelUp/LevelUpGoatAnimation.h"
#include "UI/Screens/LevelUp/LevelUpScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Screen.h"
#include "engine/core/Unit.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/TrackEntry.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pages = std::vector<std::vector<std::string>>;

// Opens the level-up window over one fixed catalogue and reads its pages back as plain strings, so
// that a whole layout compares in one expectation. Open() lets the window fill itself from a
// level's data; the table tests then overwrite that content through FillWindow with hand-made
// objects and items. The character tests leave the content alone and step frames up to and past
// the tap.
class LevelUpScreenTest : public test::CatalogueFixture {
protected:
    static constexpr int MILL = 300;     // production, 3 by 3, one more at level 5
    static constexpr int BAKERY = 320;   // production
    static constexpr int FIELD = 310;    // field, 2 by 4, new at level 5
    static constexpr int PATH = 400;     // road
    static constexpr int MINE = 500;     // special building of a type not shown first
    static constexpr int ACADEMY = 510;  // special building of a shown type
    static constexpr int EGG = 10;
    static constexpr int MILK = 11;
    static constexpr int WOOL = 12;

    LevelUpScreenTest()
    {
        engine::Screen::SetSize(1280, 720);
        // Level 5 points to drop 5, which mixes items 1 and 3 with items 10, 11 and 12; level 4
        // has no drop. The mill has entries at levels 1 and 5, so level 5 only adds to it, while
        // the field's first entry is at level 5, which makes it new there. The ids must match the
        // constants above.
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "10": {"id": 10, "#id": "egg"}, "11": {"id": 11, "#id": "milk"},
                "12": {"id": 12, "#id": "wool"}}})"},
            {"drops.json", R"({"5": {"it": {"1": "items:1", "2": "items:10", "3": "items:3", "4": "items:11",
                "5": "items:12"}, "cnt": {"1": 100, "2": 2, "3": 20, "4": 3, "5": 1}}})"},
            {"levels.json", R"({"4": {"id": 4, "exp": 200}, "5": {"id": 5, "exp": 300, "drop1": 5}})"},
            {"entity.json", R"({
                "production": {"300": {"id": 300, "#id": "Mill", "wx": 3, "wy": 3, "ulevel": {"1": 1, "5": 2}},
                               "320": {"id": 320, "#id": "Bakery", "wx": 2, "wy": 2}},
                "field": {"310": {"id": 310, "#id": "wheatfield", "wx": 2, "wy": 4, "ulevel": {"5": 4}}},
                "road": {"400": {"id": 400, "#id": "path"}},
                "academy": {"500": {"id": 500, "#id": "Mine"}},
                "workershouse": {"510": {"id": 510, "#id": "academy"}}})"}});
        Game::User = std::make_shared<UserData>();
        // Utils keeps the address of a member of this fixture, so the destructor has to take it
        // back before the member goes.
        Utils::setMainContainer(&_host);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    ~LevelUpScreenTest() override
    {
        Utils::setMainContainer(nullptr);
        engine::Screen::SetSize(0, 0);
    }

    // The cast cuts the fraction off, so the time covered can fall short by part of a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME)); }
    // ForceDestroy is set before the object is destroyed because these windows were not tapped,
    // and an untapped window does not give way to an ordinary Close().
    static void Destroy(LevelUpScreen& screen)
    {
        screen.ForceDestroy = true;
        engine::Object::Destroy(&screen.GetGameObject());
    }

    // Level 5 brings objects, items and a reward row of its own. Level 4 is for tests that supply
    // the content themselves. The two frames let the window appear before it is read, and callers
    // check the result for null.
    LevelUpScreen* Open(int level = 5)
    {
        LevelUpScreen* screen = LevelUpScreen::Of(*Windows, Game::Static->GameLevels->Get(level));
        Frames(2);
        return screen;
    }
    // The badge shows the growth between the two counts: from 0 to 2 reads "+2".
    static GameLevel::AddedEntity Added(int id, int from, int to)
    {
        return {Game::Static->Entities->Get(id), from, to};
    }
    // Takes the first entries of egg, milk and wool and derives each count from the id: 10 gives
    // 1, 11 gives 2, 12 gives 3. Items(2) therefore shows as "item 10 x1" and "item 11 x2". A
    // count above three still gives three.
    static std::vector<ItemCount> Items(int count)
    {
        std::vector<ItemCount> items;
        for (int id : {EGG, MILK, WOOL}) {
            if (static_cast<int>(items.size()) < count) {
                items.emplace_back(id, id - 9);
            }
        }
        return items;
    }
    // Each element as "item <id> x<n>", its "+N" or "new", or "filler".
    static Pages Shown(const LevelUpScreen& screen)
    {
        Pages pages;
        for (int p = 0; p < screen.scrollSnap->PageCount(); ++p) {
            std::vector<std::string>& shown = pages.emplace_back();
            for (engine::GameObject* element : screen.scrollSnap->Page(p)->Children()) {
                // The filler is recognised by its node name and left at once, before the text
                // lookup below dereferences what it finds.
                if (element->Name() == "LevelUpScreenFiller") {
                    shown.push_back("filler");
                    continue;
                }
                const auto* view = element->GetComponent<ItemCountView>();
                engine::GameObject* badge = element->Find("frame/newBadge");
                const std::string text = LevelUpScreen::FirstText(*element)->GetText();
                // An element is an item only if its view really holds one; a view without an item
                // is read as an object.
                if (view != nullptr && view->GetItem() != nullptr) {
                    shown.push_back("item " + std::to_string(view->GetItem()->Id) + " " + text);
                } else {
                    // An active badge takes precedence over the element's own text, so a new
                    // object reads "new" and not its count.
                    shown.push_back(badge != nullptr && badge->ActiveSelf()
                            ? LevelUpScreen::FirstText(*badge)->GetText() : text);
                }
            }
        }
        return pages;
    }
    // An empty handle counts as not shown.
    static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->ActiveSelf(); }

    WindowsController* Windows = nullptr;

private:
    engine::RoutineRunner _host{_application};
};

TEST_F(LevelUpScreenTest, TheLevelsObjectsLeadItsItemsOverTwoPagesWithOneFillerAndTheBaseItemsFillTheRewardRow)
{
    LevelUpScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Three places to a page: two objects and three items make five elements, so the second page
    // has two and one filler. Items 1 and 3 of the drop are absent here because they go to the
    // reward row.
    EXPECT_EQ(Shown(*screen), (Pages{{"+1", "new", "item 10 x2"}, {"item 11 x3", "item 12 x1", "filler"}}))
        << "the production before the field, both before the items";
    EXPECT_FALSE(Shown(screen->prevBtn));
    EXPECT_TRUE(Shown(screen->nextBtn));
    EXPECT_TRUE(screen->scrollSnap->Enabled());

    std::vector<std::string> row;
    for (engine::GameObject* reward : screen->rewards->Children()) {
        row.push_back(std::to_string(reward->GetComponent<ItemCountView>()->GetItem()->Id) + " "
            + LevelUpScreen::FirstText(*reward)->GetText());
    }
    EXPECT_EQ(row, (std::vector<std::string>{"1 x100", "3 x20"})) << "coins and experience, in drop order";

    // Pages count from 0, so page 1 is the last one and the two arrows swap.
    screen->scrollSnap->GoToPage(1, true);
    Frames(2);
    EXPECT_TRUE(Shown(screen->prevBtn));
    EXPECT_FALSE(Shown(screen->nextBtn));
}

TEST_F(LevelUpScreenTest, PageTable)
{
    struct Case {
        const char* Name;
        std::vector<GameLevel::AddedEntity> Objects;
        int ItemCount;
        Pages Expected;
    };
    // The filler is a single element however many places are free, so four elements give a second
    // page of two, not three. In the mine's case the mine sorts ahead of the mill, but its type is
    // not one shown first, so the priority pass stops there and the mill behind it waits too. Both
    // items then lead, "+2" for the mine takes the third place, and "+1" for the mill opens the
    // second page.
    const Case cases[] = {
        {"exactly three: one page, no filler", {Added(MILL, 0, 1)}, 2, {{"+1", "item 10 x1", "item 11 x2"}}},
        {"four: the second page holds one and a filler", {Added(MILL, 0, 1)}, 3,
            {{"+1", "item 10 x1", "item 11 x2"}, {"item 12 x3", "filler"}}},
        {"a road waits for the items", {Added(PATH, 0, 2), Added(FIELD, 0, 1)}, 1, {{"+1", "item 10 x1", "+2"}}},
        {"a special building of its own type ends the priority pass", {Added(MILL, 0, 1), Added(MINE, 0, 2)}, 2,
            {{"item 10 x1", "item 11 x2", "+2"}, {"+1", "filler"}}},
        {"same type: the higher id first", {Added(MILL, 0, 1), Added(BAKERY, 0, 2)}, 0, {{"+2", "+1"}}},
        {"nothing new: no pages", {}, 0, {}},
    };
    for (const Case& c : cases) {
        // No object in the catalogue has an entry for level 4, so even the field shows "+1" here
        // and not "new".
        LevelUpScreen* screen = Open(4);
        ASSERT_NE(screen, nullptr) << c.Name;
        screen->FillWindow(Items(c.ItemCount), c.Objects, {});
        // Has to follow FillWindow, since the arrows and the scrolling depend on the page count it
        // has just produced.
        screen->HideShowButtons();
        EXPECT_EQ(Shown(*screen), c.Expected) << c.Name;
        // The case without pages and those with two are compared by their table alone.
        if (c.Expected.size() == 1) {
            EXPECT_FALSE(Shown(screen->prevBtn)) << c.Name;
            EXPECT_FALSE(Shown(screen->nextBtn)) << c.Name;
            EXPECT_FALSE(screen->scrollSnap->Enabled()) << c.Name << ": one page does not page";
            EXPECT_FALSE(screen->scrollSnap->GetGameObject().GetComponent<engine::ScrollRect>()->Horizontal()) << c.Name;
        }
        // The window goes before the next case opens its own, so no content carries over.
        Destroy(*screen);
        Frames(2);
    }
}

TEST_F(LevelUpScreenTest, TwoSpecialBuildingsKeepOneOrderWhicheverComesFirst)
{
    const Entity* mine = Game::Static->Entities->Get(MINE).get();
    const Entity* academy = Game::Static->Entities->Get(ACADEMY).get();
    const Entity* mill = Game::Static->Entities->Get(MILL).get();
    // -1 puts the first argument ahead. Each pair is asked both ways round because an order used
    // for sorting must give opposite signs when the arguments swap.
    EXPECT_EQ(LevelUpScreen::EntityComp(academy, mine), -1) << "the shown type's priority decides";
    EXPECT_EQ(LevelUpScreen::EntityComp(mine, academy), 1);
    EXPECT_EQ(LevelUpScreen::EntityComp(mine, mill), -1) << "a special building before any other";
    // A null entity sorts behind a real one.
    EXPECT_EQ(LevelUpScreen::EntityComp(nullptr, mill), 1);
    EXPECT_EQ(LevelUpScreen::EntityComp(mill, nullptr), -1);

    for (bool reversed : {false, true}) {
        LevelUpScreen* screen = Open(4);
        ASSERT_NE(screen, nullptr);
        // The three counts differ so that the text alone names the object: "+1" is the mine, "+2"
        // the academy, "+3" the mill.
        std::vector<GameLevel::AddedEntity> objects{Added(MINE, 0, 1), Added(ACADEMY, 0, 2), Added(MILL, 0, 3)};
        if (reversed) {
            // Only the two special buildings trade places; the mill is last in both runs.
            std::swap(objects[0], objects[1]);
        }
        screen->FillWindow({}, objects, {});
        EXPECT_EQ(Shown(*screen), (Pages{{"+2", "+1", "+3"}})) << "reversed " << reversed;
        Destroy(*screen);
        Frames(2);
    }
}

TEST_F(LevelUpScreenTest, ABigObjectsIconIsDrawnLargerThanTheSameIconPlacedPlainly)
{
    LevelUpScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Icons are delivered through a promise, so a few frames pass before their scale is read.
    Frames(5);
    const auto iconScale = [](engine::GameObject& element) {
        // -1 stands for a rectangle that has no icon yet, which cannot match a real scale.
        engine::GameObject* rect = element.Find("frame/iconRect");
        return rect->Children().empty() ? -1.0f : rect->Children().front()->GetTransform().LocalScale().x;
    };
    const std::vector<engine::GameObject*> first = screen->scrollSnap->Page(0)->Children();
    ASSERT_GE(first.size(), 2u);

    // The same icons placed plainly into rectangles of the same size.
    std::vector<float> plain;
    // Gives the reference scale for each object, so the test checks the enlargement itself and
    // does not depend on the size of the icon's picture. Both rectangles copy the size used by the
    // window's first element.
    for (int id : {MILL, FIELD}) {
        engine::GameObject& rect = engine::GameObject::Create("plain");
        engine::RectTransform::Ensure(rect).SetSizeDelta(engine::RectTransform::Ensure(*first[0]->Find("frame/iconRect")).SizeDelta());
        // Stays -1 if no icon arrives, which the check on the mill's scale below would catch.
        float scale = -1;
        IconPlacer::InstantiateEntityIconInsideRect(engine::RectTransform::Ensure(rect), Game::Static->Entities->Get(id).get(), 1, 5)
            .Done([&scale](const engine::Handle<engine::GameObject>& icon) {
                scale = icon ? icon->GetTransform().LocalScale().x : -1.0f;
            });
        Frames(5);
        plain.push_back(scale);
    }
    ASSERT_GT(plain[0], 0);
    // The page order makes element 0 the mill and element 1 the field. The field's longer side, 4,
    // exceeds the mill's 3 and it still is not enlarged, so the longest side alone does not
    // decide.
    EXPECT_FLOAT_EQ(iconScale(*first[0]), plain[0] * 1.3f) << "the 3 by 3 mill";
    EXPECT_FLOAT_EQ(iconScale(*first[1]), plain[1]) << "the 2 by 4 field keeps its size";
}

TEST_F(LevelUpScreenTest, NoCloseBeforeTheTapWhichOpensThePanelAtOnceWhileTheCharacterStillWalks)
{
    LevelUpScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    LevelUpGoatAnimation* goat = screen->goat.Get();
    ASSERT_NE(goat, nullptr);
    BasicButton* tap = goat->tapToContBtn.Get();
    EXPECT_FALSE(Shown(goat->newLevelWindow));
    EXPECT_FALSE(tap->GetGameObject().ActiveSelf()) << "the button comes after half a second";
    // Enough frames for the button to come but too few for the character to arrive. The assertion
    // on reachTarget secures that, since the checks after the tap are about leaving in the middle
    // of the walk.
    Frames(40);
    EXPECT_TRUE(tap->GetGameObject().ActiveSelf());
    EXPECT_FALSE(goat->buttonText->GetGameObject().ActiveSelf()) << "its text waits for the character";
    ASSERT_FALSE(goat->reachTarget);

    bool closed = false;
    // Subscribed before the first attempt, so a close by whichever of the three routes would be
    // noticed.
    screen->ClosePromise().Done([&closed] { closed = true; });
    screen->Close();
    screen->Back();
    screen->thankBtn->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_FALSE(closed) << "neither a close, the back key nor the thanks button closes it before the tap";
    EXPECT_EQ(Windows->GetOpenWindow<LevelUpScreen>(), screen);

    // No frame is stepped between the tap and the checks below: the panel, the character's exit
    // and the permission to close must all change within the click itself.
    tap->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(Shown(goat->newLevelWindow));
    EXPECT_FALSE(goat->GetGameObject().ActiveSelf()) << "the character leaves mid-walk";
    EXPECT_FALSE(tap->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->CanClose.Value());
    Frames(60);
    EXPECT_FLOAT_EQ(screen->newLevelWindow->LocalScale().x, 1.0f) << "the panel has scaled in to its own size";

    // The same button that did nothing before the tap now closes the window.
    screen->thankBtn->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_TRUE(closed);
}

TEST_F(LevelUpScreenTest, TheCharacterArrivesAndWaitsWithItsTextShownAndItsWaitingAnimations)
{
    LevelUpScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    LevelUpGoatAnimation* goat = screen->goat.Get();
    ASSERT_NE(goat, nullptr);
    Seconds(10);
    ASSERT_TRUE(goat->reachTarget);
    // Compared exactly, not within a tolerance, so the character has to end on the target's own x
    // and not merely near it.
    EXPECT_EQ(goat->GetTransform().Position().x, goat->target->GetTransform().Position().x);
    EXPECT_TRUE(goat->buttonText->GetGameObject().ActiveSelf());
    EXPECT_EQ(goat->buttonText->GetText(), "tutor_tap_to_continue");
    const std::string waiting = goat->skeleton->GetAnimationState()->GetCurrent(0)->AnimationName();
    // Either waiting animation may be on track 0 at this moment, so both names are accepted.
    EXPECT_TRUE(waiting == "alarm_1" || waiting == "alarm_2") << waiting;
    EXPECT_FALSE(screen->CanClose.Value()) << "arriving is not the tap";
}

} // namespace
