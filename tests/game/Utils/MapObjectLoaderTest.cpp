/*
 * Checks that the loader turns the object of its image and not its own: three frames of -2 degrees
 * leave the child at -6 and the root at 0.
 */
#include "Utils/MapObjectLoader.h"

#include "game/GameLoopFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

namespace {

using MapObjectLoaderTest = GameLoopFixture;

TEST_F(MapObjectLoaderTest, SpinsTheSignTwoDegreesClockwiseEachFrame)
{
    auto& root = engine::GameObject::Create("MapObjectLoader");
    auto& sign = engine::GameObject::Create("sign", &root);
    auto& loader = root.AddComponent<MapObjectLoader>();
    loader.loaderImage = &sign.AddComponent<engine::SpriteRenderer>();
    Frames(3);
    EXPECT_FLOAT_EQ(sign.GetTransform().LocalRotation(), -6.0f);
    EXPECT_FLOAT_EQ(root.GetTransform().LocalRotation(), 0.0f);
}

} // namespace
