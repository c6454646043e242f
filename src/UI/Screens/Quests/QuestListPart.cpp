/*
 * Fills a carousel with one card per quest and keeps the title and the collect button in step with
 * the page in view. Init matches the number of pages to the quests, goes to the page FocusIndex
 * picks, gathers the cards from the pages and fills them. After that each page change runs
 * OnPanelChangedPanel, which finds the card by page number in the previews Init gathered.
 */
#include "UI/Screens/Quests/QuestListPart.h"

#include "BuildSettings/BuildSettings.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Quests/QuestItemPreview.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Quests/UserQuestAbstract.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

QuestListPart& QuestListPart::Attach(engine::GameObject& node)
{
    auto& part = node.AddComponent<QuestListPart>();
    part.title = WindowLayout::TextAt(node, "title");
    part.fullRectButton = WindowLayout::BasicButtonAt(node, "fullRectButton");
    part.pager = WindowLayout::CarouselAt(node, "pager");
    if (engine::PageScroller* pages = part.pager.Get()) {
        // The neighbouring cards stay out of sight.
        pages->GetGameObject().AddComponent<engine::RectMask2D>();
    }
    part.cardTemplate = WindowTemplates::Load(CARD_TEMPLATE_PATH, QuestItemPreview::Attach);
    return part;
}

void QuestListPart::Init(QuestsScreen& screen, const std::vector<std::shared_ptr<UserQuestAbstract>>& questsSorted,
    const std::shared_ptr<UserQuestAbstract>& focus)
{
    // An empty list closes the screen, except in the farm editor, which carries on with no quests.
    if (questsSorted.empty() && !BuildSettings::IsFarmEditor()) {
        screen.Close();
        return;
    }
    Screen = &screen;
    // Must come first: the paging and the gathering of cards below both need the final set of
    // pages.
    MatchPanelsTo(questsSorted.size());
    const int index = FocusIndex(questsSorted, focus);
    // Dropped before paging, so a page change during the refill cannot reach the handler while
    // previews still holds the old cards.
    _panelChanged.Dispose();
    if (engine::PageScroller* pages = pager.Get()) {
        // An index of -1, for a focus that is not in the list, becomes page 0.
        pages->GoToPage(std::max(index, 0), true);
    }
    // Gathered again in page order, because previews[i] has to be the card on page i.
    previews.clear();
    if (engine::GameObject* content = pager ? WindowLayout::Node(pager->GetGameObject(), "content") : nullptr) {
        for (engine::GameObject* page : content->Children()) {
            if (auto* card = page->GetComponent<QuestItemPreview>()) {
                previews.emplace_back(card);
            }
        }
    }
    GameLogger::debug("PREVIES COUNT : " + std::to_string(previews.size()) + " QUESTS: " + std::to_string(questsSorted.size()));
    for (std::size_t i = 0; i < questsSorted.size() && i < previews.size(); ++i) {
        previews[i]->GetGameObject().SetActive(true);
        previews[i]->Init(&screen, questsSorted[i]);
    }
    if (engine::PageScroller* pages = pager.Get()) {
        _panelChanged = pages->OnPageChanged().Subscribe([this](const int&) { OnPanelChangedPanel(); });
    }
    // Sets up the title and button for the first page without relying on a page change.
    OnPanelChangedPanel();
}

void QuestListPart::MatchPanelsTo(std::size_t count)
{
    engine::PageScroller* pages = pager.Get();
    if (pages == nullptr) {
        return;
    }
    // Pages are added and removed at the end only, so existing cards are reused: going from 5
    // pages to 3 quests drops the last two.
    while (static_cast<std::size_t>(pages->PageCount()) > count) {
        pages->RemoveLastPage();
    }
    // Without a template no page is added, and quests beyond the existing pages get no card.
    while (cardTemplate && static_cast<std::size_t>(pages->PageCount()) < count) {
        pages->AddPage(*cardTemplate);
    }
}

// The focused quest while it is ready; else the first ready one; else the focused one as it stands.
int QuestListPart::FocusIndex(
    const std::vector<std::shared_ptr<UserQuestAbstract>>& quests, const std::shared_ptr<UserQuestAbstract>& focus)
{
    const auto indexOf = [&quests](const auto& found) { return static_cast<int>(found - quests.begin()); };
    int index = 0;
    if (focus != nullptr) {
        const auto found = std::find(quests.begin(), quests.end(), focus);
        index = found != quests.end() ? indexOf(found) : -1;
    }
    // The range test guards the -1 of a missing focus and the 0 of an empty list. With quests A,
    // B, C, focus B and only C completed, this fails for B and the search returns 2; with none
    // completed, B's index 1 is returned.
    if (index >= 0 && index < static_cast<int>(quests.size()) && quests[index]->IsCompleted()) {
        return index;
    }
    const auto completed = std::find_if(quests.begin(), quests.end(), [](const auto& quest) { return quest->IsCompleted(); });
    return completed != quests.end() ? indexOf(completed) : index;
}

void QuestListPart::OnPanelChangedPanel()
{
    const engine::PageScroller* pages = pager.Get();
    const int target = pages != nullptr && pages->PageCount() > 0 ? pages->TargetPage() : -1;
    QuestItemPreview* card = target >= 0 && target < static_cast<int>(previews.size()) ? previews[target].Get() : nullptr;
    BasicButton* button = fullRectButton.Get();
    if (button != nullptr) {
        // Cleared even when no card is in view, or the button would still collect the quest of the
        // page before.
        button->onClick().Clear();
    }
    if (card != nullptr) {
        QuestsScreen::SetLastFocusQuest(card->Quest);
        WindowLayout::SetText(title, card->Quest != nullptr ? card->Quest->Title() : std::string());
        if (card->CanGetReward() && button != nullptr) {
            button->GetGameObject().SetActive(true);
            const engine::Handle<QuestItemPreview> collect(card);
            button->onClick().Subscribe([collect](engine::Unit) {
                if (collect) {
                    collect->GetReward();
                }
            });
            return;
        }
    } else {
        WindowLayout::SetText(title, {});
    }
    // Reached when there is no card or its quest cannot be collected; the button has no handler
    // then, so it is hidden.
    WindowLayout::SetActive(button != nullptr ? &button->GetGameObject() : nullptr, false);
}
