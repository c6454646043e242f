#pragma once
// The platform's web view, laid over the game on its own scene object. This
// desktop build has no browser engine: the view records the HTML, base address,
// addresses and scripts it is given, and tests play the page's side by handing
// it messages, the loaded signal and the on-screen keyboard's state.

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

class WebViewObject : public engine::Component {
public:
    using Callback = std::function<void(const std::string& message)>;

    struct Options {
        Callback OnMessage;
        bool Transparent = false;
        bool Zoom = false;
        std::string UserAgent;
        Callback OnError;
        Callback OnHttpError;
        Callback OnLoaded;
        bool EnableWKWebView = false;
        int WKContentMode = 0;
        Callback OnStarted;
        Callback OnHooked;
    };

    struct Margins {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };

    void Init(Options options);
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    void LoadHTML(std::string html, std::string baseUrl);
    void LoadURL(std::string url);
    void EvaluateJS(std::string js);
    bool IsKeyboardVisible() const { return _keyboardVisible; }
    // The bottom margin raised by the on-screen keyboard while it shows.
    int AdjustBottomMargin(int bottom) const { return _keyboardVisible ? bottom + _keyboardHeight : bottom; }

    const Options& InitOptions() const { return _options; }
    const Margins& ViewMargins() const { return _margins; }
    bool Visible() const { return _visible; }
    const std::string& Html() const { return _html; }
    const std::string& BaseUrl() const { return _baseUrl; }
    // Every address loaded after the HTML, in order.
    const std::vector<std::string>& LoadedUrls() const { return _urls; }
    const std::vector<std::string>& Scripts() const { return _scripts; }

    // The page's side: a message from its script, the end of loading, the keyboard.
    void SendFromPage(const std::string& message);
    void FinishLoading(const std::string& url);
    void SetKeyboardVisible(bool visible, int height = 0)
    {
        _keyboardVisible = visible;
        _keyboardHeight = visible ? height : 0;
    }

private:
    static void Run(const Callback& callback, const std::string& message);

    Options _options;
    Margins _margins;
    bool _visible = false;
    bool _keyboardVisible = false;
    int _keyboardHeight = 0;
    std::string _html;
    std::string _baseUrl;
    std::vector<std::string> _urls;
    std::vector<std::string> _scripts;
};
