// The window a win of puzzle pieces opens: the loot box by the pieces won, the
// pictures incomplete first, the new pieces read from the order after the
// pieces owned before, each flying into its place and blinking there, and the
// button that leads on.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Game.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/Items/PuzzleItem.h"
#include "Static/StaticData.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Estate/EstatePuzzleLoader.h"
#include "UI/Screens/Estate/PuzzleCollectWindow.h"
#include "UI/Screens/Estate/PuzzlePart.h"
#include "UI/Screens/Estate/PuzzlePictureView.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Unit.h"
#include "engine/scene/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SkeletonData.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the window that shows won puzzle pieces and watches it frame by frame until the promise of
// its sequence settles. A test first sets how many pieces the player owns after the win and then
// opens the window with the number won; the window takes the difference as the pieces owned
// before, so the two steps must keep this order. What happens on the way is gathered in local
// variables by a function run after each frame, and judged once the sequence is over. The choice
// of the box and of the button is tested as plain tables with no window, the box with pictures
// made here outside the catalogue.
std::vector<ItemCount> Pieces(const std::vector<int>& counts)
{
    std::vector<ItemCount> pieces;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        auto puzzle = std::make_shared<PuzzleItem>("pz_box_" + std::to_string(i), 9);
        puzzle->Id = 900 + static_cast<int>(i);
        pieces.emplace_back(puzzle, counts[i]);
    }
    return pieces;
}

TEST(PuzzleCollectWindowBoxTest, TheLootBoxGrowsWithThePiecesWonInAll)
{
    struct Case {
        std::vector<int> counts;
        int box;
    };
    // Totals up to 2 give box 1, totals of 3 and 4 give box 2, and 5 or more give box 3. The sum
    // over the pictures counts and not their number: 1 + 2 + 3 = 6 gives box 3, while 1 + 1 = 2
    // stays with box 1.
    for (const Case& c : {Case{{2}, 1}, Case{{1, 1}, 1}, Case{{3}, 2}, Case{{2, 2}, 2}, Case{{5}, 3}, Case{{1, 2, 3}, 3}}) {
        const std::vector<ItemCount> won = Pieces(c.counts);
        EXPECT_EQ(PuzzleCollectWindow::LootBoxId(won), c.box) << c.counts.size() << " pictures, first " << c.counts[0];
        EXPECT_EQ(PuzzleCollectWindow::LootBoxPath(won), "estate/box_" + std::to_string(c.box) + "_SkeletonData");
    }
}

TEST(PuzzleCollectWindowButtonTest, TheButtonLeadsToTheEstateTheBookOrNowhere)
{
    struct Case {
        bool hasReward;
        bool onEstate2;
        bool wasTutor;
        const char* text;
        bool hand;
        bool book;
        bool estate;
    };
    // Without a reward the button only closes, whatever the other two flags say. With one, on the
    // second estate it opens the book whether or not the tutorial is done. Elsewhere the tutorial
    // decides: before it a hand points at the button, which leads nowhere; after it the button
    // goes to the estate.
    for (const Case& c : {Case{true, false, false, "go_to_estate", true, false, false},
             Case{true, false, true, "go_to_estate", false, false, true},
             Case{true, true, false, "ok", false, true, false}, Case{true, true, true, "ok", false, true, false},
             Case{false, false, true, "ok", false, false, false}, Case{false, true, true, "ok", false, false, false}}) {
        const auto choice = PuzzleCollectWindow::ChooseButton(c.hasReward, c.onEstate2, c.wasTutor);
        // The three flags as digits, for example "101" for a reward away from the second estate
        // with the tutorial done.
        const std::string what = std::to_string(c.hasReward) + std::to_string(c.onEstate2) + std::to_string(c.wasTutor);
        EXPECT_EQ(choice.TextKey, c.text) << what;
        EXPECT_EQ(choice.TutorHand, c.hand) << what;
        EXPECT_EQ(choice.OpenBook, c.book) << what;
        EXPECT_EQ(choice.GoToEstate, c.estate) << what;
    }
}

// Gives the window a small catalogue of its own and a runner for its routines. The helpers set
// what is owned, open the window and step it.
class PuzzleCollectWindowTest : public test::RewardWindowFixture {
protected:
    PuzzleCollectWindowTest()
    {
        // Builds one entry per picture, such as "31": {"id": 31, "#id": "pz_collect_fly",
        // "need_cnt": 9}. MODELS is a static member, so it is ready here although it is declared
        // further down.
        std::string puzzles;
        for (const auto& [id, model] : MODELS) {
            puzzles += std::string(puzzles.empty() ? "" : ", ") + "\"" + std::to_string(id) + "\": {\"id\": "
                + std::to_string(id) + ", \"#id\": \"" + model + "\", \"need_cnt\": 9}";
        }
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
            "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}}, "puzzles": {)" + puzzles + "}}"}});
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::User->RegisterData->Uid = "1000";
        // The runner is a member and therefore already constructed when this body runs.
        Utils::setMainContainer(&_routines);
    }
    // The body of a destructor runs before the members are destroyed, so the global pointer is
    // cleared while the runner still exists.
    ~PuzzleCollectWindowTest() override { Utils::setMainContainer(nullptr); }

    // Pictures of 9 pieces in the catalogue, by id.
    static inline const std::map<int, std::string> MODELS = {{31, "pz_collect_fly"}, {41, "pz_collect_done"},
        {42, "pz_collect_half"}, {51, "pz_collect_ok"}, {61, "pz_collect_box"}, {70, "pz_collect_over"},
        {71, "pz_collect_under"}, {72, "pz_collect_none"}, {81, "pz_collect_gone"}};

    // The catalogue's picture of which the player owns `owned` now.
    static std::shared_ptr<PuzzleItem> Picture(int id, int owned)
    {
        auto puzzle = std::dynamic_pointer_cast<PuzzleItem>(Game::Static->Items->Get(id));
        EXPECT_NE(puzzle, nullptr) << id;
        // The number includes the pieces just won: 7 owned with 3 won means 4 before.
        Game::User->Items->Set(*puzzle, 1, owned);
        return puzzle;
    }
    // The layout's node of that name, found at any depth, shows.
    static bool Shown(PuzzleCollectWindow& window, const char* name)
    {
        // Takes the parents into account: a node that is active itself but stands under a hidden
        // one does not count as shown.
        engine::GameObject* node = WindowLayout::Node(window.GetGameObject(), name);
        EXPECT_NE(node, nullptr) << name;
        return node != nullptr && node->ActiveInHierarchy();
    }
    // An ASSERT needs a function that returns void, and it leaves this helper only, not the test
    // that called it.
    static void Tap(PuzzleCollectWindow& window)
    {
        ASSERT_TRUE(window._okBtn);
        window._okBtn->onClick().OnNext(engine::Unit{});
    }

    PuzzleCollectWindow* Open(const std::vector<ItemCount>& won)
    {
        PuzzleCollectWindow* window = PuzzleCollectWindow::Of(*Windows, won);
        // An ASSERT cannot be used in a function that returns a value, so each caller asserts the
        // pointer itself before using it.
        EXPECT_NE(window, nullptr);
        return window;
    }

    // Frames until the window's sequence settles, `each` run after every frame.
    template <typename F>
    bool RunSequence(PuzzleCollectWindow& window, F each, float limit = 10.0f)
    {
        // The promise is fetched once, before the loop, so the loop's condition does not have to
        // ask the window again.
        const engine::Promise<void> sequence = window.SequencePromise();
        for (float time = 0; time < limit && sequence.IsPending(); time += FRAME) {
            Frame();
            each();
        }
        // True for a rejected sequence as well as a fulfilled one. False means that the limit, 10
        // seconds of frames by default, ran out first.
        return !sequence.IsPending();
    }

private:
    // Built from the application of the base class, which is constructed before this member and
    // destroyed after it.
    engine::RoutineRunner _routines{_application};
};

// 4 owned before and 3 won: the new pieces are entries 4, 5 and 6 of the
// order, made from the assets one above their positions; the picture colours
// one more piece as each lands, at its place, where it blinks white and goes.
TEST_F(PuzzleCollectWindowTest, NewPiecesFlyFromTheBoxIntoTheirPlacesOneAfterTheOther)
{
    // 7 - 3 = 4 pieces were there before, so the new ones are at indexes 4, 5 and 6 of the order.
    const auto picture = Picture(31, 7);
    PuzzleCollectWindow* window = Open({ItemCount(picture, 3)});
    ASSERT_NE(window, nullptr);
    Frames(3);
    const std::vector<int>& order = EstatePuzzleLoader::GetPuzzleRow(*picture);
    // Pairs of a position in the picture and a handle to the flying piece. The list is held by
    // reference, so it shows the handles as they become empty.
    const auto& pieces = window->PiecesOf(picture->Id);
    ASSERT_EQ(pieces.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(pieces[k].first, order[4 + k]) << k;
        ASSERT_TRUE(pieces[k].second);
        EXPECT_EQ(pieces[k].second->GetGameObject().Name(), "puzzle_" + std::to_string(order[4 + k] + 1));
    }
    PuzzlePictureView* view = window->PictureOf(picture->Id);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(*window, "_itemsViewport")) << "the pictures wait for the burst";

    // Notes the picture's count only when it changes. A jump from 4 to 6, or a start at 7, would
    // show up as a different list.
    std::vector<int> counts;
    float farthest = 0;
    // Per piece, how near its place it came while blinking; -1 before it blinked.
    std::vector<float> blinkMiss(pieces.size(), -1.0f);
    ASSERT_TRUE(RunSequence(*window, [&] {
        if (counts.empty() || counts.back() != view->CountAvailable()) {
            counts.push_back(view->CountAvailable());
        }
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const auto& [pos, piece] = pieces[k];
            // The handle is empty once its piece has been destroyed, which for the earlier pieces
            // can happen while later ones are still on their way.
            if (!piece) {
                continue;
            }
            engine::GameObject& object = piece->GetGameObject();
            const engine::Vector3 at = object.GetTransform().LocalPosition();
            // The parent tells the phases apart. While the piece hangs in the box's container, its
            // local position is its offset from there, and the largest length seen is the radius
            // of the scatter.
            if (object.Parent() == window->_lootBoxContainer.Get()) {
                farthest = std::max(farthest, std::hypot(at.x, at.y));
            } else if (piece->back && piece->back->Material() == engine::UiMaterial::WhiteBlink) {
                // Piece and place must share a parent, otherwise the local positions compared
                // below would belong to different spaces.
                EXPECT_EQ(object.Parent(), view->PuzzleRect());
                const engine::Vector3 place = view->PuzzleList()[pos]->GetGameObject().GetTransform().LocalPosition();
                const float miss = std::hypot(at.x - place.x, at.y - place.y);
                // Keeps the nearest approach over all blinking frames. The first sample replaces
                // the -1, which would otherwise win every minimum.
                blinkMiss[k] = blinkMiss[k] < 0 ? miss : std::min(blinkMiss[k], miss);
            }
        }
    }));
    EXPECT_EQ(counts, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_NEAR(farthest, PuzzleCollectWindow::SCATTER_RADIUS, 0.5f) << "the scatter ends on the circle";
    // No samples are taken in this second, so all the blinks must have been seen during the
    // sequence. The extra time is for the flown pieces to disappear, which may come after the
    // promise settles.
    Seconds(1.0f);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_GE(blinkMiss[k], 0.0f) << "piece " << k << " blinked";
        EXPECT_LT(blinkMiss[k], 0.01f) << "piece " << k << " blinked in its place";
    }
    for (const auto& [pos, piece] : pieces) {
        EXPECT_FALSE(piece) << "the flown piece goes after its blink";
    }
    EXPECT_TRUE(Shown(*window, "_itemsViewport"));
    EXPECT_EQ(window->_title->GetText(), Utils::Localize("new_puzzles"));
    // The view turns to TakeReward only at 9 pieces, as the next test shows with a full picture.
    EXPECT_EQ(view->State(), PuzzlePictureViewEnum::Progress) << "7 of 9 is no completion";
}

// One picture completed by the win and one not: the incomplete one is the
// first panel, flies first, and only the complete one celebrates; away from
// the second estate the button leads there, with a hand before the postman
// tutorial, and then only closes.
TEST_F(PuzzleCollectWindowTest, TheIncompletePictureComesFirstAndTheCompleteOneCelebrates)
{
    const auto complete = Picture(41, 9);
    const auto incomplete = Picture(42, 5);
    // The complete picture is passed first, so finding it second proves that the window sorts and
    // does not just keep the order of the win.
    PuzzleCollectWindow* window = Open({ItemCount(complete, 2), ItemCount(incomplete, 2)});
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Puzzles().size(), 2u);
    EXPECT_EQ(window->Puzzles()[0].ItemId, incomplete->Id);
    EXPECT_EQ(window->Puzzles()[1].ItemId, complete->Id);
    ASSERT_EQ(window->_scrollSnap->PageCount(), 2);
    EXPECT_EQ(window->_scrollSnap->Page(0)->GetComponent<PuzzlePictureView>(), window->PictureOf(incomplete->Id));

    // 0 stands for no picture filled yet; the id of the first one to reach its final count is
    // kept.
    int firstDone = 0;
    ASSERT_TRUE(RunSequence(*window, [&] {
        // The complete picture is looked at first on purpose: if both reached their final counts
        // in the same frame, it would be recorded and the expectation below would fail. The
        // incomplete one must be strictly earlier.
        if (firstDone == 0 && window->PictureOf(complete->Id)->CountAvailable() == 9) {
            firstDone = complete->Id;
        }
        if (firstDone == 0 && window->PictureOf(incomplete->Id)->CountAvailable() == 5) {
            firstDone = incomplete->Id;
        }
    }));
    EXPECT_EQ(firstDone, incomplete->Id);
    EXPECT_EQ(window->PictureOf(complete->Id)->State(), PuzzlePictureViewEnum::TakeReward);
    EXPECT_EQ(window->PictureOf(incomplete->Id)->State(), PuzzlePictureViewEnum::Progress);
    // Pages count from 0, so 1 is the panel of the complete picture.
    EXPECT_EQ(window->_scrollSnap->TargetPage(), 1) << "the list went on to the second panel";

    ASSERT_TRUE(Shown(*window, "_okBtn"));
    // The first row of the button table at work: a reward, not on the second estate, the tutorial
    // not done. The text names the estate and the hand is there, but the tap just closes the
    // window.
    EXPECT_EQ(window->_okBtnText->GetText(), Utils::Localize("go_to_estate"));
    EXPECT_NE(window->_tutorHandRect->GetComponentInChildren<TutorHand>(), nullptr);
    Tap(*window);
    Frames(3);
    EXPECT_EQ(Windows->GetOpenWindow<PuzzleCollectWindow>(), nullptr);
}

TEST_F(PuzzleCollectWindowTest, WithoutACompletePictureTheButtonOnlyCloses)
{
    // 3 of 9 pieces after the win, so there is no reward to take and the button falls back to "ok"
    // without a hand.
    const auto picture = Picture(51, 3);
    PuzzleCollectWindow* window = Open({ItemCount(picture, 1)});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunSequence(*window, [] {}));
    EXPECT_EQ(window->_okBtnText->GetText(), Utils::Localize("ok"));
    EXPECT_EQ(window->_tutorHandRect->GetComponentInChildren<TutorHand>(), nullptr);
    Tap(*window);
    Frames(3);
    EXPECT_EQ(Windows->GetOpenWindow<PuzzleCollectWindow>(), nullptr);
}

// The box of 3 or 4 pieces drops and bursts, and is hidden once burst.
TEST_F(PuzzleCollectWindowTest, TheLootBoxDropsAndBurstsBeforeThePicturesShow)
{
    // A minimal skeleton under the path that a win of 3 pieces asks for, with "Spine/" in front.
    // It has one bone and just the two animations the window plays, the drop "st_0" and the burst
    // "st_1".
    engine::Resources::Add("Spine/estate/box_2_SkeletonData",
        engine::Asset::Of(engine::SkeletonData::Parse(
            R"({"bones": [{"name": "root"}], "animations": [{"name": "st_0", "duration": 0.4}, {"name": "st_1", "duration": 0.3}]})")));
    const auto picture = Picture(61, 4);
    PuzzleCollectWindow* window = Open({ItemCount(picture, 3)});
    ASSERT_NE(window, nullptr);
    std::vector<std::string> plays;
    AbstractAnimationController* box = nullptr;
    bool viewportBeforeBurst = false;
    ASSERT_TRUE(RunSequence(*window, [&] {
        // The box need not exist in the first frame, so it is searched for until found and the
        // pointer is then kept.
        if (box == nullptr) {
            box = window->_lootBoxContainer->GetComponentInChildren<AbstractAnimationController>();
        }
        // Notes an animation only when it differs from the last one noted, so a drop lasting many
        // frames is listed once.
        if (box != nullptr && (plays.empty() || plays.back() != box->LastPlayingAnimation)) {
            plays.push_back(box->LastPlayingAnimation);
        }
        // Fewer than two animations noted means that the burst has not begun. The list is updated
        // first, so pictures appearing in the very frame of the burst are still accepted.
        viewportBeforeBurst = viewportBeforeBurst || (Shown(*window, "_itemsViewport") && plays.size() < 2);
    }));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetGameObject().Name(), "estate/box_2_SkeletonData");
    EXPECT_EQ(plays, (std::vector<std::string>{"st_0", "st_1"}));
    // The box is switched off and not destroyed, so its controller can still be read here.
    EXPECT_FALSE(box->GetGameObject().ActiveSelf());
    EXPECT_FALSE(viewportBeforeBurst);
    EXPECT_FALSE(Shown(*window, "lootBoxStandIn")) << "the animation needs no stand-in";
}

// Without the box's animation its stand-in drops in its place and goes at the
// burst, before the pictures show.
TEST_F(PuzzleCollectWindowTest, WithoutItsArtTheBoxsStandInDropsAndGoesAtTheBurst)
{
    // The same picture and win as in the test before, but here no skeleton is registered for the
    // box.
    const auto picture = Picture(61, 4);
    PuzzleCollectWindow* window = Open({ItemCount(picture, 3)});
    ASSERT_NE(window, nullptr);
    bool dropped = false;
    bool shownWithPictures = false;
    ASSERT_TRUE(RunSequence(*window, [&] {
        const bool box = Shown(*window, "lootBoxStandIn");
        dropped = dropped || box;
        shownWithPictures = shownWithPictures || (box && Shown(*window, "_itemsViewport"));
    }));
    EXPECT_TRUE(dropped) << "the box stands in while it drops";
    EXPECT_FALSE(shownWithPictures);
    EXPECT_FALSE(Shown(*window, "lootBoxStandIn"));
}

// More pieces owned than the picture has, or fewer than were won: only the
// entries inside the order are read, and the window still runs to its button.
TEST_F(PuzzleCollectWindowTest, PiecesOutsideThePieceOrderAreLeftOut)
{
    struct Case {
        int id;
        int owned;
        int won;
        std::vector<int> indexes;
    };
    // The new entries run from owned - won up to owned - 1, cut to the order's 0 to 8. 12 owned
    // and 5 won give 7 to 11, of which 7 and 8 remain; 2 owned and 4 won give -2 to 1, of which 0
    // and 1 remain; 15 owned and 3 won give 12 to 14, and nothing remains.
    for (const Case& c : {Case{70, 12, 5, {7, 8}}, Case{71, 2, 4, {0, 1}}, Case{72, 15, 3, {}}}) {
        const auto picture = Picture(c.id, c.owned);
        const std::vector<int>& order = EstatePuzzleLoader::GetPuzzleRow(*picture);
        std::vector<int> expected;
        for (const int index : c.indexes) {
            expected.push_back(order[index]);
        }
        // The positions are checked on their own first, then the window is run with the same
        // numbers, where a bad index would reach the picture itself.
        EXPECT_EQ(PuzzleCollectWindow::NewPositions(*picture, c.owned, c.won), expected) << c.id;

        PuzzleCollectWindow* window = Open({ItemCount(picture, c.won)});
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RunSequence(*window, [] {})) << c.id;
        // The button must appear even in the last case, where not a single piece flies.
        EXPECT_TRUE(Shown(*window, "_okBtn")) << c.id;
        // Each case closes its window and lets a few frames pass before the next one opens on the
        // same stack.
        window->Close();
        Frames(3);
    }
}

// A window closed mid-way stops its sequence: no later step runs.
TEST_F(PuzzleCollectWindowTest, AWindowGoneStopsTheSequence)
{
    const auto picture = Picture(81, 9);
    PuzzleCollectWindow* window = Open({ItemCount(picture, 2)});
    ASSERT_NE(window, nullptr);
    // Taken before the window is destroyed and held by the test, because the window cannot be
    // asked for it afterwards.
    const engine::Promise<void> sequence = window->SequencePromise();
    Seconds(0.3f);
    // Makes sure the window is destroyed in the middle of its sequence; with a settled promise the
    // rest would prove nothing.
    ASSERT_TRUE(sequence.IsPending());
    // Destroys the object directly instead of calling Close, so the sequence has to end without
    // the window's normal way out.
    engine::Object::Destroy(&window->GetGameObject());
    // Enough time for any step left over to run and touch the destroyed window.
    Seconds(5.0f);
    EXPECT_FALSE(sequence.IsPending());
    bool rejected = false;
    // No longer pending could also mean fulfilled. The handlers tell the two apart, and the
    // rejection must be reported at once, as no frame is run before the flag is read.
    sequence.Done([] {}, [&rejected](const std::exception_ptr&) { rejected = true; });
    EXPECT_TRUE(rejected);
    EXPECT_EQ(Windows->GetComponentInChildren<PuzzleCollectWindow>(true), nullptr);
}

} // namespace
