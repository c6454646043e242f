// A museum collection's view: the exhibit picture by the parts owned, the
// reward and the take button or the "completed" label by the collection's
// state, and the drop of one more part.

#include "game/UI/Screens/Museum/MuseumFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Museum/MuseumCollectionItem.h"
#include "UI/Screens/Museum/MuseumCollectionsView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Loads the collections view template and drives its first item through Init, Hide, Show and
// PlayDrop on a stepped clock. A test first puts the player's parts and the collection's finished
// flag into the shared user data, then calls Init, which reads them. Picture requests are observed
// through the log: a picture that is not found leaves a warning naming its path, and Pictures cuts
// that path out of a LogRecord. A collection already on show asks for no picture again, so tests
// that need a real fill pass through collection 30 first.
class MuseumCollectionItemTest : public test::MuseumFixture {
protected:
    MuseumCollectionItemTest()
    {
        const auto page = WindowTemplates::Load("Windows/MuseumCollectionsView", MuseumCollectionsView::Attach);
        EXPECT_TRUE(page.has_value());
        // EXPECT_TRUE does not leave the constructor, so this check is what keeps a failed load
        // from being dereferenced. View then stays null and Item() must not be called.
        if (page) {
            View = page->Instantiate(nullptr).GetComponent<MuseumCollectionsView>();
        }
    }

    MuseumCollectionItem& Item() const { return *View->GetMuseumCollectionItemByIndex(0); }
    // The exhibit pictures asked for, as the missing-picture warnings name them.
    static std::vector<std::string> Pictures(const LogRecord& log)
    {
        std::vector<std::string> pictures;
        for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
            // Other warnings are passed over. The cut is shorter than the prefix matched, so "No
            // image img/museum/coll_1/2" becomes "coll_1/2".
            if (line.starts_with("No image img/museum/coll_")) {
                pictures.push_back(line.substr(std::string("No image img/museum/").size()));
            }
        }
        return pictures;
    }

    MuseumCollectionsView* View = nullptr;
};

TEST_F(MuseumCollectionItemTest, TheItemShowsTheExhibitAndTheRewardByTheCollectionsState)
{
    struct Case {
        const char* name;
        int collection;
        std::map<int, int> held;
        bool finished;
        std::string picture;
        std::string reward;
        bool completed;
        bool button;
    };
    // The picture's last number counts different parts, not pieces: one PART_A and two PART_B give
    // coll_1/2, not 3. A finished collection shows its full count with nothing held, hence
    // coll_2/1 for the one-part set. An empty reward string means the count field is hidden.
    const std::vector<Case> cases = {
        {"finished, untimed: the whole exhibit and completed", FARM_SET, {}, true, "coll_1/2", "x50", true, false},
        {"finished, timed: neither label nor button", TIMED_SET, {}, true, "coll_2/1", "x50", false, false},
        {"every part owned: the prize button", FARM_SET, {{PART_A, 1}, {PART_B, 2}}, false, "coll_1/2", "x50", false, true},
        {"one part owned", FARM_SET, {{PART_A, 1}, {PART_B, 0}}, false, "coll_1/1", "x50", false, false},
        {"an entity reward counts one", STATUE_SET, {}, false, "coll_3/0", "x1", false, false},
        {"no reward", 4, {}, false, "coll_4/0", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.held);
        // Set in each row, unfinished included, because FARM_SET is finished in the first row and
        // has to be open again by the third.
        SetFinished(c.collection, c.finished);
        // Another collection first, so that the case's one is filled anew.
        Item().Init(Collection(30), true).Done();
        // Recording starts after collection 30 was filled, so its picture does not get into the
        // list compared below.
        LogRecord log;
        Item().Init(Collection(c.collection), true).Done();
        EXPECT_EQ(Pictures(log), (std::vector<std::string>{c.picture}));
        EXPECT_EQ(Item().GetGameObject().Name(), std::to_string(c.collection));
        EXPECT_EQ(Shown(Item().rewardItemCountField.Get()), !c.reward.empty());
        if (!c.reward.empty()) {
            EXPECT_EQ(Item().rewardItemCountField->GetText(), c.reward);
        }
        EXPECT_EQ(Shown(Item().completedTextField.Get()), c.completed);
        EXPECT_EQ(Shown(Item().buildButton.Get()), c.button);
        if (c.button) {
            EXPECT_EQ(Item().buildButton->TextField()->GetText(), "got_prize");
        }
        // A second record is needed because the first already holds this collection's picture; an
        // empty one proves that the repeated Init asked for nothing.
        LogRecord again;
        Item().Init(Collection(c.collection), true).Done();
        EXPECT_TRUE(Pictures(again).empty()) << "the collection already shown is left as it is";
    }
}

TEST_F(MuseumCollectionItemTest, TheHudsItemShowsNeitherRewardNorButton)
{
    // With both parts owned the museum screen would offer the prize button, so its absence here
    // comes from the false flag alone.
    Hold({{PART_A, 1}, {PART_B, 1}});
    Item().Init(Collection(FARM_SET), false).Done();
    EXPECT_FALSE(Shown(Item().rewardItemCountField.Get()));
    EXPECT_FALSE(Shown(Item().buildButton.Get()));
}

TEST_F(MuseumCollectionItemTest, APlinthWithoutArtKeepsTheTemplatesBlockUnderTheExhibit)
{
    for (const bool fromMuseumScreen : {true, false}) {
        SCOPED_TRACE(fromMuseumScreen);
        // Going through collection 30 makes the next Init a real change of collection in both
        // rounds.
        Item().Init(Collection(30), fromMuseumScreen).Done();
        Item().Init(Collection(FARM_SET), fromMuseumScreen).Done();
        Frames(2);
        EXPECT_FLOAT_EQ(Item().museumPlinthImage->GetColor().a, 1) << "the plinth is drawn, not left transparent";
    }
    // Faded out for a change of collection, it stays out until shown again.
    Item().Hide().Done();
    // The wait has to outlast the fade, or the alpha read below would lie somewhere between 0 and
    // 1.
    Seconds(0.6f);
    Item().Init(Collection(30), false).Done();
    Frames(2);
    EXPECT_FLOAT_EQ(Item().museumPlinthImage->GetColor().a, 0);
    Item().Show().Done();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Item().museumPlinthImage->GetColor().a, 1);
}

TEST_F(MuseumCollectionItemTest, TheRewardsIconFillsItsBoxInsteadOfSpillingOverTheExhibit)
{
    Item().Init(Collection(FARM_SET), true).Done();
    Frames(2);
    engine::RectTransform* box = Item().rewardItemTransform.Get();
    ASSERT_NE(box, nullptr);
    // The icon is taken as the first child below, so the box must hold exactly one.
    ASSERT_EQ(box->GetGameObject().Children().size(), 1u);
    const auto outer = box->WorldCorners();
    const auto icon = engine::RectTransform::Ensure(*box->GetGameObject().Children().front()).WorldCorners();
    // Corners 0 and 2 are diagonally opposite, so comparing both in x and y fixes all four edges
    // of the icon.
    EXPECT_NEAR(icon[0].x, outer[0].x, 0.01);
    EXPECT_NEAR(icon[2].x, outer[2].x, 0.01);
    EXPECT_NEAR(icon[0].y, outer[0].y, 0.01);
    EXPECT_NEAR(icon[2].y, outer[2].y, 0.01);
}

TEST_F(MuseumCollectionItemTest, ADropShrinksTheExhibitFirstUnlessItIsAtScaleZero)
{
    Item().Init(Collection(FARM_SET), false).Done();
    struct Case {
        const char* name;
        bool hiddenFirst;
        float seconds;
    };
    // The shown case runs first and ends at full scale. Shrinking and growing take half a second
    // each, so starting at scale zero saves the first half.
    for (const Case& c : {Case{"shown: shrink and grow", false, 1.0f}, Case{"at scale zero: grow only", true, 0.5f}}) {
        SCOPED_TRACE(c.name);
        if (c.hiddenFirst) {
            Item().HideItemImageImmediate();
        }
        std::vector<int> updates;
        bool ended = false;
        LogRecord log;
        // No parts are held here: the 2 passed in is what the callback reports and what picks
        // picture coll_1/2. The second round expects that picture to be requested again although
        // it is already the current one.
        Item().PlayDrop(2, [&](int progress) { updates.push_back(progress); }).Done([&] { ended = true; });
        // The end is bracketed by a tenth of a second either way: the one-second drop is still
        // running at 0.9 s and over by 1.1 s.
        Seconds(c.seconds - 0.1f);
        EXPECT_FALSE(ended);
        Seconds(0.2f);
        EXPECT_TRUE(ended);
        EXPECT_EQ(updates, (std::vector<int>{2}));
        EXPECT_EQ(Pictures(log), (std::vector<std::string>{"coll_1/2"}));
        EXPECT_EQ(Item().museumItemImage->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
    }
}

} // namespace
