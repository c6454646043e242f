// Arbitrary bytes as each kind of the game's own layout files: a map scene's
// description (data/Scenes) built into a fresh scene, a UI template
// (data/Resources) built under a canvas, and a skeleton (data/Resources'
// ".skeleton.json") playing each of its animations inside the UI. Each runs a
// frame and is drawn headless, so the sizes, colours and timings it was given
// reach layout, animation and drawing. A crash, a read out of bounds or an
// exception is a fault: a bad file builds nothing, and a bad member keeps its
// default.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneDescription.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Template.h"
#include "engine/scene/TileAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDescription.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 240;

const int QuietLog = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});

class FuzzTile : public engine::TileAsset {};

// The game's map tiles are named kinds; one asset for every name is enough here.
std::shared_ptr<const engine::TileAsset> AnyTile(const std::string&)
{
    static const auto tile = std::make_shared<const FuzzTile>();
    return tile;
}

struct Stage {
    Stage()
    {
        engine::Screen::SetSize(ScreenWidth, ScreenHeight);
        Renderer = engine::CreateRenderer(engine::RendererKind::Headless, ScreenWidth, ScreenHeight, "fuzz");
        if (Renderer != nullptr) {
            Drawing = std::make_unique<engine::SceneRenderer>(*Renderer);
        }
    }

    void RunFrame()
    {
        engine::SceneManager::FixedUpdate();
        engine::SceneManager::Update();
        engine::SceneManager::LateUpdate();
        if (Drawing != nullptr) {
            Drawing->DrawFrame();
        }
        engine::SceneManager::EndOfFrame();
    }

    engine::Application Application;
    std::unique_ptr<engine::Renderer> Renderer;
    std::unique_ptr<engine::SceneRenderer> Drawing;
};

Stage& TheStage()
{
    static Stage stage;
    return stage;
}

void BuildScene(std::string_view text)
{
    engine::SceneDescription("fuzz", AnyTile).Build(text, engine::SceneManager::GetActiveScene());
}

engine::GameObject& MakeCanvas()
{
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    engine::RectTransform::Ensure(canvas);
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

void BuildTemplate(std::string_view text)
{
    auto builder = engine::UiDescription::FromText("Windows/Fuzz", text);
    if (builder) {
        engine::Template("Windows/Fuzz", std::move(*builder)).Instantiate(&MakeCanvas());
    }
}

// Every animation on a track of its own, so that each is advanced and posed.
void PlaySkeleton(std::string_view text)
{
    auto data = engine::SkeletonData::Parse(text, "fuzz.skeleton");
    if (data == nullptr) {
        return;
    }
    engine::GameObject& object = engine::GameObject::Create("Skeleton", &MakeCanvas());
    engine::RectTransform::Ensure(object);
    auto& graphic = object.AddComponent<engine::SkeletonGraphic>();
    graphic.SetSkeletonData(data);
    if (engine::AnimationState* state = graphic.GetAnimationState()) {
        int track = 0;
        for (const auto& animation : data->Animations) {
            state->SetAnimation(track++, animation.Name, true);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_cast<void>(QuietLog);
    Stage& stage = TheStage();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::SceneManager::Reset();
    engine::Resources::Clear();
    BuildScene(text);
    stage.RunFrame();
    engine::SceneManager::Reset();
    BuildTemplate(text);
    stage.RunFrame();
    engine::SceneManager::Reset();
    PlaySkeleton(text);
    stage.RunFrame();
    engine::SceneManager::Reset();
    return 0;
}
