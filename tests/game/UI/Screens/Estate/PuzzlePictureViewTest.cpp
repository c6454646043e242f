// A puzzle picture drawn from its pieces: owned pieces in colour at the first
// entries of the piece order, missing ones grey and darkening as it fills.

#include "game/UI/HUD/HudFixture.h"

#include "Game.h"
#include "Static/Items/PuzzleItem.h"
#include "UI/Screens/Estate/PuzzlePart.h"
#include "UI/Screens/Estate/PuzzlePictureView.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(PuzzlePictureViewTintTest, MissingPiecesDarkenAsThePictureFills)
{
    struct Case {
        int owned;
        int pieces;
        float tint;
    };
    // Every case fits 1 - owned / pieces / 3: 3 of 4 gives 1 - 0.75 / 3 = 0.75, and a full picture
    // stops at 2/3. Zero pieces must give 1, where the bare formula would divide 0 by 0 and yield
    // NaN.
    for (const Case& c : {Case{0, 4, 1.0f}, Case{3, 4, 0.75f}, Case{3, 9, 1.0f - 1.0f / 9.0f}, Case{9, 9, 2.0f / 3.0f},
             Case{0, 0, 1.0f}}) {
        EXPECT_FLOAT_EQ(PuzzlePictureView::MissingTint(c.owned, c.pieces), c.tint) << c.owned << " of " << c.pieces;
    }
}

class PuzzlePictureViewTest : public test::HudFixture {
protected:
    // uid 1000 and item 5 give the order 8, 6, 0, 1, 4, 5, 7, 2, 3.
    static constexpr int ITEM = 5;

    PuzzlePictureViewTest()
    {
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::User->RegisterData->Uid = "1000";
        // The nodes carry the names of the view's fields, and nothing here assigns those fields:
        // the view finds them itself, so the whole tree stands before the component is added.
        engine::GameObject& root = engine::GameObject::Create("PuzzlePictureView");
        for (const char* node : {"_container", "_progressBack", "_completeBack", "_galka", "_glow", "_particles"}) {
            engine::GameObject::Create(node, &root);
        }
        engine::GameObject& parent = engine::GameObject::Create("_9PuzzleParent", &root);
        for (int pos = 0; pos < 9; ++pos) {
            // Positions count from 0 and node names from 1: position 8, the first entry of the
            // order, is the node puzzle_9.
            engine::GameObject& piece = engine::GameObject::Create("puzzle_" + std::to_string(pos + 1), &parent);
            auto& part = piece.AddComponent<PuzzlePart>();
            part.picture = &engine::GameObject::Create("picture", &piece).AddComponent<engine::Image>();
        }
        View = &root.AddComponent<PuzzlePictureView>();
        Utils::setMainContainer(&_routines);
    }
    // The routine host is a member and this body runs before members are destroyed, so the global
    // pointer is cleared while its target still exists.
    ~PuzzlePictureViewTest() override { Utils::setMainContainer(nullptr); }

    static PuzzleItem Picture(const std::string& modelId, int pieces = 9)
    {
        PuzzleItem puzzle(modelId, pieces);
        // The piece order depends on this id together with the uid; changing either one
        // invalidates the positions the tests expect.
        puzzle.Id = ITEM;
        return puzzle;
    }

    engine::Image& PictureAt(int pos) { return *View->_9Puzzle.at(pos)->picture; }

    PuzzlePictureView* View = nullptr;

private:
    // The view's delays wait on the routine host.
    engine::RoutineRunner _routines{_application};
};

TEST_F(PuzzlePictureViewTest, OwnedPiecesAreTheFirstEntriesOfTheOrderAndOnlyTheyShowInColour)
{
    View->InitPuzzles(Picture("pz_view"), 3);
    Frames(3);

    // Three owned pieces take the first three entries of the order, not positions 0 to 2. The
    // other six share one tint, 1 - (3 / 9) / 3 = 8/9.
    const std::vector<int> owned{8, 6, 0};
    for (int pos = 0; pos < 9; ++pos) {
        const bool colour = std::ranges::find(owned, pos) != owned.end();
        const float tint = colour ? 1.0f : 1.0f - 1.0f / 9.0f;
        EXPECT_EQ(PictureAt(pos).Material(), colour ? engine::UiMaterial::Normal : engine::UiMaterial::Grey) << pos;
        EXPECT_FLOAT_EQ(PictureAt(pos).GetColor().r, tint) << pos;
        EXPECT_FLOAT_EQ(PictureAt(pos).GetColor().a, 1.0f) << pos;
    }
    EXPECT_TRUE(View->PuzzleRect()->ActiveSelf()) << "the pieces show once loaded";

    // The same picture with a larger count changes nothing. Position 1 is the fourth entry of the
    // order, so a count of 7 would have coloured it; its grey shows that the pieces were not
    // repainted.
    View->InitPuzzles(Picture("pz_view"), 7);
    Frames(3);
    EXPECT_EQ(View->CountAvailable(), 3) << "the picture already shown keeps its count";
    EXPECT_EQ(PictureAt(1).Material(), engine::UiMaterial::Grey);
}

// Without the picture's art every piece would show the same stand-in: each shows its place instead.
TEST_F(PuzzlePictureViewTest, WithoutArtEachPieceShowsItsPlaceOnThePicture)
{
    View->InitPuzzles(Picture("pz_no_art"), 3);
    Frames(3);

    for (int pos = 0; pos < 9; ++pos) {
        const auto& sprite = PictureAt(pos).GetSprite();
        ASSERT_TRUE(sprite.has_value()) << pos;
        const auto standIn = engine::SpriteStandIn::FromPath(sprite->PicturePath);
        ASSERT_TRUE(standIn.has_value()) << pos;
        EXPECT_EQ(standIn->Label, std::to_string(pos + 1));
        EXPECT_EQ(standIn->Name, "") << "the picture's name is the window's to say, once";
    }
}

TEST_F(PuzzlePictureViewTest, TheOwnedPositionsFollowTheOrderAndSkipWhatLiesOutsideIt)
{
    EXPECT_EQ(PuzzlePictureView::OwnedPositions(Picture("pz_owned"), 3), (std::vector<int>{8, 6, 0}));
    EXPECT_TRUE(PuzzlePictureView::OwnedPositions(Picture("pz_owned"), 0).empty());
    // A count above the number of pieces is cut to the whole order: 12 owned of 9 gives nine
    // positions.
    EXPECT_EQ(PuzzlePictureView::OwnedPositions(Picture("pz_owned"), 12).size(), 9U) << "more owned than the picture has";

    // A uid that is no number gives no order: nothing is shown as owned.
    Game::User->RegisterData->Uid = "not-a-number";
    EXPECT_TRUE(PuzzlePictureView::OwnedPositions(Picture("pz_no_order"), 3).empty());
}

TEST_F(PuzzlePictureViewTest, EachStateShowsItsOwnParts)
{
    struct Case {
        PuzzlePictureViewEnum state;
        bool progressBack, completeBack, galka, glow, particles;
    };
    for (const Case& c : {Case{PuzzlePictureViewEnum::Progress, true, false, false, false, false},
             Case{PuzzlePictureViewEnum::TakeReward, false, true, true, true, true},
             Case{PuzzlePictureViewEnum::Complete, false, true, true, false, false},
             Case{PuzzlePictureViewEnum::None, false, false, false, false, false}}) {
        // One view runs through all the states, so each call must also switch off what the one
        // before it switched on: Complete follows TakeReward and has to drop the glow and the
        // particles, and None has to clear the rest.
        View->SetState(c.state);
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(View->_progressBack->ActiveSelf(), c.progressBack) << state;
        EXPECT_EQ(View->_completeBack->ActiveSelf(), c.completeBack) << state;
        EXPECT_EQ(View->_galka->ActiveSelf(), c.galka) << state;
        EXPECT_EQ(View->_glow->ActiveSelf(), c.glow) << state;
        EXPECT_EQ(View->_particles->ActiveSelf(), c.particles) << state;
    }
}

TEST_F(PuzzlePictureViewTest, TheFallInLandsTheFrameAndTheCompletionSettles)
{
    View->Show(0.5f);
    EXPECT_FALSE(View->_container->ActiveSelf()) << "hidden during the delay";
    // 0.6 s is just past the 0.5 s delay, so the frame is visible but still above its resting
    // place. The next 1.2 s cover the rest of the fall, down to y = 0.
    Seconds(0.6f);
    EXPECT_TRUE(View->_container->ActiveSelf());
    EXPECT_GT(View->_container->GetTransform().LocalPosition().y, 0.0f);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(View->_container->GetTransform().LocalPosition().y, 0.0f);

    bool done = false;
    // The state changes inside the call, before a frame has run; the promise settles only when the
    // animation is over.
    View->ShowComplete().Then([&done] { done = true; });
    EXPECT_EQ(View->State(), PuzzlePictureViewEnum::TakeReward);
    Seconds(2.0f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(View->_galka->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(View->_container->GetTransform().LocalScale().x, 1.0f) << "the shake fades back to the scale";
    // TakeReward by itself shows this back, as the state table above has it, so its absence here
    // is the work of the finished completion.
    EXPECT_FALSE(View->_completeBack->ActiveSelf());
}

} // namespace
