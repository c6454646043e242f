/*
 * Awake puts the first start-up object in the shared _self handle and applies the render settings.
 * Start goes on only for that object, runs the DownloadObb step and leaves the rest to its
 * callback, which makes the Game if none exists and then destroys the object.
 */
#include "Initer.h"

#include "Game.h"
#include "Platform/Mobile/Obb/DownloadObb.h"
#include "UI/ControlElements/Loader.h"

#include "engine/core/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr int TARGET_FRAME_RATE = 60;

} // namespace

void Initer::Awake()
{
    // Comes before the duplicate check, so an object about to remove itself still marks the main
    // scene as loaded.
    if (IsMainScene) {
        Game::IsMainSceneLoaded = true;
    }
    if (_self) {
        engine::Object::Destroy(&GetGameObject());
        return;
    }
    _self = this;
    ApplyRenderSettings();
}

void Initer::Start()
{
    // A second start-up object that destroyed itself in Awake still starts in
    // this frame; only the registered one goes on.
    if (_self.Get() != this) {
        return;
    }
    auto obb = std::make_shared<DownloadObb>();
    // The member Loader hides the class of the same name, hence the global qualifier.
    if (::Loader* loader = Loader.Get()) {
        loader->Show();
    }
    // The object may be gone when the step finishes, so the callback holds a handle and stops if
    // it is null. Capturing obb keeps the download object alive as long as the callback.
    engine::Handle<Initer> self(this);
    obb->DownloadOBB().Done([self, obb] {
        Initer* initer = self.Get();
        if (initer == nullptr) {
            return;
        }
        if (::Loader* loader = initer->Loader.Get()) {
            loader->Hide();
        }
        if (Game::Instance() == nullptr) {
            Game::Create(initer->Services);
        }
        engine::Object::Destroy(&initer->GetGameObject());
    });
}

void Initer::ApplyRenderSettings()
{
    engine::RenderSettings settings;
    settings.QualityLevel = 0;
    settings.VSyncCount = 0;
    settings.AntiAliasing = 0;
    settings.AnisotropicFiltering = false;
    settings.Shadows = false;
    settings.ShadowCascades = 0;
    settings.ShadowDistance = 0.0f;
    settings.SleepTimeout = engine::RenderSettings::NeverSleep;
    engine::RenderSettings::Apply(settings);
    if (engine::Application* application = engine::Application::Current()) {
        application->SetTargetFrameRate(TARGET_FRAME_RATE);
    }
}
