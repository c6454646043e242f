// The five-star row: a score lights that many stars, the top score shows its
// background, a lower one hides it, and 0 darkens the stars and leaves it.

#include "game/SceneUiFixture.h"

#include "UI/Screens/RateUs/StarButtons.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds the star row by hand, without a scene: a root with StarButtons, one child per star with
// an image and a button, and a background node. The tests set a score and read it back as the
// alpha of each star's image, 1 for lit and 0 for dark.
class StarButtonsTest : public SceneUiFixture {
protected:
    StarButtonsTest()
    {
        engine::GameObject& root = engine::GameObject::Create("Stars");
        Stars = &root.AddComponent<StarButtons>();
        for (int i = 0; i < StarButtons::STARS; ++i) {
            engine::GameObject& star = engine::GameObject::Create("star", &root);
            // Alphas() reads this image from the button's own object and does not check for null.
            star.AddComponent<engine::Image>();
            // Buttons are added from left to right, so index 0 is the first star to light.
            Stars->buttons.emplace_back(&star.AddComponent<engine::Button>());
        }
        Back = &engine::GameObject::Create("normalRateBack", &root);
        Stars->normalRateBack = Back;
        Frame();
    }

    std::vector<float> Alphas() const
    {
        std::vector<float> alphas;
        for (const auto& button : Stars->buttons) {
            alphas.push_back(button->GetGameObject().GetComponent<engine::Image>()->GetColor().a);
        }
        return alphas;
    }

    StarButtons* Stars = nullptr;
    engine::GameObject* Back = nullptr;
};

TEST_F(StarButtonsTest, AScoreLightsItsStarsAndOnlyTheTopScoreShowsTheBackground)
{
    EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 0, 0, 0})) << "dark from the start";
    Stars->SetStars(3);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1, 0, 0}));
    EXPECT_FALSE(Back->ActiveSelf());
    Stars->SetStars(5);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(Back->ActiveSelf());
    // This follows the score of 5 on purpose: the background is on by then, so the check can tell
    // "left alone" from "hidden".
    Stars->SetStars(0);
    EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(Back->ActiveSelf()) << "0 leaves the background as it was";
}

} // namespace
