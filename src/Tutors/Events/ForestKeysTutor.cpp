/*
 * Hangs a callback on the lobby's keys bookmark, and from there runs in two halves: OnKeysShow
 * raises the key row beside the text, AfterText undoes that and saves. _lift and _row carry what
 * must be undone from one half to the other.
 */
#include "Tutors/Events/ForestKeysTutor.h"

#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowKeys.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// A row that is gone or has no CanvasGroup is skipped, so AfterText may call this even when
// OnKeysShow returned before storing _row.
void SetForestRowTaps(engine::GameObject* row, bool enable)
{
    engine::CanvasGroup* group = row != nullptr ? row->GetComponent<engine::CanvasGroup>() : nullptr;
    if (group != nullptr) {
        group->SetBlocksRaycasts(enable);
    }
}

} // namespace

ForestKeysTutor::ForestKeysTutor() : ForestEventTutor(KEY) { Begin(); }

void ForestKeysTutor::OnForestMainWindowOpen(ForestMainWindow& win)
{
    if (!win.IsCanPlay()) {
        Dispose(false);
        return;
    }
    // The callback outlives this call, so it keeps a handle and looks the window up again instead
    // of holding the reference.
    const engine::Handle<ForestMainWindow> lobby(&win);
    win.SetCallbackOnBookmarkShow(ForestMainWindow::BM_KEYS, Guard([this, lobby] {
        if (ForestMainWindow* window = lobby.Get()) {
            OnKeysShow(*window);
        }
    }));
}

// The row is shown above the backdrop but takes no taps while the text is up.
void ForestKeysTutor::OnKeysShow(ForestMainWindow& win)
{
    LineTutorWindow* text = ShowText(EventText("_tut_keys"), TutorAlign::TopRight, Guard([this] { AfterText(); }), HALF_BACK);
    const ForestMainWindowKeys* keys = win.keysContent.Get();
    engine::GameObject* row = keys != nullptr ? keys->itemsContainer.Get() : nullptr;
    if (text == nullptr || row == nullptr) {
        return;
    }
    _row = row;
    _lift.Lift(row, &text->GetGameObject());
    SetForestRowTaps(row, false);
}

void ForestKeysTutor::AfterText()
{
    _lift.Restore();
    SetForestRowTaps(_row.Get(), true);
    Dispose(true);
}
