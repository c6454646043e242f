/*
 * Shows the community race log as a list of rows. Of asks the windows controller for the window
 * and passes Init as its setup step; OnAwake finds the nodes and loads the row template that Init
 * clones. Init then copies the chat log, sorts it, and makes a row for each entry that passes its
 * checks, keeping a handle to it in _rows.
 */
#include "UI/Screens/Chat/RacingJournalLogWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/Screens/Chat/ChatScreenLayout.h"
#include "UI/Screens/Chat/RacingJournalLogItemView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Chat/CommunityRacingLog.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

void AttachLogRow(engine::GameObject& root) { RacingJournalLogItemView::Attach(root); }

} // namespace

RacingJournalLogWindow* RacingJournalLogWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

RacingJournalLogWindow* RacingJournalLogWindow::Of(WindowsController& windows)
{
    return windows.ScreenChange<RacingJournalLogWindow>(false, [](RacingJournalLogWindow& window) { window.Init(); }, true);
}

void RacingJournalLogWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    txt_time = WindowLayout::TextAt(root, "txt_time");
    txt_player = WindowLayout::TextAt(root, "txt_player");
    scroll = ChatScreenLayout::ListAt(root, "scroll");
    // The template belongs to this window, so one that was set beforehand is kept rather than
    // loaded again.
    if (!itemTemplate) {
        itemTemplate = WindowTemplates::Load(std::string(ChatScreenLayout::VIEWS) + "JournalLogItem", AttachLogRow);
    }
    WindowLayout::AddCloser(*this);
}

void RacingJournalLogWindow::Init()
{
    WindowLayout::SetText(title, Utils::Localize("community_racing_journal_log_title"));
    WindowLayout::SetText(txt_time, Utils::Localize("time"));
    WindowLayout::SetText(txt_player, Utils::Localize("chat_protocol_table_name"));
    UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    const std::shared_ptr<UserCommunity> community = communities != nullptr ? communities->Community() : nullptr;
    // The captions are already set at this point, so without a community, or without a race below,
    // the window opens with its headings and an empty list.
    if (community == nullptr) {
        return;
    }
    const std::int64_t enterTime = communities->EnterTime;
    const std::shared_ptr<RacingCommunity> race
        = Game::User->GlobalRacing != nullptr ? Game::User->GlobalRacing->MyRacingCommunity() : nullptr;
    if (race == nullptr) {
        return;
    }
    // An overrun race counts as zero: -5 becomes 0. The value is read once, so the rows share the
    // same remaining time.
    const std::int64_t raceTimeLeft = std::max<std::int64_t>(0, race->TimeLeft());
    std::vector<std::shared_ptr<CommunityRacingLog>> log = communities->Chat != nullptr ? communities->Chat->Log
                                                                                       : std::vector<std::shared_ptr<CommunityRacingLog>>();
    // Sorts the local copy, so the chat's own log keeps its order. Times 50, 90, 70 become 90, 70,
    // 50, and entries with equal times stay in log order.
    std::stable_sort(log.begin(), log.end(), [](const auto& x, const auto& y) { return x->LogTime > y->LogTime; });
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    for (const auto& entry : log) {
        // With an enterTime of 100, an entry at 99 is dropped and one at exactly 100 is kept.
        if (entry == nullptr || entry->LogTime < enterTime) {
            continue;
        }
        const std::shared_ptr<UserData> user = community->GetUserData(entry->Uid);
        // An entry whose Uid finds no user in the community gets no row.
        if (user == nullptr || !itemTemplate || content == nullptr) {
            continue;
        }
        auto* row = itemTemplate->Instantiate(&content->GetGameObject()).GetComponent<RacingJournalLogItemView>();
        if (row != nullptr) {
            row->Init(*entry, raceTimeLeft, user);
            _rows.emplace_back(row);
        }
    }
}

void RacingJournalLogWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}
