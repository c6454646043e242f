/*
 * Keeps what the game hands the view in plain members and runs the game's callbacks when the
 * page's side is played. Init must come before SendFromPage or FinishLoading, which otherwise find
 * no callback and do nothing.
 */
#include "Platform/WebViewObject.h"

#include "GameLogger.h"

#include <utility>

void WebViewObject::Init(Options options) { _options = std::move(options); }

void WebViewObject::SetMargins(int left, int top, int right, int bottom) { _margins = {left, top, right, bottom}; }

void WebViewObject::SetVisibility(bool visible) { _visible = visible; }

void WebViewObject::LoadHTML(std::string html, std::string baseUrl)
{
    GameLogger::info("[WebViewObject] Load HTML at " + baseUrl);
    _html = std::move(html);
    _baseUrl = std::move(baseUrl);
}

void WebViewObject::LoadURL(std::string url)
{
    GameLogger::info("[WebViewObject] Load " + url);
    // Addresses add up in order, while LoadHTML replaces the earlier page.
    _urls.push_back(std::move(url));
}

void WebViewObject::EvaluateJS(std::string js) { _scripts.push_back(std::move(js)); }

void WebViewObject::SendFromPage(const std::string& message) { Run(_options.OnMessage, message); }

void WebViewObject::FinishLoading(const std::string& url) { Run(_options.OnLoaded, url); }

void WebViewObject::Run(const Callback& callback, const std::string& message)
{
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (callback) {
        callback(message);
    }
}
