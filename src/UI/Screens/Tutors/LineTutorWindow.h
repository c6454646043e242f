#pragma once
// One line of tutorial speech: a head and a text in one of four corner panels,
// optionally over a dark backdrop, with an optional pulsing tap prompt. A chain
// of lines keeps one window: each line's end callback may show the next line,
// which redraws the open window instead of opening another.

#include "UI/Screens/Tutors/LineTutorClip.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

class LineTutorWindow : public AbstractWindow {
public:
    using TutorAlign = LineTutorClip::TutorAlign;
    using Callback = std::function<void()>;

    // Seconds after each redraw during which the window refuses to close.
    static constexpr float TIME = 0.5f;

    // The window showing the line: the line window on top, redrawn, or a new
    // one; none when the line window on top cannot close or no window opens.
    static LineTutorWindow* Of(const std::string& head, const std::string& text, bool needBack, bool tapToContinue,
        Callback onEndCallback, TutorAlign align);
    static LineTutorWindow* OfTopLeft(const std::string& head, const std::string& text, bool needBack = false,
        bool tapToContinue = false, Callback onEndCallback = nullptr);
    static LineTutorWindow* OfTopRight(const std::string& head, const std::string& text, bool needBack = false,
        bool tapToContinue = false, Callback onEndCallback = nullptr);
    static LineTutorWindow* OfBottomLeft(const std::string& head, const std::string& text, bool needBack = false,
        bool tapToContinue = false, Callback onEndCallback = nullptr);
    static LineTutorWindow* OfBottomRight(const std::string& head, const std::string& text, bool needBack = false,
        bool tapToContinue = false, Callback onEndCallback = nullptr);
    static std::string GetHead(const std::string& headName) { return "img/heads/" + headName; }

    LineTutorWindow& Init(const std::string& head, const std::string& text, bool needBack, bool tapToContinue,
        Callback onEndCallback, TutorAlign align);
    LineTutorWindow& Redraw(const std::string& head, const std::string& text, bool needBack, bool tapToContinue,
        Callback onEndCallback, TutorAlign align);
    // Ignored within TIME of a redraw; stays open when the end callback showed a new line.
    void Close() override;
    // The backdrop's alpha; its colour stays.
    void SetBackAlpha(float val);
    // Draws the element above the backdrop; the caller puts it back itself.
    void AddItem(engine::Transform& item);

    std::vector<engine::Handle<LineTutorClip>> Clips;
    engine::Handle<engine::Image> BlockTanner;
    engine::Handle<engine::GameObject> BlockCloser;

protected:
    void OnAwake() override;

private:
    void BindClips();
    void RouteTapToClose(engine::GameObject& target);

    Callback onEnd;
    std::optional<engine::Promise<void>> canCloseAwait;
    bool _wasChange = true;
};
