/*
 * Brings up the content library, its additional catalogs and the main scene, and turns their
 * progress into the preloader's percentage. A step with nothing to do hands back a resolved
 * promise, so the load goes on without an asset manager. The catalog and scene steps each pair a
 * starter, which creates the promise, with an attempt method that can run again on that same
 * promise, so a caller simply waits through the retries. Callbacks hold the loader through
 * shared_from_this, so a shared_ptr must own it.
 */
#include "User/DataLoader/DataLoader.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameScenes.h"
#include "Network/Queries/Operations/QueryErrorType.h"
#include "PreloaderScreen.h"
#include "Utils/DamagedGameFile.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace {

constexpr const char* MAIN_SCENE = "Main";
// Real seconds between two attempts to load the main scene.
constexpr float SCENE_RETRY_DELAY = 1.0f;
// The content library's progress is read this seldom, not every frame.
constexpr int CONTENT_POLL_FRAMES = 3;

AssetsLoader* ContentLoader()
{
    AssetsManager* assets = AssetsManager::Instance();
    return assets != nullptr ? assets->Loader.get() : nullptr;
}

// Reads the operation's progress every few frames until it is done.
void PollContentProgress(engine::ContentCatalogs::CatalogOperation operation, std::function<void(float)> report)
{
    // A finished operation ends the polling without a last report, so the bar can stay short of
    // the step's upper bound.
    if (operation.IsDone()) {
        return;
    }
    report(operation.PercentComplete());
    // The callback is used above before it is moved into the wait; the lambda then keeps it and
    // the operation alive until the next round.
    engine::Waits::NextFrame(CONTENT_POLL_FRAMES).Done([operation, report = std::move(report)] {
        PollContentProgress(operation, report);
    });
}

} // namespace

// Maps a fraction onto the span and cuts off the decimals: from 15 to 25, 0.37 gives 18.7 and
// shows 18, while 1.3 is clamped to 1 and shows 25.
void DataLoader::SetProgressBetween(float from, float to, float fraction)
{
    SetProgress(static_cast<int>(from + (to - from) * std::clamp(fraction, 0.0f, 1.0f)));
}

engine::Promise<void> DataLoader::AddressablesInit(int from, int to)
{
    AssetsLoader* loader = ContentLoader();
    if (loader == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[DataLoader] No asset manager: the content library stays off");
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    // Only this callback resolves the promise; the polling below just moves the bar. Copies of a
    // promise share one state, so the caller's copy resolves too.
    auto operation = loader->AddressableInit([done]() mutable { done.Resolve(); });
    PollContentProgress(operation, [self = shared_from_this(), from, to](float fraction) {
        self->SetProgressBetween(static_cast<float>(from), static_cast<float>(to), fraction);
    });
    return done;
}

engine::Promise<void> DataLoader::LoadAllAddressablesCatalog(float from, float to)
{
    engine::Log::Write(engine::LogLevel::Info, "Start load addition content catalogs");
    // The loader is tested here because LoadCatalogsAttempt uses it without a check of its own.
    if (AssetsManager::PreloadCatalogs.empty() || ContentLoader() == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    LoadCatalogsAttempt(done, from, to);
    return done;
}

void DataLoader::LoadCatalogsAttempt(engine::Promise<void> done, float from, float to)
{
    auto self = shared_from_this();
    ContentLoader()
        ->LoadAdditionContentCatalog(AssetsManager::PreloadCatalogs,
            [self, from, to](float fraction) { self->SetProgressBetween(from, to, fraction); })
        .Done([done]() mutable { done.Resolve(); },
            [self, done, from, to](const std::exception_ptr&) mutable {
                engine::Log::Write(engine::LogLevel::Error, "Can't load catalogs");
                PreloaderScreen* preloader = self->_preloader.Get();
                // Without a screen nobody can ask for a retry, so the promise is rejected instead
                // of staying pending.
                if (preloader == nullptr) {
                    done.Reject(nullptr);
                    return;
                }
                preloader->OnConnectionError(
                    [self, done, from, to] { self->LoadCatalogsAttempt(done, from, to); }, QueryErrorType::Network, {});
            });
}

engine::Promise<void> DataLoader::UpdateCatalogs(float from, float to)
{
    engine::Log::Write(engine::LogLevel::Info, "Start update content catalogs");
    AssetsLoader* loader = ContentLoader();
    if (loader == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return loader->UpdateContentCatalogs(
        [self = shared_from_this(), from, to](float fraction) { self->SetProgressBetween(from, to, fraction); });
}

engine::Promise<void> DataLoader::LoadMainScene(float start, float end)
{
    // The scene is not loaded twice, but a hook that is still waiting must run; if BeginLoad
    // already ran it, this call does nothing.
    if (Game::IsMainSceneLoaded) {
        CallMainSceneLoaded();
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    LoadMainSceneAttempt(done, start, end);
    return done;
}

void DataLoader::LoadMainSceneAttempt(engine::Promise<void> done, float start, float end)
{
    if (auto damaged = GameScenes::DamagedMainSceneFile()) {
        // Loading again reads the same file: the player is told instead, and the chain stops here.
        engine::Log::Write(engine::LogLevel::Error, DamagedGameFile(*damaged).what());
        if (PreloaderScreen* preloader = _preloader.Get()) {
            preloader->OnDamagedFileError(damaged->string());
        }
        // The promise stays pending, so steps chained after this one neither run nor see a
        // failure.
        return;
    }
    engine::AsyncOperation operation = engine::SceneManager::LoadScene(MAIN_SCENE);
    operation.Completion().Then(
        [self = shared_from_this(), done, start, end, operation]() mutable {
            self->SetProgress(static_cast<int>(start + (end - start) * operation.Progress()));
            Debug("Succeeded");
            // The hook runs before the promise resolves, so later steps can count on its work
            // being done.
            self->CallMainSceneLoaded();
            done.Resolve();
        },
        [self = shared_from_this(), done, start, end](const std::exception_ptr& error) {
            engine::Log::Write(engine::LogLevel::Error,
                std::string("Failed to load scene ") + MAIN_SCENE + " (status: Failed)");
            // Rethrowing is the way to read the text of an exception_ptr. Other exception types
            // are swallowed so that the retry below is still scheduled.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                Debug(std::string("Exception: ") + exception.what());
            } catch (...) {
            }
            // There is no limit on attempts: a failed load never rejects the promise, it only
            // schedules the next try.
            engine::Waits::UnscaledSeconds(SCENE_RETRY_DELAY).Done([self, done, start, end] {
                Debug(std::string("Try again load scene: ") + MAIN_SCENE);
                self->LoadMainSceneAttempt(done, start, end);
            });
        });
}

