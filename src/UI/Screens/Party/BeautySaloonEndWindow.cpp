/*
 * Tells the player why the game ended and lays out the rewards. Of opens the window and passes its
 * arguments to Init, which picks the text by isNoMove, makes a copy of the layout's template for
 * each reward and then removes the template.
 */
#include "UI/Screens/Party/BeautySaloonEndWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Party/BeautySalonLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

BeautySaloonEndWindow* BeautySaloonEndWindow::Of(bool isNoMove, const std::vector<ItemCount>& reward)
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<BeautySaloonEndWindow>(false,
                                  [isNoMove, reward](BeautySaloonEndWindow& window) { window.Init(isNoMove, reward); },
                                  false);
}

void BeautySaloonEndWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    pers = WindowLayout::ImageAt(root, "pers");
    message = WindowLayout::TextAt(root, "message");
    itemTemplate = BeautySalonLayout::Counter(root, "itemTemplate");
    okButton = WindowLayout::BasicButtonAt(root, "okButton");
}

void BeautySaloonEndWindow::Init(bool isNoMove, const std::vector<ItemCount>& reward)
{
    WindowLayout::SetText(message, Utils::Localize(isNoMove ? "bs_no_move" : "bs_game_end"));
    BeautySalonLayout::ShowTutor(pers.Get(), isNoMove);
    if (okButton != nullptr) {
        _clicks.Add(okButton->onClick().Subscribe([this](engine::Unit) { Close(); }));
    }
    if (itemTemplate == nullptr) {
        return;
    }
    for (const ItemCount& item : reward) {
        // The index is the number of copies made so far, so a copy that fails leaves no gap in the
        // row.
        if (ItemCountView* copy = BeautySalonLayout::CopyBeside(*itemTemplate, static_cast<int>(Rewards.size()))) {
            copy->SetItemCount(item).Done();
            Rewards.push_back(copy);
        }
    }
    // Goes last because the copies are made from it; with an empty reward list it goes too, so no
    // blank counter is left. The null pointer then makes a later Init return before the loop.
    engine::Object::Destroy(&itemTemplate->GetGameObject());
    itemTemplate = nullptr;
}

void BeautySaloonEndWindow::OnDestroy()
{
    // The button's handler holds a bare this, so the subscription must end with the window.
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
