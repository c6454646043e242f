// The 2048 board in a test host whose callbacks are scripted: lines slide and
// merge once per move, the highest kind never merges, a stuck board ends the
// game without handing its layout over, a host without a next kind gets the
// layout and then the end, and the board's geometry.

#include "UI/Screens/MiniGames/Play2048/ICell.h"
#include "UI/Screens/MiniGames/Play2048/Play2048Element.h"
#include "UI/Screens/MiniGames/Play2048/Play2048Field.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Kind n shows 2^n; kind `max` is the highest.
class Kind : public ICell {
public:
    Kind(int id, bool isMax) : _id(id), _isMax(isMax) {}
    std::int32_t Id() const override { return _id; }
    std::string Icon() const override { return "img/salon/kind_" + std::to_string(_id); }
    std::vector<ItemCount> Reward() const override { return {}; }
    bool IsMax() const override { return _isMax; }

private:
    int _id;
    bool _isMax;
};

// Runs a real board on a hand-built scene with a hand-stepped clock. The tests script the host
// through Next and EndNow, play a move, and then read the board with CurrentGameField or the order
// of host calls in Heard.
class Play2048FieldTest : public ::testing::Test {
protected:
    static constexpr int MAX_KIND = 4; // 16

    Play2048FieldTest()
    {
        // A fixed seed makes the board's random choices repeat from run to run.
        engine::Random::Seed(2048);
        engine::Time::Reset();
        engine::SceneManager::Reset();
        Utils::setMainContainer(&_routines);
        engine::GameObject& root = engine::GameObject::Create("Play2048Field");
        auto& rect = engine::RectTransform::Ensure(root);
        // A pivot at the corner and a side of 400 give the geometry test round numbers: four cells
        // to a side make a step of 100, measured from zero.
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({400, 400});
        Field = &root.AddComponent<Play2048Field>();
        engine::GameObject& backs = engine::GameObject::Create("backContent", &root);
        engine::GameObject& elements = engine::GameObject::Create("content", &root);
        Field->backContent = &backs.GetTransform();
        Field->content = &elements.GetTransform();
        // The two factories stand in for the prefabs. Each has to add the components the board
        // looks for, and the element's picture and label must be wired to its view, or there would
        // be no text to read back.
        Field->backPf.emplace("Panels/Play2048Back", [](engine::GameObject& back) {
            engine::RectTransform::Ensure(back);
            back.AddComponent<engine::Image>();
        });
        Field->elementPf.emplace("Panels/Play2048Element", [](engine::GameObject& element) {
            engine::RectTransform::Ensure(element);
            auto& view = element.AddComponent<Play2048Element>();
            engine::GameObject& picture = engine::GameObject::Create("image", &element);
            view.image = &picture.AddComponent<engine::Image>();
            engine::GameObject& label = engine::GameObject::Create("textValue", &element);
            view.textValue = &label.AddComponent<engine::Text>();
        });
        // Kinds 1 to 4 show 2, 4, 8 and 16, and 16 alone reports itself as the highest.
        for (int id = 1; id <= MAX_KIND; ++id) {
            Kinds[id] = std::make_shared<Kind>(id, id == MAX_KIND);
        }
        // The callbacks capture the fixture and read Next and EndNow when they are called, so a
        // test may change either after construction. The count check keeps an unknown id from
        // adding an empty entry to Kinds, which operator[] would do.
        Field->SetupActions([this] { return Next; }, [this](std::int32_t id) { return Kinds.count(id) ? Kinds[id] : nullptr; },
            [this](Play2048Field::Layout layout) {
                Heard.push_back("save " + Drawn(layout));
            },
            [this](Play2048Field::RewardFunction) { Heard.push_back("end"); }, [this] { return EndNow; });
    }

    ~Play2048FieldTest() override
    {
        // Members are destroyed after this body, so the scene is torn down while the routine
        // runner still exists. The container pointer is cleared next, before the runner it points
        // to goes away.
        engine::SceneManager::Reset();
        Utils::setMainContainer(nullptr);
    }

    // A layout from values ("_" empty), row-major.
    Play2048Field::Layout Stored(const std::string& values)
    {
        Play2048Field::Layout layout;
        std::istringstream words(values);
        for (std::string word; words >> word;) {
            if (word == "_") {
                layout.push_back(nullptr);
                continue;
            }
            int id = 0;
            // Halving counts the power of two: 8 goes to 4, 2 and 1 in three steps, so its kind is
            // 3. A value above 16 has no entry, and Kinds.at throws instead of storing an empty
            // cell by mistake.
            for (int value = std::stoi(word); value > 1; value /= 2) {
                ++id;
            }
            layout.push_back(Kinds.at(id));
        }
        return layout;
    }

    // The reverse of Stored: kind 3 is drawn as 1 << 3, which is 8, and a null cell as "_".
    // Layouts can therefore be compared as plain strings.
    static std::string Drawn(const Play2048Field::Layout& layout)
    {
        std::string drawn;
        for (const auto& cell : layout) {
            drawn += (drawn.empty() ? "" : " ") + (cell == nullptr ? std::string("_") : std::to_string(1 << cell->Id()));
        }
        return drawn;
    }

    void Open(int rows, int cols, const std::string& values)
    {
        const Play2048Field::Layout stored = Stored(values);
        // The callback holds its own copy of the layout, so it stays valid however late the board
        // asks for it.
        Field->InitField(rows, cols, [stored] { return stored; });
    }

    // The move and its slides, merges and after-move step.
    void Play(void (Play2048Field::*move)())
    {
        (Field->*move)();
        // Eight steps of 0.1 give the move 0.8 seconds to finish. The end of frame is run by hand
        // after each step, as no engine loop does it here.
        for (int i = 0; i < 8; ++i) {
            App.Step(0.1f);
            engine::SceneManager::EndOfFrame();
        }
    }

    // Declared before the runner, which is constructed from it, so it is also destroyed after it.
    engine::Application App;
    engine::RoutineRunner _routines{App};
    Play2048Field* Field = nullptr;
    std::map<int, std::shared_ptr<ICell>> Kinds;
    // Null unless a test sets it. The sliding tests rely on that: with no new element arriving,
    // the board holds just what the move left.
    std::shared_ptr<ICell> Next;
    bool EndNow = false;
    std::vector<std::string> Heard;
};

TEST_F(Play2048FieldTest, ALineSlidesTowardsTheSwipeAndEachElementMergesOnceAMove)
{
    struct Case {
        const char* Before;
        const char* After;
    };
    // Merging starts at the edge the line moves to, so "2 2 2 _" pairs the two right-hand twos and
    // leaves the first as a 2. In "4 2 2 _" the new 4 does not join the old one in the same move.
    // Two 16s slide but stay apart.
    const std::vector<Case> cases{
        {"2 2 2 2", "_ _ 4 4"},
        {"2 2 2 _", "_ _ 2 4"},
        {"4 2 2 _", "_ _ 4 4"},
        {"2 _ _ 2", "_ _ _ 4"},
        {"2 2 4 4", "_ _ 4 8"},
        {"4 4 2 2", "_ _ 8 4"},
        {"_ 4 2 2", "_ _ 4 4"},
        {"2 4 8 16", "2 4 8 16"},
        {"16 16 _ _", "_ _ 16 16"},
        {"16 16 8 8", "_ 16 16 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Before);
        Open(1, 4, c.Before);
        Play(&Play2048Field::MoveRight);
        EXPECT_EQ(Drawn(Field->CurrentGameField()), c.After);
    }
}

TEST_F(Play2048FieldTest, EverySideMovesItsLinesTowardsItsOwnEdge)
{
    // The start "2 2 _ 2" is the rows "2 2" and "_ 2". Moving left merges the first row into 4 and
    // slides the lone 2 over, giving "4 _ 2 _". Moving up merges the second column instead, giving
    // "_ _ 2 4".
    struct Case {
        void (Play2048Field::*Move)();
        const char* After;
    };
    // Rows grow with y: "up" moves towards the last row.
    for (const Case& c : {Case{&Play2048Field::MoveLeft, "4 _ 2 _"}, Case{&Play2048Field::MoveRight, "_ 4 _ 2"},
             Case{&Play2048Field::MoveUp, "_ _ 2 4"}, Case{&Play2048Field::MoveDown, "2 4 _ _"}}) {
        SCOPED_TRACE(c.After);
        Open(2, 2, "2 2 _ 2");
        Play(c.Move);
        EXPECT_EQ(Drawn(Field->CurrentGameField()), c.After);
    }
}

TEST_F(Play2048FieldTest, AStuckBoardEndsTheGameWithoutHandingOverItsLayout)
{
    Next = Kinds[1];
    // There is no empty cell and no equal pair side by side in a row or column, so no swipe can
    // change this board. A next kind is on offer, which shows that the end comes from the board
    // and not from the host running out of kinds.
    Open(2, 2, "2 4 4 2");
    Play(&Play2048Field::MoveLeft);
    EXPECT_EQ(Heard, (std::vector<std::string>{"end"}));
    EXPECT_EQ(Drawn(Field->CurrentGameField()), "2 4 4 2");
}

TEST_F(Play2048FieldTest, WithoutANextKindTheLayoutIsHandedOverAndThenTheGameEnds)
{
    Next = nullptr;
    Open(1, 4, "2 2 _ _");
    Play(&Play2048Field::MoveRight);
    // The order matters as much as the calls: the host receives the merged layout first and hears
    // of the end second.
    EXPECT_EQ(Heard, (std::vector<std::string>{"save _ _ _ 4", "end"}));
}

TEST_F(Play2048FieldTest, ANextKindLandsInAnEmptyCellBeforeTheLayoutIsHandedOver)
{
    Next = Kinds[1];
    Open(1, 4, "2 2 _ _");
    Play(&Play2048Field::MoveRight);
    ASSERT_EQ(Heard.size(), 1u);
    // The new element may land in any of the three empty cells, so the test counts elements and
    // does not fix an index. The two original twos have become a 4, kind 2, in the last cell,
    // which leaves the newcomer as the one element of kind 1.
    const auto layout = Field->CurrentGameField();
    EXPECT_EQ(Heard[0], "save " + Drawn(layout));
    int twos = 0;
    for (const auto& cell : layout) {
        twos += cell != nullptr && cell->Id() == 1 ? 1 : 0;
    }
    EXPECT_EQ(twos, 1) << Drawn(layout);
    EXPECT_EQ(layout[3]->Id(), 2);
}

TEST_F(Play2048FieldTest, SwipesDuringAMoveAndSwipesThatMoveNothingChangeNothing)
{
    Next = Kinds[1];
    Open(1, 4, "2 _ _ 4");
    // No time passes after this swipe, so the slide is still under way and the board locked when
    // the next two arrive, one here and one at the start of Play. A single save shows that neither
    // was played or queued.
    Field->MoveRight();
    EXPECT_TRUE(Field->IsLocked());
    Field->MoveLeft();
    Play(&Play2048Field::MoveLeft);
    EXPECT_EQ(Heard.size(), 1u) << "only the first swipe played";
    Heard.clear();
    // Both elements already stand against the right edge and differ, so the swipe has nothing to
    // do. It must not count as a move: no new element, no save, although Next is set.
    Open(1, 4, "_ _ 2 4");
    Play(&Play2048Field::MoveRight);
    EXPECT_TRUE(Heard.empty()) << "nothing moved";
}

TEST_F(Play2048FieldTest, TheHostsEndCheckEndsAGameThatCouldGoOn)
{
    // One element among empty cells leaves plenty of moves, so the first check stays silent. With
    // EndNow set the same board ends, and no layout is saved on this path.
    Open(2, 2, "2 _ _ _");
    Field->CheckForGameEnd();
    EXPECT_TRUE(Heard.empty());
    EndNow = true;
    Field->CheckForGameEnd();
    EXPECT_EQ(Heard, (std::vector<std::string>{"end"}));
}

TEST_F(Play2048FieldTest, TheBoardOf400By400PlacesItsTilesAndElements)
{
    // Three values for sixteen cells: the missing ones must be treated as empty.
    Open(4, 4, "2 4 8");
    // The arguments are row and column, and the result is the cell's centre. With a step of 100,
    // column 2 gives x = 2 * 100 + 50 = 250 and row 1 gives y = 100 + 50 = 150.
    EXPECT_EQ(Field->GetLocalPosition(1, 2), (engine::Vector2{250, 150}));
    // Within the step of 100 an element takes 70 and the tile behind it 90, so the tile shows
    // around the element and a gap remains between tiles.
    EXPECT_FLOAT_EQ(Field->ElementW(), 70);
    EXPECT_FLOAT_EQ(Field->ElementH(), 70);
    EXPECT_FLOAT_EQ(Field->BackW(), 90);
    EXPECT_EQ(Field->backContent->GetGameObject().ChildCount(), 16u);
    EXPECT_EQ(Drawn(Field->CurrentGameField()), "2 4 8 _ _ _ _ _ _ _ _ _ _ _ _ _") << "a short layout fills the first cells";
    // Elements are created in layout order, so the third child is the one that shows 8.
    EXPECT_EQ(Field->content->GetGameObject().GetChild(2).GetComponent<Play2048Element>()->textValue->GetText(), "8");
}

} // namespace
