// The scale component holds the canvas above it at the camera's zoom, so what
// it carries keeps its size on the screen; switched off it keeps the size last set.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "UI/Floating/ScaleComponent.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

// The layer hangs under a map object, and the component sits on a child of the layer. The tests
// therefore read the scale from the layer's transform, not from the component's own node.
class ScaleComponentTest : public test::FloatingPanelsFixture {
protected:
    static constexpr float LAYER_SCALE = 0.004f;

    ScaleComponentTest()
    {
        auto& layerNode = engine::GameObject::Create("Layer", &Shown(1).GetGameObject());
        layerNode.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        // Set before the component is added, so 0.004 is in place as the base size whenever the
        // component reads it.
        layerNode.GetTransform().SetLocalScale({LAYER_SCALE, LAYER_SCALE, 1.0f});
        Layer = &layerNode.GetTransform();
        Scale = &engine::GameObject::Create("Scale", &layerNode).AddComponent<ScaleComponent>();
    }

    // The camera's size once there (the map may bound the zoom).
    float ZoomTo(float size)
    {
        // A zero duration with Done() finishes the move at once; the two frames let the component
        // react to it.
        View->ZoomAndMove(size, Shown(1).WorldPosition(), 0.0f).Done();
        Frames(2);
        return engine::Camera::Main()->OrthographicSize();
    }
    float LayerScale() const { return Layer->LocalScale().x; }

    engine::Transform* Layer = nullptr;
    ScaleComponent* Scale = nullptr;
};

TEST_F(ScaleComponentTest, TheLayerFollowsEveryZoomInProportionToTheCameraSize)
{
    // Zero is no possible zoom, so the first step also passes the check for a change.
    float previous = 0.0f;
    for (const float wanted : {2.0f, 4.0f, 3.0f, 6.5f, 2.0f}) {
        const float size = ZoomTo(wanted);
        EXPECT_NE(size, previous) << "each step changes the zoom";
        // With an initial size of 2, a camera size of 4 gives 0.004 * 4 / 2 = 0.008.
        EXPECT_NEAR(LayerScale(), LAYER_SCALE * size / ScaleComponent::INITIAL_ORTHOGRAPHIC_SIZE, 1e-7f) << size;
        EXPECT_FLOAT_EQ(Scale->CurrentSize(), size);
        previous = size;
    }
}

TEST_F(ScaleComponentTest, SwitchedOffTheLayerKeepsTheSizeLastSetWhateverTheZoom)
{
    ZoomTo(4.0f);
    // No frame may run between this call and the switch-off: an enabled component would go back to
    // the zoom's 0.008 and lose the pinned 0.006.
    Scale->SetScaleToSize(ScaleComponent::INITIAL_ORTHOGRAPHIC_SIZE_X1_5);
    Scale->SetEnabled(false);
    const float pinned = LAYER_SCALE * 1.5f;
    EXPECT_NEAR(LayerScale(), pinned, 1e-7f);
    const float size = ZoomTo(6.0f);
    EXPECT_NEAR(LayerScale(), pinned, 1e-7f);

    Scale->SetEnabled(true);
    // The camera has not moved since the component was switched off, so one frame must be enough
    // to catch up without a new zoom.
    Frames(1);
    EXPECT_NEAR(LayerScale(), LAYER_SCALE * size / 2.0f, 1e-7f) << "switched on again it follows the zoom";
}

} // namespace
