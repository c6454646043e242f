// A task of the circus window's strip: the marker tint of tasks 1 to 5 (later
// ones keep the resource's colour), the character taken under the container
// with its local placement, the lock and tick from the task, and the
// completion animation that shows the tick whatever the model says.

#include "game/SceneUiFixture.h"

#include "UI/Screens/StoryOffers/StoryOfferCircusScrollItem.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferCircusTask.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds the item by hand from bare objects instead of a template, so the constructor has to fill
// each part that the item touches in these tests: three images and the container for the
// character. A part newly used by the item must be added there too.
class StoryOfferCircusScrollItemTest : public SceneUiFixture {
protected:
    // Differs from each of the five task tints in all four channels, alpha 0.5 against 1 included,
    // so a marker that was not tinted cannot pass for a tinted one.
    static constexpr engine::Color RESOURCE_TINT{0.2f, 0.3f, 0.4f, 0.5f};

    StoryOfferCircusScrollItemTest()
    {
        engine::GameObject& root = engine::GameObject::Create("Item", Canvas);
        Item = &root.AddComponent<StoryOfferCircusScrollItem>();
        Item->pipka = &engine::GameObject::Create("pipka", &root).AddComponent<engine::Image>();
        Item->zamok = &engine::GameObject::Create("zamok", &root).AddComponent<engine::Image>();
        Item->tick = &engine::GameObject::Create("tick", &root).AddComponent<engine::Image>();
        Item->animContainer = &engine::GameObject::Create("anim", &root);
        Item->pipka->SetColor(RESOURCE_TINT);
    }

    // The offer keeps the task through a shared pointer, so the returned reference stays valid
    // when later calls make the vector grow. Tasks are not replaced: calling this for ids 1 to 6
    // leaves six tasks in the offer.
    UserStoryOfferCircusTask& AddTask(int id, const char* status)
    {
        auto task = std::make_shared<UserStoryOfferCircusTask>(id, *Offer);
        task->Status = status;
        Offer->Tasks.push_back(task);
        return *task;
    }

    // Reads the object's own active flag, which says nothing about whether its parents are active.
    bool Shown(const engine::Handle<engine::Image>& image) const { return image->GetGameObject().ActiveSelf(); }

    std::shared_ptr<UserStoryOfferCircus> Offer = std::make_shared<UserStoryOfferCircus>(57);
    StoryOfferCircusScrollItem* Item = nullptr;
};

TEST_F(StoryOfferCircusScrollItemTest, TasksOneToFiveTintTheMarkerAndLaterOnesKeepItsColour)
{
    struct Case {
        int task;
        engine::Color tint;
    };
    for (const Case& c : std::vector<Case>{
             {1, {0.65f, 1.0f, 1.0f, 1.0f}},
             {2, {0.75f, 0.5f, 0.1f, 1.0f}},
             {3, {0.7f, 1.0f, 0.3f, 1.0f}},
             {4, {1.0f, 0.6f, 1.0f, 1.0f}},
             {5, {1.0f, 0.36f, 0.3f, 1.0f}},
             {6, RESOURCE_TINT},
         }) {
        // The item is reused, so the tint is put back before each case. Otherwise task 6, which
        // leaves the colour alone, would still show the tint of task 5.
        Item->pipka->SetColor(RESOURCE_TINT);
        // No character is passed, so binding a task has to work without one.
        Item->SetData(&AddTask(c.task, "end"), nullptr);
        const engine::Color shown = Item->pipka->GetColor();
        EXPECT_FLOAT_EQ(shown.r, c.tint.r) << "task " << c.task;
        EXPECT_FLOAT_EQ(shown.g, c.tint.g) << "task " << c.task;
        EXPECT_FLOAT_EQ(shown.b, c.tint.b) << "task " << c.task;
        EXPECT_FLOAT_EQ(shown.a, c.tint.a) << "task " << c.task;
    }
}

TEST_F(StoryOfferCircusScrollItemTest, TheCharacterMovesUnderTheContainerKeepingItsLocalPlacement)
{
    engine::GameObject& character = engine::GameObject::Create("character", Canvas);
    // The character starts under the canvas at (10, 20). After the move these numbers must be the
    // same relative to the container, which means that the local position is kept and not the
    // place on screen.
    character.GetTransform().SetLocalPosition({10.0f, 20.0f, 0.0f});
    auto& anim = character.AddComponent<SpineSkeletonGraphicAnimationController>();
    Item->SetData(&AddTask(1, "active"), &anim);
    EXPECT_EQ(character.Parent(), Item->animContainer);
    EXPECT_FLOAT_EQ(character.GetTransform().LocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(character.GetTransform().LocalPosition().y, 20.0f);
}

TEST_F(StoryOfferCircusScrollItemTest, TheLockAndTickFollowTheTaskAndTheAnimationShowsTheTick)
{
    // This is the reverse of what an unpassed task shows, so an update that wrote its defaults
    // without a task would be noticed.
    Item->zamok->GetGameObject().SetActive(false);
    Item->tick->GetGameObject().SetActive(true);
    Item->OnUpdate();
    EXPECT_FALSE(Shown(Item->zamok)) << "nothing changes before a task is bound";
    EXPECT_TRUE(Shown(Item->tick));

    // An empty status stands for a task whose island is not passed. It stays empty through the
    // animation, so the tick seen below cannot come from the model.
    UserStoryOfferCircusTask& locked = AddTask(2, "");
    Item->SetData(&locked, nullptr);
    EXPECT_TRUE(Shown(Item->zamok)) << "its island is not passed";
    EXPECT_FALSE(Shown(Item->tick));

    // The lock and tick must switch within the call itself, before a frame passes, while the
    // promise stays pending until the animation is over, at most 1.2 seconds later.
    auto done = Item->AnimComplete();
    EXPECT_FALSE(Shown(Item->zamok)) << "hidden though the model has not enabled the task";
    EXPECT_TRUE(Shown(Item->tick));
    EXPECT_TRUE(done.IsPending());
    Seconds(1.2f);
    EXPECT_TRUE(done.IsResolved());
    // The scale and alpha come out of an animation, so they are compared with a small tolerance.
    EXPECT_NEAR(Item->tick->GetGameObject().GetTransform().LocalScale().x, 1.0f, 1e-3f) << "back to its own scale";
    EXPECT_NEAR(Item->tick->GetColor().a, 1.0f, 1e-3f) << "faded in";
}

} // namespace
