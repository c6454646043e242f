// The party's small views: the flag bar by count and by fraction, the stage
// containers' three looks, and the guest card's difficulty sprite.

#include "game/GameLoopFixture.h"

#include "UI/Screens/Party/Guests/PartyEndGuestAvatar.h"
#include "UI/Screens/Party/Guests/PartyGuestBar.h"
#include "UI/Screens/Party/Guests/PartyStageView.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds each view by hand from bare game objects instead of a template, fills its public lists
// and calls Init or the getter directly. The bar and the stages are initialised again and again on
// one object, so each case also has to undo what the previous one showed.
class PartyGuestViewsTest : public GameLoopFixture {
protected:
    static std::vector<bool> Shown(const std::vector<engine::GameObject*>& nodes)
    {
        std::vector<bool> shown;
        for (const engine::GameObject* node : nodes) {
            shown.push_back(node->ActiveSelf());
        }
        return shown;
    }
};

// A float is a share of the marks, rounded down: 0.5 of 5 gives 2.5 and shows 2, and 0.99 gives
// 4.95 and shows 4. The last mark therefore appears only when the share is full.
TEST_F(PartyGuestViewsTest, TheBarShowsTheFirstMarksByCountOrByFraction)
{
    auto& bar = engine::GameObject::Create("bar").AddComponent<PartyGuestBar>();
    for (int i = 0; i < 5; ++i) {
        bar.elements.push_back(&engine::GameObject::Create("mark", &bar.GetGameObject()));
    }
    struct Case {
        float progress;
        int shown;
    };
    for (const Case& c : {Case{0.5f, 2}, Case{1.0f, 5}, Case{0.0f, 0}, Case{0.99f, 4}}) {
        bar.Init(c.progress);
        std::vector<bool> expected(5, false);
        std::fill(expected.begin(), expected.begin() + c.shown, true);
        EXPECT_EQ(Shown(bar.elements), expected) << c.progress;
    }
    // A whole number is taken as a count, not a share. It is held to the range of the bar, so -3
    // shows no marks and 9 shows all five.
    bar.Init(-3);
    EXPECT_EQ(Shown(bar.elements), std::vector<bool>(5, false));
    bar.Init(9);
    EXPECT_EQ(Shown(bar.elements), std::vector<bool>(5, true));
}

// Stages are counted from zero: with three of them, stage 1 gives done, current, locked. An index
// past the end, such as 7, makes them all done, and -1 makes them all locked.
TEST_F(PartyGuestViewsTest, StagesBeforeTheCurrentAreDoneAndTheLaterOnesLocked)
{
    auto& view = engine::GameObject::Create("stages").AddComponent<PartyStageView>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& stage = engine::GameObject::Create("stage", &view.GetGameObject());
        for (const char* look : {"done", "current", "locked"}) {
            engine::GameObject::Create(look, &stage);
        }
        view.stages.push_back(&stage);
    }
    // Lists the active looks of the stages in order. Since inactive ones are skipped and nothing
    // is merged, a result of three names also proves that each stage shows exactly one look.
    const auto looks = [&view] {
        std::vector<std::string> shown;
        for (engine::GameObject* stage : view.stages) {
            for (engine::GameObject* look : stage->Children()) {
                if (look->ActiveSelf()) {
                    shown.push_back(look->Name());
                }
            }
        }
        return shown;
    };
    struct Case {
        int stage;
        std::vector<std::string> looks;
    };
    for (const Case& c : {Case{1, {"done", "current", "locked"}}, Case{7, {"done", "done", "done"}},
             Case{-1, {"locked", "locked", "locked"}}, Case{0, {"current", "locked", "locked"}}}) {
        view.Init(c.stage);
        EXPECT_EQ(looks(), c.looks) << c.stage;
    }
}

// Difficulties outside the range use the nearest end: 0 takes the sprite of 1 and 7 takes the
// sprite of 4.
TEST_F(PartyGuestViewsTest, TheDifficultySpriteIsHeldToOneToFour)
{
    auto& card = engine::GameObject::Create("card").AddComponent<PartyEndGuestAvatar>();
    for (int n = 1; n <= 4; ++n) {
        engine::Sprite sprite;
        sprite.PicturePath = "diff" + std::to_string(n);
        card.partyAtlas["difficult_" + std::to_string(n)] = sprite;
    }
    struct Case {
        int difficulty;
        std::string picture;
    };
    for (const Case& c : {Case{0, "diff1"}, Case{1, "diff1"}, Case{3, "diff3"}, Case{7, "diff4"}}) {
        const auto sprite = card.GetDiffSprite(c.difficulty);
        ASSERT_TRUE(sprite.has_value()) << c.difficulty;
        EXPECT_EQ(sprite->PicturePath, c.picture) << c.difficulty;
    }
    // With no atlas entry the getter returns an empty optional, even for a difficulty within
    // range.
    card.partyAtlas.clear();
    EXPECT_FALSE(card.GetDiffSprite(2).has_value()) << "an atlas without the sprite";
}

} // namespace
