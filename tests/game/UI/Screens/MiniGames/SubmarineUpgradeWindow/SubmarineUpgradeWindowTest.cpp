// The submarine upgrade window from its templates: a row per element at its
// level with the next level's cost, the scroll to the first affordable row
// and an upgrade that moves its row on only when it went through.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "Static/MiniGames/SubmarineElement.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/UpgradeBar.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeItemClip.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A test sets the upgrade levels with Room and, where costs matter, the held parts with Hold
// before it calls Open, so the window is built from that state.
class SubmarineUpgradeWindowTest : public test::SubmarineEventFixture {
protected:
    SubmarineUpgradeWindowTest()
    {
        StoreFiles();
        // Four elements, each level costing its level id in parts; the list is taller than its view.
        std::string elements = "{";
        // Ids start at 1 and the array at 0, so id 1 is Hull and id 4 is Start. The rows keep this
        // order, which is why the tests find the periscope in Rows()[1].
        const char* names[] = {"Hull", "Periscope", "Screw", "Start"};
        for (int id = 1; id <= 4; ++id) {
            // Level 1 has no cost, level 2 takes 2 of item 1606, and level 3 needs item 1601 as
            // well. The val entries become a row's percentages: 10 reads as 110%, 25 as 125%. The
            // comma goes in front from id 2 on, so the object stays valid JSON.
            elements += std::string(id > 1 ? ", " : "") + "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id)
                + R"(, "#id": ")" + names[id - 1] + R"(", "levels": {"1": {"val": 0}, "2": {"in_its": {"0": {"id": 1606, "cnt": 2}}, "val": 10},
                "3": {"in_its": {"0": {"id": 1606, "cnt": 3}, "1": {"id": 1601, "cnt": 5}}, "val": 25}}})";
        }
        elements += "}";
        const auto parsed = Value::parse(elements);
        Game::Static->UpdateMiniGames("submarine", "submarine", "submarine.json", &parsed);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    SubmarineUpgradeWindow* Open(SubmarineUpgradeWindow::UpgradeAction action)
    {
        // The lambda holds action by reference and moves it out, so it has to run before Open
        // returns and no more than once.
        SubmarineUpgradeWindow* window = Windows->ScreenChange<SubmarineUpgradeWindow>(
            false, [&action](SubmarineUpgradeWindow& opened) { opened.Init(std::move(action)); }, true);
        Frames(3);
        return window;
    }

    static engine::Promise<void> Accept(const std::shared_ptr<SubmarineElementLevel>&) { return engine::Promise<void>::Resolved(); }
    // A null part counts as not shown, so EXPECT_FALSE also passes for a part the row lacks
    // altogether.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }

    WindowsController* Windows = nullptr;
};

TEST_F(SubmarineUpgradeWindowTest, ARowShowsItsNextLevelAndCostOrTheMaximumAtTheLastLevel)
{
    // Hull at its top, the periscope at level 2 (next costs 3 parts and 1 fuel), the others at 1.
    Room(R"("upgrd": {"1": 3, "2": 2}, "next_map": 3)");
    // Three parts cover the screw's level 2 (2 parts) and the part share of the periscope's level
    // 3 (3 parts), so item 1601 alone makes the two alarms differ.
    Hold(PART, 3);
    SubmarineUpgradeWindow* window = Open(&Accept);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Rows().size(), 4u);
    const SubmarineUpgradeItemClip& top = *window->Rows()[0];
    EXPECT_TRUE(Shown(top.hasMaxText.Get()));
    EXPECT_EQ(top.hasMaxText->GetText(), "submarine_max_upgrade");
    EXPECT_FALSE(Shown(top.button.Get()));
    EXPECT_FALSE(Shown(top.arrow.Get()));
    EXPECT_FALSE(Shown(top.progressNext.Get()));
    EXPECT_FALSE(Shown(top.alarm.Get()));

    const SubmarineUpgradeItemClip& periscope = *window->Rows()[1];
    EXPECT_EQ(periscope.progressNext->GetText(), "125% (+15)");
    EXPECT_EQ(periscope.progressText->GetText(), "submarine_Periscope_energy: 110%");
    // The true asks for inactive children too; without it the hidden third view would be missing
    // from the list.
    const auto costs = periscope.button->GetGameObject().GetComponentsInChildren<ItemCountView>(true);
    ASSERT_EQ(costs.size(), 3u);
    EXPECT_EQ(costs[0]->Count(), 3);
    EXPECT_EQ(costs[0]->count->GetColor(), periscope.enoughMaterial);
    EXPECT_EQ(costs[1]->count->GetColor(), periscope.notEnoughMaterial) << "no fuel held";
    EXPECT_FALSE(Shown(costs[2])) << "a view without a cost line is hidden";
    EXPECT_FALSE(Shown(periscope.alarm.Get())) << "the fuel is missing";
    EXPECT_TRUE(Shown(window->Rows()[2]->alarm.Get())) << "2 parts pay the screw";

    // Without everything the tap only floats a text.
    bool asked = false;
    // Init with the same level swaps the window's handler for one that just sets the flag, so a
    // flag that stays false shows the row itself stopped the tap.
    window->Rows()[1]->Init(window->Rows()[1]->ElementLevel, [&asked](SubmarineUpgradeItemClip&) { asked = true; });
    Tap(*window->Rows()[1]->button);
    EXPECT_FALSE(asked);
}

TEST_F(SubmarineUpgradeWindowTest, ARowsBarLightsOnePipForEveryLevelAboveTheFirst)
{
    Room(R"("upgrd": {"1": 3, "2": 2}, "next_map": 3)");
    SubmarineUpgradeWindow* window = Open(&Accept);
    ASSERT_NE(window, nullptr);
    Frames(30);
    // The lit pips are the level minus one: level 3 gives 2, level 2 gives 1, and the screw, with
    // no entry in the room, stands at level 1 and gives 0.
    for (const auto& [row, lit] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{2, 0}}) {
        const UpgradeBar* bar = window->Rows()[static_cast<std::size_t>(row)]->upgradeBar.Get();
        ASSERT_NE(bar, nullptr) << row;
        ASSERT_EQ(bar->Segments().size(), 5u) << "the row's own pips, row " << row;
        for (std::size_t pip = 0; pip < bar->Segments().size(); ++pip) {
            const engine::Image* segment = bar->Segments()[pip].Get();
            ASSERT_NE(segment, nullptr);
            EXPECT_TRUE(segment->GetGameObject().IsChildOf(bar->GetGameObject())) << "row " << row << " pip " << pip;
            // An unlit pip is told by its zero alpha, not by an inactive object. The comparison is
            // with exact end values, so the frames above have to outlast any fade.
            EXPECT_FLOAT_EQ(segment->GetColor().a, static_cast<int>(pip) < lit ? 1.0f : 0.0f) << "row " << row << " pip " << pip;
        }
    }
}

TEST_F(SubmarineUpgradeWindowTest, TheListScrollsOnceToTheFirstAffordableRowWithinItsRange)
{
    // The row is the expected target, -1 where there is none. In the first case level 3 needs 3
    // parts and one is held; in the second, three elements are at their top and 2 parts pay for
    // level 2 of Start.
    struct Case {
        const char* what;
        std::string upgrades;
        int parts;
        bool scrolls;
        int row;
    };
    // Rows are 190 high, the view 620: the range is 760 - 620 = 140.
    for (const Case& c : {Case{"nothing affordable", R"({"1": 2, "2": 2, "3": 2, "4": 2})", 1, false, -1},
             Case{"the last row, clamped to the range", R"({"1": 3, "2": 3, "3": 3, "4": 1})", 2, true, 3},
             Case{"the first row stays at the top", R"({"1": 1, "2": 1, "3": 1, "4": 1})", 2, true, 0}}) {
        Room(R"("upgrd": )" + c.upgrades + R"(, "next_map": 3)");
        Hold(PART, c.parts);
        SubmarineUpgradeWindow* window = Open(&Accept);
        ASSERT_NE(window, nullptr) << c.what;
        Frames(120);
        const float y = window->scrollContent->AnchoredPosition().y;
        // An offset of 0 can mean no scroll or a scroll to the first row; the promise tells the
        // two apart.
        EXPECT_EQ(window->ScrollPromise().IsResolved(), c.scrolls) << c.what;
        // Row 3 begins at 3 * 190 = 570, past the end of the range, so the offset stops at 140.
        EXPECT_FLOAT_EQ(y, c.row == 3 ? 140.0f : 0.0f) << c.what;
        window->Close();
        Frames(40);
    }
}

TEST_F(SubmarineUpgradeWindowTest, ARefusedUpgradeKeepsItsRowAndTheWindowOpen)
{
    Room(R"("next_map": 3)");
    // Level 2 costs 2 parts, so with 5 held the row lets each tap through and the outcome rests on
    // the action's answer.
    Hold(PART, 5);
    std::vector<int> asked;
    bool refuse = true;
    // The action receives the level being bought, not the current one, hence 2 for a hull at level
    // 1. It reads refuse at each call, so flipping the flag later changes the answer without
    // reopening the window.
    SubmarineUpgradeWindow* window = Open([&](const std::shared_ptr<SubmarineElementLevel>& level) {
        asked.push_back(level->LevelId);
        return refuse ? engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("refused")))
                      : engine::Promise<void>::Resolved();
    });
    SubmarineUpgradeItemClip& hull = *window->Rows()[0];
    Tap(*hull.button);
    Tap(*hull.button);
    EXPECT_EQ(asked, (std::vector<int>{2, 2})) << "after a refusal the same level is asked for";
    EXPECT_EQ(hull.ElementLevel->LevelId, 1);
    EXPECT_FALSE(window->WasClose());
    refuse = false;
    Tap(*hull.button);
    EXPECT_EQ(hull.ElementLevel->LevelId, 2);
    EXPECT_TRUE(window->WasClose());
}

TEST_F(SubmarineUpgradeWindowTest, EachElementLoadsItsOwnArtByItsShareOfTheTopLevel)
{
    struct Case {
        const char* modelId;
        const char* art;
    };
    for (const Case& c : {Case{"Hull", "body"}, Case{"Periscope", "periscope"}, Case{"Screw", "skrew"},
             Case{"Start", "catapult"}, Case{"Sail", ""}}) {
        EXPECT_EQ(SubmarineUpgradeItemClip::GetElementName(c.modelId), c.art) << c.modelId;
    }
    Room(R"("upgrd": {"4": 2}, "next_map": 3)");
    const auto me = SubmarineEventController::Current()->CurUserSubmarineData();
    EXPECT_EQ(SubmarineUpgradeItemClip::ImagePath(*me->GetUpgradeElementLevel(4)), "img/mini_games/submarine/catapult_2")
        << "level 2 of 3: two thirds, shown as the second picture";
    // The hull has no entry in the room and so stands at level 1 of 3, which takes the first
    // picture.
    EXPECT_EQ(SubmarineUpgradeItemClip::ImagePath(*me->GetUpgradeElementLevel(1)), "img/mini_games/submarine/body_1");
}

} // namespace
