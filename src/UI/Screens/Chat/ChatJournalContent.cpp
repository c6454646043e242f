/*
 * Fills the chat's race journal with rows for the active participants and wires its two buttons.
 * Init does its setup once and keeps the bubble that new rows receive, so it has to come before
 * the first Refresh. Refresh matches rows to participants by user id, creates those it doesn't
 * find and updates them, while Clear empties the list so that the next Refresh builds it again.
 */
#include "UI/Screens/Chat/ChatJournalContent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/TextRightHint.h"
#include "UI/Screens/Chat/ChatJournalItemView.h"
#include "UI/Screens/Chat/RacingJournalLogWindow.h"
#include "User/Communities/UserCommunities.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

void ChatJournalContent::Init(ChatUserGotoBubble* gotoBubble)
{
    if (Inited) {
        return;
    }
    _gotoBubble = gotoBubble;
    Inited = true;
    if (Game::User == nullptr || Game::User->Communities == nullptr || Game::User->Communities->Community() == nullptr) {
        return;
    }
    if (engine::Text* title = startNameText.Get()) {
        title->SetText(Utils::Localize("chat_protocol_title"));
    }
    if (engine::Text* header = txt_player.Get()) {
        header->SetText(Utils::Localize("chat_protocol_table_name"));
    }
    if (ButtonText* removed = btn_removed.Get()) {
        removed->SetText(Utils::Localize("btn_show_deleted_tasks"));
        removed->RemoveAllClickListeners();
        // The handler captures this, so the subscription is kept in _removedClick and disposed
        // with the component.
        _removedClick = removed->onClick().Subscribe([this](engine::Unit) { OnRemovedClick(); });
    }
    if (BasicButton* info = btn_info.Get()) {
        info->RemoveAllClickListeners();
        HintBuilder::SetupOnClick<TextRightHint>(
            info->GetGameObject(), [](TextRightHint& hint) { hint.SetData(Utils::Localize("chat_protocol_desc")); })
            .SetPosition(DisplayPosition::TransformGlobal)
            .SetPivotPosition(FixPosition::None)
            .SetRelativePosition(RelativePosition::Right())
            .SetStaticOffset(5, 0);
    }
}

void ChatJournalContent::Refresh()
{
    const auto race = Game::User != nullptr && Game::User->GlobalRacing != nullptr
        ? Game::User->GlobalRacing->MyRacingCommunity()
        : nullptr;
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (race == nullptr || content == nullptr) {
        return;
    }
    for (const std::string& uid : race->ActiveParticipants) {
        // A handle whose row has been destroyed fails the first test, so its participant gets a
        // new row.
        const auto found = std::find_if(Items.begin(), Items.end(),
            [&uid](const engine::Handle<ChatJournalItemView>& row) { return row && row->UserId == uid; });
        ChatJournalItemView* row = found != Items.end() ? found->Get() : nullptr;
        if (row == nullptr) {
            if (!itemTemplate) {
                return;
            }
            // The copy is placed under the scroll content, and Init gives it the uid that the
            // search above compares on the next pass.
            row = &ChatJournalItemView::Attach(itemTemplate->Instantiate(&content->GetGameObject()));
            row->Init(uid, _gotoBubble.Get());
            Items.emplace_back(row);
        }
        // Rows found and rows just made both come through here, so a kept row shows the current
        // numbers too.
        row->Refresh();
    }
}

void ChatJournalContent::Clear()
{
    for (const auto& row : Items) {
        if (row) {
            engine::Object::Destroy(&row->GetGameObject());
        }
    }
    // The handles refer to rows that are being destroyed, so none may stay for a later search.
    Items.clear();
}

void ChatJournalContent::OnRemovedClick()
{
    RacingJournalLogWindow::Of();
}

void ChatJournalContent::PlaySoundNavi()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}
