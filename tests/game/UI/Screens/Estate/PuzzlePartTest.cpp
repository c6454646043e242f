// A puzzle piece made from its template: hidden until its picture has loaded,
// none when the template is missing.

#include "game/UI/HUD/HudFixture.h"

#include "Static/Items/PuzzleItem.h"
#include "UI/Screens/Estate/PuzzlePart.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

class PuzzlePartOfTest : public test::HudFixture {
protected:
    PuzzlePartOfTest()
    {
        engine::Resources::Register("Windows/Estate/Puzzles/4x4/puzzle_7", [](engine::GameObject& root) {
            engine::GameObject::Create("back", &root).AddComponent<engine::Image>();
            engine::GameObject::Create("picture", &root).AddComponent<engine::Image>();
        });
        Parent = &engine::GameObject::Create("Pieces");
    }

    // The piece once its promise settled; `settled` says whether it did.
    PuzzlePart* Make(int pieces, int number, bool& settled)
    {
        PuzzlePart* made = nullptr;
        PuzzlePart::Of(Parent, PuzzleItem("pz_part", pieces), number).Then([&made, &settled](PuzzlePart* part) {
            made = part;
            settled = true;
        });
        Frames(3);
        return made;
    }

    engine::GameObject* Parent = nullptr;
};

TEST_F(PuzzlePartOfTest, APieceIsMadeUnderItsParentAndShownOnceItsPictureHasLoaded)
{
    bool settled = false;
    PuzzlePart* made = Make(16, 7, settled);

    ASSERT_TRUE(settled);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Parent(), Parent);
    EXPECT_TRUE(made->GetGameObject().ActiveSelf());
    EXPECT_EQ(made->picture.Get(), made->GetGameObject().Find("picture")->GetComponent<engine::Image>());
    EXPECT_TRUE(made->back);
}

// The piece templates ship as layout files in the data folder.
TEST_F(PuzzlePartOfTest, APieceShippedAsALayoutFileIsMadeWithoutRegisteringIt)
{
    bool settled = false;
    PuzzlePart* made = Make(9, 4, settled);

    ASSERT_TRUE(settled);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "puzzle_4");
    EXPECT_TRUE(made->picture && made->back);
}

TEST_F(PuzzlePartOfTest, AMissingTemplateGivesNoPiece)
{
    bool settled = false;
    PuzzlePart* made = Make(12, 3, settled);

    EXPECT_TRUE(settled);
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(Parent->Children().empty());
}

} // namespace
