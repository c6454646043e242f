/*
 * Checks the depth that three renderers give to objects, and the visibility test for objects
 * without art. A smaller z draws in front throughout. MakeWorld installs the quad renderer, and
 * the estate and rectangle tests replace it through SetRenderer before they place anything. Depths
 * are read either from the object after a placement or a forced pass, or straight from the
 * renderer's GetZIndex, which lets a test compare the stored value with a freshly computed one.
 */
#include "IsoEngine/IsoEstateRenderer.h"
#include "IsoEngine/IsoQuadRenderer.h"
#include "IsoEngine/IsoRectRenderer.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class IsoRendererTest : public IsoWorldFixture {};

TEST_F(IsoRendererTest, QuadDepthPutsLowerAndDeeperFootprintsInFront)
{
    MakeWorld(Field(10, 10));
    auto& far = Place({1, 1}, {5, 5});
    auto& near = Place({1, 1}, {4, 4});
    auto& deep = Place({1, 3}, {5, 8});
    auto& flat = Place({1, 1}, {5, 8});
    EXPECT_LT(near.ZIndex(), far.ZIndex()) << "lower on the screen draws in front";
    const float halfCell = World->TileMatrix->CellSize().y * 0.5f;
    // Both objects are anchored at (5, 8), but deep covers three rows and flat one. The two extra
    // rows bring deep forward by two half cells.
    EXPECT_FLOAT_EQ(flat.ZIndex() - deep.ZIndex(), 2 * halfCell) << "half a cell height per extra row";
    EXPECT_FLOAT_EQ(far.GetTransform().Position().z, far.ZIndex());

    // The dynamic depth must be off before the move, or the placement would replace 42 with a
    // computed depth. RenderForce does not honour the switch and overwrites it anyway.
    far.SetIsDynamicZIndex(false);
    far.SetZIndex(42.0f);
    far.SetPosition({1, 1});
    EXPECT_FLOAT_EQ(far.ZIndex(), 42.0f) << "placement keeps a fixed depth";
    World->Renderer()->RenderForce();
    EXPECT_NE(far.ZIndex(), 42.0f) << "a forced pass gives every child its depth";
}

TEST_F(IsoRendererTest, AForcedQuadPassFollowsWhatChangedSinceTheLastOne)
{
    struct Case {
        const char* Name;
        std::function<void(IsoObject& object)> Change;
    };
    MakeWorld(Field(20, 20));
    // The cast to a reference throws std::bad_cast if the world ever starts with another kind of
    // renderer.
    auto& quad = dynamic_cast<IsoQuadRenderer&>(*World->Renderer());
    const std::vector<Case> cases = {
        {"moved without a render", [](IsoObject& object) { object.SetPosition({object.Position().x, 1}, true, false); }},
        {"taller", [](IsoObject& object) { object.Size = {1, 3}; }},
        {"its depth set by hand", [](IsoObject& object) { object.SetZIndex(42.0f); }},
        {"the container moved", [this](IsoObject&) { World->ObjectsContainer->GetTransform().SetLocalPosition({0, 3, 0}); }},
        {"moved while out of the list",
            [this, &quad](IsoObject& object) {
                // The object moves and a pass runs while it is missing from Children, so that pass
                // cannot update it. Once it is back in the list, the next pass must still notice
                // the move.
                std::erase(World->Children, &object);
                object.SetPosition({object.Position().x, 2}, true, false);
                quad.RenderForce();
                World->Children.push_back(&object);
            }},
    };
    int column = 2;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        auto& changed = Place({1, 1}, {column, 10});
        auto& still = Place({1, 1}, {column + 1, 12});
        // Objects of earlier cases stay in the world, so each pair gets columns of its own: 2 and
        // 3, then 5 and 6, up to 14 and 15, inside the field of 20.
        column += 3;
        // This pass gives both objects their depth first, so the second one has an earlier state
        // to compare with.
        quad.RenderForce();

        test.Change(changed);
        quad.RenderForce();
        EXPECT_FLOAT_EQ(changed.ZIndex(), quad.GetZIndex(changed));
        EXPECT_FLOAT_EQ(still.ZIndex(), quad.GetZIndex(still));
        // Rules out that the comparison above held merely because the hand-set value was handed
        // back.
        EXPECT_NE(changed.ZIndex(), 42.0f);
    }
}

TEST_F(IsoRendererTest, EstateDepthRanksByAntiDiagonalFromTheFarCorner)
{
    MakeWorld(Field(2, 2));
    auto& estate = World->SetRenderer<IsoEstateRenderer>();
    auto& chair = World->CreateIsoObject<IsoObject>({1, 1});
    const auto& grid = World->TileMatrix->Grid();
    // Works on cells far outside the 2 x 2 painted field, because only the grid's geometry is
    // needed to place the chair. No render pass runs; the depth is asked for directly.
    const auto standOn = [&](IsoCell cell) {
        chair.SetWorldPosition(engine::Vector3{grid.CellCenterWorld(cell)});
        return estate.GetZIndex(chair);
    };
    EXPECT_FLOAT_EQ(standOn({329, 330}), 500.0f);
    const float next = standOn({328, 330});
    // One cell away from the far corner changes the depth by less than 0.01.
    EXPECT_LT(next, 500.0f);
    EXPECT_GT(next, 499.99f);
    EXPECT_LT(standOn({300, 300}), standOn({300, 301})) << "nearer rows draw in front";

    chair.SetAdditionalZIndex(1.05f);
    EXPECT_FLOAT_EQ(standOn({329, 330}), 498.0f) << "the offset counts double, negated";

    // The cell with depth 500 follows the map size: for {10, 10} it moves from (329, 330) to (9,
    // 10). The additional offset is cleared first, as it would shift the result.
    estate.MapSize = {10, 10};
    chair.SetAdditionalZIndex(0.0f);
    EXPECT_FLOAT_EQ(standOn({9, 10}), 500.0f);
    // With the dynamic depth off, this renderer returns the hand-set value instead of computing
    // one.
    chair.SetIsDynamicZIndex(false);
    chair.SetZIndex(7.0f);
    EXPECT_FLOAT_EQ(estate.GetZIndex(chair), 7.0f);
}

TEST_F(IsoRendererTest, RectangleOrderPutsOverlappedFootprintsBehindAndAppliesARebuildAtOnce)
{
    MakeWorld(Field(10, 10));
    auto& rect = World->SetRenderer<IsoRectRenderer>();
    auto& near = Place({1, 1}, {1, 1});
    auto& middle = Place({2, 2}, {4, 4});
    auto& far = Place({1, 1}, {7, 7});
    rect.RenderForce();
    // Depths are ranks in steps of 0.1, counted from the front, and do not depend on the distance
    // between the objects.
    EXPECT_FLOAT_EQ(near.ZIndex(), 0.0f);
    EXPECT_FLOAT_EQ(middle.ZIndex(), 0.1f);
    EXPECT_FLOAT_EQ(far.ZIndex(), 0.2f);
    rect.RenderForce();
    EXPECT_FLOAT_EQ(far.ZIndex(), 0.2f) << "a second pass gives the same order";

    // Makes the next rebuild run over several frames even with three objects, so the state halfway
    // can be observed. It has to be set before the move that starts the rebuild.
    rect.ObjectsCountPerformingPerFrame = -1;
    far.SetPosition({0, 0});
    EXPECT_TRUE(rect.IsSpreading());
    EXPECT_FLOAT_EQ(far.ZIndex(), 0.2f) << "nothing changes before the order is complete";
    Frames(3);
    EXPECT_FALSE(rect.IsSpreading());
    // At (0, 0) the moved object comes before near at (1, 1), so it takes rank 0 and the other two
    // shift back by 0.1 each.
    EXPECT_FLOAT_EQ(far.ZIndex(), 0.0f);
    EXPECT_FLOAT_EQ(near.ZIndex(), 0.1f);
    EXPECT_FLOAT_EQ(middle.ZIndex(), 0.2f);
}

TEST_F(IsoRendererTest, AnObjectWithoutArtIsSeenWhileItsStandInIsInSight)
{
    engine::Screen::SetSize(800, 600);
    MakeWorld(Field(10, 10));
    auto& eye = engine::GameObject::Create("Camera");
    eye.SetTag(engine::Camera::MainCameraTag);
    eye.AddComponent<engine::Camera>().SetOrthographicSize(2.0f);
    struct Case {
        const char* Name;
        bool StandIn;
        bool Shown;
        engine::Vector2 Look;
        bool Seen;
    };
    // The figure spans one unit about the object; the camera shows 2.67 x 2 units each side.
    for (const Case& c : {Case{"its figure in sight", true, true, {0.0f, 0.0f}, true},
             Case{"its figure's edge just in sight", true, true, {3.5f, 0.0f}, true},
             Case{"its figure out of sight", true, true, {6.0f, 0.0f}, false},
             Case{"its figure switched off", true, false, {0.0f, 0.0f}, false},
             Case{"no figure", false, true, {0.0f, 0.0f}, false}}) {
        SCOPED_TRACE(c.Name);
        auto& hen = World->CreateIsoObject<IsoObject>({1, 1});
        if (c.StandIn) {
            auto& figure = hen.GetGameObject().AddComponent<engine::ShapeRenderer>();
            // The triangle reaches one unit to either side. Looking 3.5 to the right, the view's
            // left edge is at 3.5 - 2.67 = 0.83, still inside the figure; looking 6 to the right
            // it is at 3.33, past it.
            figure.Polygons.push_back({{{-1.0f, -1.0f}, {1.0f, -1.0f}, {0.0f, 1.0f}}, {}});
            figure.SetEnabled(c.Shown);
        }
        const engine::Vector3 at = hen.WorldPosition();
        eye.GetTransform().SetPosition({at.x + c.Look.x, at.y + c.Look.y, 0.0f});
        EXPECT_EQ(World->Renderer()->IsIsoObjectVisible(hen), c.Seen);
        World->RemoveChild(hen);
    }
    // The screen size is global state, so it is put back for the tests that follow.
    engine::Screen::SetSize(0, 0);
}

} // namespace
