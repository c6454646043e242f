// A chain of action elements: each shown element starts where the one before
// it ends, a hidden one takes no room, an element without an end point none.

#include "game/SceneUiFixture.h"

#include "UI/Screens/FarmEditor/EditorAbstractElement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class EditorAbstractElementTest : public SceneUiFixture {
protected:

    // An element whose "endPoint" child stands at `end`, or one without an end point.
    EditorAbstractElement& Element(std::optional<engine::Vector3> end)
    {
        engine::GameObject& node = engine::GameObject::Create("element", &_chain);
        if (end) {
            engine::GameObject::Create("endPoint", &node).GetTransform().SetLocalPosition(*end);
        }
        node.SetActive(false);
        return node.AddComponent<EditorAbstractElement>();
    }

    engine::GameObject& _chain = engine::GameObject::Create("chain");
};

TEST_F(EditorAbstractElementTest, ShownElementsFollowOneAnotherAndHiddenOnesTakeNoRoom)
{
    EditorAbstractElement& first = Element(engine::Vector3{120, -10, 0});
    EditorAbstractElement& hidden = Element(engine::Vector3{500, 500, 0});
    EditorAbstractElement& bare = Element(std::nullopt);
    EditorAbstractElement& last = Element(engine::Vector3{80, 0, 0});
    hidden.GetGameObject().SetActive(true);

    engine::Vector3 position{10, 20, 0};
    first.DrawAsActive(position);
    hidden.DrawAsInactive(position);
    bare.DrawAsActive(position);
    last.DrawAsActive(position);

    EXPECT_TRUE(first.GetGameObject().ActiveSelf());
    EXPECT_EQ(first.GetGameObject().GetTransform().LocalPosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_FALSE(hidden.GetGameObject().ActiveSelf());
    EXPECT_EQ(bare.GetGameObject().GetTransform().LocalPosition(), (engine::Vector3{130, 10, 0}));
    EXPECT_EQ(last.GetGameObject().GetTransform().LocalPosition(), (engine::Vector3{130, 10, 0}))
        << "an element without an end point ends where it starts";
    EXPECT_EQ(position, (engine::Vector3{210, 10, 0})) << "the next element starts where the last one ends";
    EXPECT_EQ(last.EndPosition(), (engine::Vector3{80, 0, 0}));
}

} // namespace
