#include "UI/MapLoaderView.h"

#include "Game.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <cmath>

bool MapLoaderView::IsActive() const { return GetGameObject().ActiveSelf(); }

engine::Promise<void> MapLoaderView::Show(int mapId)
{
    if (IsActive()) {
        return engine::Promise<void>::Resolved();
    }
    GetGameObject().SetActive(true);
    _lastMapId = mapId;
    _progress = 0.0f;
    _progressText.clear();
    engine::Log::Write(engine::LogLevel::Debug, "[MapLoaderView] Show Map Loader");
    return engine::Promise<void>::Resolved();
}

void MapLoaderView::SetProgress(float value)
{
    _progress = value;
    _progressText = Game::Localize("downloading_res_2", {std::to_string(static_cast<long long>(std::nearbyint(value)))});
}

engine::Promise<void> MapLoaderView::Hide()
{
    engine::Log::Write(engine::LogLevel::Debug, "[MapLoaderView] Hide Map Loader");
    GetGameObject().SetActive(false);
    return engine::Promise<void>::Resolved();
}
