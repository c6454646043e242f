#include "User/DataLoader/DataLoaderMobile.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Utils/Amf/FlashUidGetter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>
#include <string>

namespace {

void LogFailure(const std::exception_ptr& error)
{
    std::string text = "[DataLoaderMobile] The load stopped";
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            text += std::string(": ") + exception.what();
        } catch (...) {
        }
    }
    engine::Log::Write(engine::LogLevel::Error, text);
}

} // namespace

engine::Promise<void> DataLoaderMobile::Load(PreloaderScreen* preloader)
{
    auto self = std::static_pointer_cast<DataLoaderMobile>(shared_from_this());
    // This build has no advertising id: the platform gives none.
    std::optional<std::string> advertisingId;
    auto chain = DataLoader::Load(preloader)
                     .Then([self] {
                         self->SetProgress(1);
                         self->SetProgress(2);
                         return GetLocalUserData();
                     })
                     .Then([self, advertisingId](const OldLogin& old) {
                         self->SetProgress(3);
                         return self->RegisterUser(advertisingId, old.Uid, old.AuthKey);
                     })
                     .Then([self] {
                         self->SetProgress(4);
                         FlashUidGetter::RemoveUser();
                         self->SetProgress(5);
                         return self->GetBackendServer();
                     })
                     .Then([] { return CheckSSK(); })
                     .Then([self] { return self->LoadMainScene(10, 15); })
                     .Then([self] { return self->TimedLoadData(); })
                     .Then([] { return CheckSSK(); })
                     .Then([self] {
                         self->SetProgress(50);
                         return self->InitMobilePlatform();
                     })
                     .Then([] { return CheckSSK(); })
                     .Then([self] { return self->LoadMap(); });
    return Finish(chain);
}

engine::Promise<void> DataLoaderMobile::SoftLoad(PreloaderScreen* preloader)
{
    auto self = std::static_pointer_cast<DataLoaderMobile>(shared_from_this());
    auto chain = DataLoader::SoftLoad(preloader)
                     .Then([self] {
                         self->SetProgress(2);
                         self->SetProgress(5);
                         return self->GetBackendServer();
                     })
                     .Then([] {
                         Game::WaitingForLastUpdates = false;
                         return CheckSSK();
                     })
                     .Then([self] { return self->TimedLoadData(); })
                     .Then([self] { return self->InitMobilePlatform(); })
                     .Then([self] {
                         self->SetProgress(100);
                         return CheckSSK();
                     });
    return Finish(chain);
}

engine::Promise<DataLoaderMobile::OldLogin> DataLoaderMobile::GetLocalUserData()
{
    return FlashUidGetter::LoadUser().Then(
        [](const FlashUidGetter::FlashUserData& data) { return OldLogin{data.Uid, data.AuthKey}; },
        [](const std::exception_ptr&) { return OldLogin{}; });
}

engine::Promise<void> DataLoaderMobile::TimedLoadData()
{
    const double start = engine::Time::UnscaledNow();
    return LoadData().Then([start] {
        engine::Log::Write(engine::LogLevel::Info, "LoadTime: " + std::to_string(engine::Time::UnscaledNow() - start));
    });
}

engine::Promise<void> DataLoaderMobile::LoadData() { return AssetsManager::FAST_LOAD() ? LoadFast() : LoadOld(); }

engine::Promise<void> DataLoaderMobile::LoadOld()
{
    auto self = std::static_pointer_cast<DataLoaderMobile>(shared_from_this());
    return LoadStaticWithCRC()
        .Then([] { return CheckSSK(); })
        .Then([self] {
            self->SetProgress(40);
            return self->GetUserInfo(std::nullopt);
        })
        .Then([] { return CheckSSK(); })
        .Then([self] {
            self->SetProgress(42);
            return CheckSSK();
        })
        .Then([self] {
            self->SetProgress(44);
            return self->LoadLocalization();
        });
}

engine::Promise<void> DataLoaderMobile::LoadFast()
{
    engine::Log::Write(engine::LogLevel::Debug, "Use Fast Load");
    auto self = std::static_pointer_cast<DataLoaderMobile>(shared_from_this());
    auto texts = LoadLocalization();
    auto catalogueAndPlayer = LoadStaticWithCRC().Then([self] { return self->GetUserInfo(std::nullopt); });
    return engine::Promise<void>::All({texts, catalogueAndPlayer});
}

engine::Promise<void> DataLoaderMobile::Finish(engine::Promise<void> chain)
{
    return chain.Then([] {}, [](const std::exception_ptr& error) { LogFailure(error); });
}
