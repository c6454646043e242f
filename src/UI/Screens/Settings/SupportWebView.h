#pragma once
// The support desk's page in a full-screen web view on its own top-level
// object, independent of the settings window that opened it. The page and the
// game talk in short named messages: the page closes itself, loads another
// address, reports its settings and opens a store page; the game passes the
// back key and the visible area's size changes to the page. Page messages are
// outside input: only web addresses load and only plain store ids open.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>

class WebViewObject;

class SupportWebView : public engine::Component {
public:
    // The engine's Escape, which the device back key arrives as.
    static constexpr int MOBILE_BACK_BUTTON = 27;
    static constexpr int LEFT_MARGIN = 0;
    static constexpr int TOP_MARGIN = 0;
    static constexpr int RIGHT_MARGIN = 0;
    static constexpr int BOTTOM_MARGIN = 0;
    // The name of the object the view lives on.
    static constexpr std::string_view OBJECT_NAME = "WebViewObject";

    void ShowHtmlWebView(const std::string& url, const std::string& html, std::function<void()> doOffSupportTutor);
    WebViewObject* InitWebView();
    void EvaluateJs(const std::string& js);
    void OnClose();
    void OnSizeChanged();
    void OnSizeChanged2(bool keyboardVisible);
    // Only http and https addresses load.
    void OnUrl(const std::string& url);
    // Only ids of letters, digits, dots and underscores open a store page.
    void OnBanner(const std::string& bundleId);
    void OnSettingsReceive(const std::string& json);

    void OnCallFromJs(const std::string& msg);
    void OnCallLoaded(const std::string& msg);
    void OnCallStarted(const std::string& msg);
    void OnCallHooked(const std::string& msg);
    void OnCallError(const std::string& msg);

    static bool IsWebAddress(std::string_view url);
    static bool IsStoreId(std::string_view bundleId);

    WebViewObject* View() const { return _webViewObject.Get(); }
    bool IsShown() const { return _isShowWebView; }

protected:
    void Update() override;

private:
    engine::Handle<WebViewObject> _webViewObject;
    bool _isShowWebView = false;
    bool _isSupportPageLoaded = false;
    bool _isKeyboardVisibleLastState = true;
    std::function<void()> _doOffSupportTutor;
};
