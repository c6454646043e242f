// The next skin a book half shows: the smallest picture-paying level above the
// largest bought one, and the state its picture and the current level give,
// alone and over a real bubble of an estate.

#include "game/UI/HUD/HudFixture.h"
#include "game/UI/Screens/Estate/PuzzleBookFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Items/PuzzleItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Estate/PuzzlePart.h"
#include "UI/Screens/Estate/PuzzlePictureView.h"
#include "UI/Screens/Estate/PuzzleProgressView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Levels 1..5, each paid for by a picture, with `bought` bought.
std::vector<PuzzleProgressView::NextSkinRecord> Skins(const std::set<int>& bought, int count = 5)
{
    // Ids run from 1 without gaps, so the entry at index i has level i + 1. Each call makes new
    // objects, but the same arguments give the same levels in the same order.
    std::vector<PuzzleProgressView::NextSkinRecord> skins;
    for (int id = 1; id <= count; ++id) {
        PuzzleProgressView::NextSkinRecord skin;
        skin.Level = std::make_shared<EntityEstateLevel>();
        skin.Level->Id = id;
        skin.IsBought = bought.contains(id);
        skin.Puzzle = std::make_shared<PuzzleItem>("pz_" + std::to_string(id), 9);
        skins.push_back(skin);
    }
    return skins;
}

TEST(PuzzleProgressViewTest, TheNextSkinIsTheSmallestAboveTheLargestBought)
{
    struct Case {
        std::set<int> bought;
        int next;
        int current;
        PuzzlePictureViewEnum whenComplete;
    };
    // With nothing bought this value becomes the current level, as the second case shows.
    const int minEntityLevel = 1;
    // Gaps below the largest bought level are ignored: with 2 and 4 bought the choice is 5, not 3.
    // With 5 bought nothing lies above it, so the choice stays on 5 instead of being empty.
    for (const Case& c : {
             Case{{2, 4}, 5, 4, PuzzlePictureViewEnum::TakeReward},
             Case{{}, 1, minEntityLevel, PuzzlePictureViewEnum::TakeReward},
             Case{{1}, 2, 1, PuzzlePictureViewEnum::TakeReward},
             Case{{5}, 5, 5, PuzzlePictureViewEnum::Complete},
             Case{{3, 5}, 5, 5, PuzzlePictureViewEnum::Complete},
         }) {
        const auto choice = PuzzleProgressView::ChooseNextSkin(Skins(c.bought), minEntityLevel);
        ASSERT_TRUE(choice.has_value());
        // The choice holds an index and not the record, and the list it was made from was a
        // temporary, so an equal list is built to look the level up.
        const auto skins = Skins(c.bought);
        EXPECT_EQ(skins[choice->Index].Level->Id, c.next) << "bought " << c.bought.size();
        EXPECT_EQ(choice->CurrentLevel, c.current);
        // The number equals the level id only because these ids start at 1. It is a place among
        // the skins: over the bubble below, with levels 2 and 3, level 2 is number 1.
        EXPECT_EQ(choice->NextNumber, c.next) << "the counter's first number";
        EXPECT_EQ(choice->MaxNumber, 5);
        // A complete picture means TakeReward until the current level is the highest skin. Equal
        // next and current levels do not decide it: with nothing bought both are 1 and the reward
        // is still offered. An incomplete picture means Progress, even with 5 bought.
        EXPECT_EQ(PuzzleProgressView::StateFor(true, *choice), c.whenComplete);
        EXPECT_EQ(PuzzleProgressView::StateFor(false, *choice), PuzzlePictureViewEnum::Progress);
    }
}

TEST(PuzzleProgressViewTest, AnEntityAlreadyAtItsHighestSkinIsCompleteAndNoEntriesGiveNoChoice)
{
    // Nothing is bought, yet the entity's own level of 5 counts as the current one and is already
    // the highest of the five.
    const auto choice = PuzzleProgressView::ChooseNextSkin(Skins({}), 5);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(PuzzleProgressView::StateFor(true, *choice), PuzzlePictureViewEnum::Complete);

    // An empty list gives no choice, so a caller has to test the result before using its index.
    EXPECT_FALSE(PuzzleProgressView::ChooseNextSkin({}, 1).has_value());
}

} // namespace

namespace {

// The book half made from its layout: the picture's pieces for every size, and
// the take button shown only when it may be.
class PuzzleProgressViewLayoutTest : public test::HudFixture {
protected:
    static constexpr const char* PATH = "Windows/Estate/PuzzleProgressView";

    PuzzleProgressViewLayoutTest()
    {
        Utils::setMainContainer(&_routines);
        // A layout that cannot be read is not registered; the test then fails in Made, which
        // throws when no object was created.
        if (auto layout = WindowTemplates::ReadLayout(PATH)) {
            engine::Resources::Register(PATH, *layout);
        }
    }
    // Clears the global pointer before the routine host it points to is destroyed with the other
    // members.
    ~PuzzleProgressViewLayoutTest() override { Utils::setMainContainer(nullptr); }

    PuzzleProgressView& Made()
    {
        engine::GameObject* made = nullptr;
        // Creation reports through callbacks, so the frames below let it settle before the pointer
        // is read. The error callback drops the exception, and a failed load shows up as a pointer
        // that is still null.
        AssetsManager::Create()
            .Create(PATH, nullptr)
            .Done([&made](const engine::Handle<engine::GameObject>& root) { made = root.Get(); },
                [](const std::exception_ptr&) {});
        Frames(2);
        if (made == nullptr) {
            throw std::runtime_error("no layout");
        }
        return made->AddComponent<PuzzleProgressView>();
    }

private:
    engine::RoutineRunner _routines{_application};
};

TEST_F(PuzzleProgressViewLayoutTest, TheLayoutHoldsEverySizesPiecesAndTheTakeButtonFollowsItsRules)
{
    PuzzleProgressView& view = Made();
    PuzzlePictureView* picture = view._puzzlePictureView.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->_9Puzzle.size(), 9U);
    EXPECT_EQ(picture->_16Puzzle.size(), 16U);
    EXPECT_EQ(picture->_25Puzzle.size(), 25U);
    for (const auto& piece : picture->_16Puzzle) {
        EXPECT_TRUE(piece && piece->picture) << "every piece draws its picture";
    }
    ASSERT_TRUE(view._takeBtn && view._slider && view._title);

    struct Case {
        PuzzlePictureViewEnum state;
        bool canShow;
        bool button;
        bool slider;
    };
    // The button needs both TakeReward and permission, the slider needs Progress alone. The cases
    // share one view, so the second also shows that a visible button is hidden again once
    // permission is withdrawn.
    for (const Case& c : {Case{PuzzlePictureViewEnum::TakeReward, true, true, false},
             Case{PuzzlePictureViewEnum::TakeReward, false, false, false},
             Case{PuzzlePictureViewEnum::Progress, true, false, true},
             Case{PuzzlePictureViewEnum::Complete, true, false, false}}) {
        view.SetState(c.state);
        view.SetCanShowRewardBtn(c.canShow);
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(view._takeBtn->GetGameObject().ActiveSelf(), c.button) << state << " " << c.canShow;
        EXPECT_EQ(view._slider->GetGameObject().ActiveSelf(), c.slider) << state;
        EXPECT_EQ(picture->State(), c.state);
    }

    // The last case left the permission on, so the true below means that hiding the view did not
    // take it away.
    view.Init(nullptr);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "no bubble hides the view";
    EXPECT_TRUE(view.CanShowRewardBtn());
}

TEST_F(PuzzleProgressViewLayoutTest, TheSliderShowsTheCountAndMovesToItsShare)
{
    PuzzleProgressView& view = Made();
    bool done = false;
    // The text is set at once, while the slider takes the given 0.5 s to reach 3 / 9; 0.6 s is
    // enough for the move to end and the promise to settle.
    view.SetSlider(3, 9, 0.5f).Then([&done] { done = true; });
    EXPECT_EQ(view._progressText->GetText(), "3/9");
    Seconds(0.6f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(view._slider->Value(), 3.0f / 9.0f, 1e-4);
}

} // namespace

namespace {

// A book half over a real bubble: the skins its entity's levels pay for with
// pictures, the levels bought on the map and the pieces the player owns.
class PuzzleProgressViewBubbleTest : public test::PuzzleBookFixture {
protected:
    PuzzleProgressView& MadeView()
    {
        // Unlike the fixture above, the template is loaded and instantiated directly, so no frames
        // have to pass before the component is added.
        const std::optional<engine::Template> layout = WindowTemplates::Load(PuzzleBookWindow::PROGRESS_VIEW_TEMPLATE);
        if (!layout) {
            throw std::runtime_error("no layout");
        }
        return layout->Instantiate().AddComponent<PuzzleProgressView>();
    }
};

TEST_F(PuzzleProgressViewBubbleTest, TheNextSkinFollowsTheBoughtLevelsAndItsPictureTheOwnedPieces)
{
    // The bubble's skins are levels 2 and 3, which is why the counters below end in 2. The 5 is
    // the number by which the helpers below find its group and its pictures.
    auto model = PlacePuzzleBubble(5, 1, {2, 3});
    Show(FirstEstate());
    PuzzleProgressView& view = MadeView();
    const engine::Image& cup = *view._cupBtn->GetGameObject().GetComponent<engine::Image>();
    // Taken before the first Init and kept as a copy, so that the reward's picture can later be
    // told apart from what the layout shows.
    const std::string bareCup = cup.GetSprite() ? cup.GetSprite()->PicturePath : std::string();
    struct Case {
        const char* what;
        int bought;  // the level bought now, 0 for none
        int level;   // the picture given pieces
        int pieces;
        int next;
        PuzzlePictureViewEnum state;
        const char* counter;
    };
    // The cases build on one another, since the map and the view are shared: level 2 bought in the
    // third is still bought in the fourth. Their order therefore matters. Buying 2 moves the
    // choice to 3, and buying 3 leaves it there, as no level is higher.
    for (const Case& c : {Case{"nothing bought, 3 pieces", 0, 2, 3, 2, PuzzlePictureViewEnum::Progress, "\n1/2"},
             Case{"nothing bought, the picture complete", 0, 2, PIECES, 2, PuzzlePictureViewEnum::TakeReward, "\n1/2"},
             Case{"level 2 bought", 2, 3, 0, 3, PuzzlePictureViewEnum::Progress, "\n2/2"},
             Case{"the highest bought, its picture complete", 3, 3, PIECES, 3, PuzzlePictureViewEnum::Complete, ""}}) {
        SCOPED_TRACE(c.what);
        if (c.bought != 0) {
            LevelsOf(FirstEstate()).SetLevel(c.bought, false, *model);
        }
        // Purchases and pieces are in place before Init, which is called again in each round so
        // that the view picks them up.
        GivePieces(5, c.pieces, c.level);
        view.Init(Group(5));
        ASSERT_TRUE(view.NextSkin().has_value());
        EXPECT_EQ(view.NextSkin()->Level->Id, c.next);
        EXPECT_EQ(view.NextSkin()->Puzzle->Id, PictureOf(5, c.next));
        EXPECT_EQ(view.State(), c.state);
        EXPECT_TRUE(view.GetGameObject().ActiveSelf());
        const std::string title = view._title->GetText();
        if (*c.counter != '\0') {
            EXPECT_TRUE(title.ends_with(c.counter)) << title;
        } else {
            EXPECT_EQ(title.find('/'), std::string::npos) << "a complete entity shows no counter: " << title;
        }
        EXPECT_EQ(view._slider->GetGameObject().ActiveSelf(), c.state == PuzzlePictureViewEnum::Progress);
        if (c.state == PuzzlePictureViewEnum::Progress) {
            EXPECT_EQ(view._progressText->GetText(), std::to_string(c.pieces) + "/9");
            EXPECT_EQ(view._cupText->GetText(), std::to_string(SKIN_REWARD));
        }
        // The reward pictures are checked only after two frames, which gives their loading time to
        // finish; the texts above are ready as soon as Init returns.
        Frames(2);
        ASSERT_TRUE(cup.GetSprite().has_value()) << "the cup shows the reward it counts";
        EXPECT_NE(cup.GetSprite()->PicturePath, bareCup);
        const engine::Image& takeIcon = *view._takeBtn->Icon();
        ASSERT_TRUE(takeIcon.GetSprite().has_value()) << "the take button shows the reward it gives";
        // Both icons must match in every state, including those in which the take button is
        // hidden.
        EXPECT_EQ(takeIcon.GetSprite()->PicturePath, cup.GetSprite()->PicturePath);
        EXPECT_EQ(view._takeBtn->GetGameObject().ActiveSelf(), c.state == PuzzlePictureViewEnum::TakeReward);
    }
}

} // namespace
