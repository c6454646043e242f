/*
 * Hosts one web page and turns its text messages into game actions. ShowHtmlWebView creates the
 * view and loads the markup; from then on the view's callbacks and the per-frame Update drive
 * everything. Messages pass through OnCallFromJs, which picks a handler by prefix, and scripts go
 * back through EvaluateJs, which drops them once the view is closed. The loaded flag decides
 * whether the back key closes the window or is handed to the page.
 */
#include "UI/Screens/Settings/SupportWebView.h"

#include "Game.h"
#include "GameLogger.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/WebViewObject.h"

#include "engine/core/Screen.h"
#include "engine/json/Parser.h"
#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view CLOSE_MESSAGE = "onClose";
constexpr std::string_view URL_PREFIX = "onURL=";
constexpr std::string_view SETTINGS_PREFIX = "onSettReceive=";
constexpr std::string_view BANNER_PREFIX = "onBanner=";

// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
// The size test comes first, so std::equal never reads past a short text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// "sp_tutor" as written by the page: a number, or a text holding one.
std::optional<std::int64_t> SupportTutorValue(const engine::json::Value& settings)
{
    const auto found = settings.find("sp_tutor");
    if (found == settings.end()) {
        return std::nullopt;
    }
    if (found->is_number_integer()) {
        return found->get<std::int64_t>();
    }
    if (!found->is_string()) {
        return std::nullopt;
    }
    const std::string& text = found->get_ref<const std::string&>();
    std::int64_t value = 0;
    // The whole text must be the number: "5" gives 5, while "5x", " 5" and an empty text give no
    // value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Gives the shortest form with a dot whatever the locale, so 1920.0f becomes "1920" and the result
// can stand as an argument in a script call.
std::string SupportScriptNumber(float value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

void SupportWebView::ShowHtmlWebView(const std::string& url, const std::string& html, std::function<void()> doOffSupportTutor)
{
    // The callback and the shown flag are set before the view exists, so both are in place by the
    // time a page message or a script call can arrive.
    _doOffSupportTutor = std::move(doOffSupportTutor);
    _isShowWebView = true;
    if (WebViewObject* view = InitWebView()) {
        view->LoadHTML(html, url);
    }
}

WebViewObject* SupportWebView::InitWebView()
{
    // The view is added to this component's own object, so destroying that object in OnClose takes
    // both.
    auto& view = GetGameObject().AddComponent<WebViewObject>();
    _webViewObject = engine::Handle<WebViewObject>(&view);
    WebViewObject::Options options;
    options.OnMessage = [this](const std::string& msg) { OnCallFromJs(msg); };
    options.OnError = [this](const std::string& msg) { OnCallError(msg); };
    options.OnLoaded = [this](const std::string& msg) { OnCallLoaded(msg); };
    options.EnableWKWebView = true;
    options.WKContentMode = 0;
    options.OnStarted = [this](const std::string& msg) { OnCallStarted(msg); };
    options.OnHooked = [this](const std::string& msg) { OnCallHooked(msg); };
    view.Init(std::move(options));
    view.SetMargins(LEFT_MARGIN, TOP_MARGIN, RIGHT_MARGIN, BOTTOM_MARGIN);
    view.SetVisibility(true);
    return &view;
}

void SupportWebView::Update()
{
    const engine::EventSystem* events = engine::EventSystem::Current();
    const bool back = events != nullptr && events->IsBackKeyDown();
    if (!_isSupportPageLoaded) {
        // Until a page has loaded there is no script to answer the back key, so the key closes the
        // window directly. A failed load leaves the flag false and keeps this way out.
        if (back) {
            OnClose();
        }
        return;
    }
    if (back) {
        EvaluateJs("doBack();");
    }
    const WebViewObject* view = _webViewObject.Get();
    // The remembered state starts as true, so the first pass after loading with the keyboard
    // hidden counts as a change and sends the page its initial sizes. Later passes send only when
    // the keyboard appears or disappears.
    if (view == nullptr || view->IsKeyboardVisible() == _isKeyboardVisibleLastState) {
        return;
    }
    _isKeyboardVisibleLastState = view->IsKeyboardVisible();
    OnSizeChanged();
    OnSizeChanged2(_isKeyboardVisibleLastState);
}

void SupportWebView::EvaluateJs(const std::string& js)
{
    if (!_isShowWebView) {
        return;
    }
    if (WebViewObject* view = _webViewObject.Get()) {
        view->EvaluateJS(js);
    }
}

void SupportWebView::OnClose()
{
    // Cleared ahead of the destruction so that EvaluateJs sends nothing more to the page.
    _isShowWebView = false;
    engine::Object::Destroy(&GetGameObject());
}

void SupportWebView::OnSizeChanged()
{
    const WebViewObject* view = _webViewObject.Get();
    // With a screen height of 1920 and an adjusted bottom margin of 800, the page is told a height
    // of 1120. Without a view the plain margin is used.
    const int bottom = view != nullptr ? view->AdjustBottomMargin(BOTTOM_MARGIN) : BOTTOM_MARGIN;
    const float height = static_cast<float>(engine::Screen::Height() - bottom);
    EvaluateJs("onSizeChange(0,0," + std::to_string(engine::Screen::Width()) + "," + SupportScriptNumber(height) + ");");
}

void SupportWebView::OnSizeChanged2(bool keyboardVisible)
{
    // Sends the full screen height, unlike OnSizeChanged, and reports the keyboard as a separate 1
    // or 0.
    EvaluateJs("onSizeChange2(0,0," + std::to_string(engine::Screen::Width()) + "," + std::to_string(engine::Screen::Height())
        + "," + (keyboardVisible ? "1" : "0") + ");");
}

bool SupportWebView::IsWebAddress(std::string_view url)
{
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

bool SupportWebView::IsStoreId(std::string_view bundleId)
{
    // The empty check is needed because all_of is true for an empty range. A hyphen, slash or
    // space anywhere refuses the whole id.
    return !bundleId.empty() && std::ranges::all_of(bundleId, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_';
    });
}

void SupportWebView::OnUrl(const std::string& url)
{
    WebViewObject* view = _webViewObject.Get();
    if (view == nullptr) {
        return;
    }
    if (!IsWebAddress(url)) {
        GameLogger::warning("[SupportWebView] Refused to load a page address that is not http or https");
        return;
    }
    view->LoadURL(url);
}

void SupportWebView::OnBanner(const std::string& bundleId)
{
    if (!IsStoreId(bundleId)) {
        GameLogger::warning("[SupportWebView] Refused a store id that is not letters, digits, dots and underscores");
        return;
    }
    if (Game::Mobile != nullptr) {
        Game::Mobile->GoToStore(bundleId);
    }
}

void SupportWebView::OnSettingsReceive(const std::string& json)
{
    engine::json::Problems problems;
    const std::optional<engine::json::Value> parsed = engine::json::Parse(json, &problems);
    if (!parsed || !parsed->is_object()) {
        // Text that parses but is not an object, such as [1], may leave the problem list empty,
        // hence the fallback reason.
        const std::string reason = problems.empty() ? "not a JSON object" : problems.front().ToString();
        GameLogger::error("OnSettingsReceive JSON parse error: " + reason);
        return;
    }
    const std::optional<std::int64_t> tutor = SupportTutorValue(*parsed);
    // The callback runs for every settings message with a positive value, so it must tolerate
    // repeated calls. Zero, a negative number or a missing key does nothing.
    if (tutor && *tutor > 0 && _doOffSupportTutor) {
        _doOffSupportTutor();
    }
}

void SupportWebView::OnCallFromJs(const std::string& msg)
{
    GameLogger::debug("CallFromJS:" + msg);
    const std::string_view text = msg;
    // The close message must match exactly; the others carry their argument after the prefix, and
    // that case-sensitive prefix is cut off before the handler sees it. Unknown messages are only
    // logged.
    if (text == CLOSE_MESSAGE) {
        OnClose();
    } else if (text.starts_with(URL_PREFIX)) {
        OnUrl(std::string(text.substr(URL_PREFIX.size())));
    } else if (text.starts_with(SETTINGS_PREFIX)) {
        OnSettingsReceive(std::string(text.substr(SETTINGS_PREFIX.size())));
    } else if (text.starts_with(BANNER_PREFIX)) {
        OnBanner(std::string(text.substr(BANNER_PREFIX.size())));
    }
}

void SupportWebView::OnCallLoaded(const std::string& msg)
{
    // Nothing in this class clears the flag again, so it stays set when OnUrl loads another
    // address.
    _isSupportPageLoaded = true;
    GameLogger::debug("CallOnLoaded[" + msg + "]");
}

void SupportWebView::OnCallStarted(const std::string& msg) { GameLogger::debug("CallOnStarted[" + msg + "]"); }

void SupportWebView::OnCallHooked(const std::string& msg) { GameLogger::debug("CallOnHooked[" + msg + "]"); }

void SupportWebView::OnCallError(const std::string& msg) { GameLogger::debug("CallOnError[" + msg + "]"); }
