/*
 * Opens the native share sheet for one request and routes its answer back through OnShareResult,
 * with the reloader's update lock and _isProcessing held from the opening until the answer.
 */
#include "Platform/Mobile/Share/AndroidIosShare.h"

#include "Game.h"
#include "GameReloader.h"
#include "Platform/Mobile/Share/NativeShareStandIn.h"

#include "engine/core/Log.h"

#include <utility>

void AndroidIosShare::ShareText(const std::string& title, const std::string& text, ShareCallback callBack,
    const engine::Texture* texture, const std::string& createdFileName)
{
    if (_isProcessing) {
        return;
    }
    if (::GameReloader* reloader = Game::GameReloader()) {
        reloader->OnApplicationFocus(true);
        reloader->UpdateLockOnce(SHARE_LOCK_KEY);
    }
    // Set before Share, which may answer before it returns: set afterwards, the flag would stay
    // true and block later shares.
    _isProcessing = true;
    NativeShareStandIn::Sheet sheet{title, text, texture != nullptr ? createdFileName : std::string()};
    NativeShareStandIn::Share(std::move(sheet),
        _alive.Wrap([this, callBack = std::move(callBack)](ShareResult result, const std::string&) {
            OnShareResult(result, callBack);
        }));
}

void AndroidIosShare::OnShareResult(ShareResult result, const ShareCallback& callBack)
{
    if (::GameReloader* reloader = Game::GameReloader()) {
        reloader->UpdateUnlockAll(SHARE_LOCK_KEY);
    }
    if (callBack) {
        callBack(result);
    }
    // Cleared after the callback, so a ShareText made from inside the callback is dropped.
    _isProcessing = false;
    engine::Log::Write(engine::LogLevel::Info, "Share result: " + std::string(ResultName(result)));
}
