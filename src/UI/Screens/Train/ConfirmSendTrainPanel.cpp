/*
 * Fills the send confirmation with localised texts and lets its return button close the window.
 * Awake finds the widgets by name and Init writes to those it found, so Init has to come after
 * Awake. The send button gets only its label here.
 */
#include "UI/Screens/Train/ConfirmSendTrainPanel.h"

#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace {

// The first text by the number of completed wagons; other counts keep the layout's text.
constexpr std::array<const char*, 3> TrainPresendTexts{
    "train_presend_desc_1_0", "train_presend_desc_1_1", "train_presend_desc_1_2"};

} // namespace

void ConfirmSendTrainPanel::Awake()
{
    const engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    text1 = TrainLayout::Text(root, "text1");
    text2 = TrainLayout::Text(root, "text2");
    btnReturn = TrainLayout::TextButton(root, "btnReturn");
    btnSend = TrainLayout::TextButton(root, "btnSend");
}

void ConfirmSendTrainPanel::Init(int finished)
{
    if (title) {
        title->SetText(Utils::Localize("train_presend_title"));
    }
    // Counts 0 to 2 pick a text. The test for a negative count has to precede the cast, which
    // would turn -1 into a huge index.
    if (text1 && finished >= 0 && finished < static_cast<int>(TrainPresendTexts.size())) {
        text1->SetText(Utils::Localize(TrainPresendTexts[static_cast<std::size_t>(finished)]));
    }
    if (text2) {
        text2->SetText(Utils::Localize("train_presend_desc_2"));
    }
    if (btnReturn) {
        btnReturn->SetText(Utils::Localize("train_presend_continue_load"));
        // The former subscription goes first, so after a repeated Init one tap still sends one
        // close command.
        _returnClick.Dispose();
        _returnClick = btnReturn->onClick().Subscribe([](engine::Unit) {
            if (WindowsController* windows = Game::Windows()) {
                windows->CloseCommand();
            }
        });
    }
    if (btnSend) {
        btnSend->SetText(Utils::Localize("send"));
    }
}
