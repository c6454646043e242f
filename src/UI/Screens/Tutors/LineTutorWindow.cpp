/*
 * Shows a line of speech in a corner panel and lets a chain of lines share one window. Of either
 * redraws the line window on top or opens a new one, and both ways end in Redraw, which stores the
 * end callback, starts the closing delay and shows the panel whose corner matches. A tap leads to
 * Close, which runs the callback and then reads _wasChange to learn whether another line was drawn
 * meanwhile. OnAwake has to fill Clips before the first Redraw, which shows nothing for a corner
 * without a panel.
 */
#include "UI/Screens/Tutors/LineTutorWindow.h"

#include "Game.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

LineTutorWindow* LineTutorWindow::Of(const std::string& head, const std::string& text, bool needBack,
    bool tapToContinue, Callback onEndCallback, TutorAlign align)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    // Only the current screen is considered for reuse; a line window lying under another window is
    // not looked for, and a new one is asked for instead.
    if (auto* top = dynamic_cast<LineTutorWindow*>(windows->CurrentScreen.Value().Get())) {
        // On this refusal the end callback is dropped without being called, so a caller whose next
        // step hangs on it has to check for null.
        if (!top->CanClose.Value()) {
            return nullptr;
        }
        return &top->Redraw(head, text, needBack, tapToContinue, std::move(onEndCallback), align);
    }
    // The lambda takes everything by reference and moves the callback out, so it is good for a
    // single call made before Of returns.
    return windows->ScreenChange<LineTutorWindow>(
        false,
        [&](LineTutorWindow& window) {
            window.Init(head, text, needBack, tapToContinue, std::move(onEndCallback), align);
        },
        false);
}

LineTutorWindow* LineTutorWindow::OfTopLeft(
    const std::string& head, const std::string& text, bool needBack, bool tapToContinue, Callback onEndCallback)
{
    return Of(head, text, needBack, tapToContinue, std::move(onEndCallback), TutorAlign::TopLeft);
}

LineTutorWindow* LineTutorWindow::OfTopRight(
    const std::string& head, const std::string& text, bool needBack, bool tapToContinue, Callback onEndCallback)
{
    return Of(head, text, needBack, tapToContinue, std::move(onEndCallback), TutorAlign::TopRight);
}

LineTutorWindow* LineTutorWindow::OfBottomLeft(
    const std::string& head, const std::string& text, bool needBack, bool tapToContinue, Callback onEndCallback)
{
    return Of(head, text, needBack, tapToContinue, std::move(onEndCallback), TutorAlign::BottomLeft);
}

LineTutorWindow* LineTutorWindow::OfBottomRight(
    const std::string& head, const std::string& text, bool needBack, bool tapToContinue, Callback onEndCallback)
{
    return Of(head, text, needBack, tapToContinue, std::move(onEndCallback), TutorAlign::BottomRight);
}

// The panels are the children of "Clips", each named after its corner; a tap
// on a shown panel or on the backdrop's closer asks the window to close.
void LineTutorWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    BlockTanner = Utils::GetChildComponentByName<engine::Image>(root, "BlockTanner");
    if (auto* closer = Utils::GetChildComponentByName<engine::RectTransform>(root, "BlockCloser")) {
        BlockCloser = &closer->GetGameObject();
        RouteTapToClose(*BlockCloser);
    }
    BindClips();
}

void LineTutorWindow::BindClips()
{
    auto* list = Utils::GetChildComponentByName<engine::RectTransform>(GetGameObject(), "Clips");
    if (list == nullptr) {
        return;
    }
    for (engine::GameObject* panel : list->GetGameObject().Children()) {
        // A child named after no corner gets neither a clip nor a tap route.
        if (const std::optional<TutorAlign> align = LineTutorClip::AlignNamed(panel->Name())) {
            auto& clip = panel->AddComponent<LineTutorClip>();
            clip.Bind(*align);
            Clips.emplace_back(&clip);
            RouteTapToClose(*panel);
        }
    }
}

// The target must already carry a Button; without one no tap is routed from it.
void LineTutorWindow::RouteTapToClose(engine::GameObject& target)
{
    if (auto* button = target.GetComponent<engine::Button>()) {
        TutorWindowParts::CloseOnClick(button->OnClick(), *this);
    }
}

LineTutorWindow& LineTutorWindow::Init(const std::string& head, const std::string& text, bool needBack,
    bool tapToContinue, Callback onEndCallback, TutorAlign align)
{
    return Redraw(head, text, needBack, tapToContinue, std::move(onEndCallback), align);
}

LineTutorWindow& LineTutorWindow::Redraw(const std::string& head, const std::string& text, bool needBack,
    bool tapToContinue, Callback onEndCallback, TutorAlign align)
{
    _wasChange = true;
    onEnd = std::move(onEndCallback);
    if (BlockTanner) {
        BlockTanner->GetGameObject().SetActive(needBack);
    }
    if (BlockCloser) {
        // The closer goes with the backdrop: without needBack, a tap beside the panel does not
        // reach it.
        BlockCloser->SetActive(needBack);
    }
    // The new wait replaces that of the previous line: with TIME at 0.5, a redraw 0.4 s after the
    // last one moves the earliest close from 0.5 s to 0.9 s.
    canCloseAwait = Utils::Wait(TIME);
    for (const engine::Handle<LineTutorClip>& clip : Clips) {
        if (!clip) {
            continue;
        }
        // The loop goes over the other corners too, so the panel of the previous line is hidden
        // when the next one speaks from elsewhere.
        const bool shown = clip->CurrentAlign() == align;
        clip->GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        clip->SetImage(GetHead(head));
        clip->SetText(text);
        // The flag governs the prompt alone; a tap on the panel asks the window to close either
        // way.
        if (tapToContinue) {
            clip->StartScaleAnimation();
        }
    }
    return *this;
}

void LineTutorWindow::Close()
{
    // The delay holds for code that calls Close as well as for taps, and an early call is dropped,
    // not kept for later. Before the first redraw there is no wait to hold it back.
    if (canCloseAwait.has_value() && canCloseAwait->IsPending()) {
        return;
    }
    // Cleared just before the callback so that it can only be true afterwards if Redraw ran in
    // between. A callback that redraws this window sets it again and the window stays; one that
    // shows nothing leaves it false and the base close follows.
    _wasChange = false;
    // The callback may redraw this window, which replaces onEnd.
    if (Callback callback = onEnd) {
        // The call runs on a local copy, so replacing onEnd does not destroy the function while it
        // is still running.
        callback();
        if (_wasChange) {
            return;
        }
    }
    AbstractWindow::Close();
}

void LineTutorWindow::SetBackAlpha(float val)
{
    if (BlockTanner) {
        engine::Color color = BlockTanner->GetColor();
        color.a = val;
        BlockTanner->SetColor(color);
    }
}

// The former parent is not recorded here, so the caller has to note it before handing the item
// over.
void LineTutorWindow::AddItem(engine::Transform& item) { item.GetGameObject().SetParent(&GetGameObject()); }
