/*
 * Shows the pictures of one emblem part as pages and reports the one the player turns to. On wires
 * the pager and its arrows once; Init can then run repeatedly to rebuild the pages for an emblem.
 * A page change goes through CurrentIndex to the owner's callback, while the emblem itself is only
 * read here. UpdateSnapByEmblem works the other way, from emblem to page, with _following set so
 * that the two directions do not feed each other.
 */
#include "UI/Screens/Community/CommunityEmblemSelector.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Community/CommunityEmblemIconItem.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunitiesEmblem.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"

#include <utility>

CommunityEmblemSelector* CommunityEmblemSelector::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& selector = node->AddComponent<CommunityEmblemSelector>();
    selector.snap = WindowLayout::ClippedCarouselAt(*node, "snap");
    selector.btnPrev = WindowLayout::BasicButtonAt(*node, "btnPrev");
    selector.btnNext = WindowLayout::BasicButtonAt(*node, "btnNext");
    if (engine::PageScroller* pager = selector.snap.Get()) {
        if (BasicButton* previous = selector.btnPrev.Get()) {
            selector._subscriptions.Add(previous->onClick().Subscribe([pager](engine::Unit) { pager->PreviousPage(); }));
        }
        if (BasicButton* next = selector.btnNext.Get()) {
            selector._subscriptions.Add(next->onClick().Subscribe([pager](engine::Unit) { pager->NextPage(); }));
        }
        selector._subscriptions.Add(pager->OnPageChanged().Subscribe([&selector](int) {
            const std::optional<int> current = selector.CurrentIndex();
            // Skipped while the row follows the emblem, and while the page has no live picture, as
            // can happen when the pages are rebuilt.
            if (selector._following || !current) {
                return;
            }
            if (selector._onSelect) {
                selector._onSelect(*current);
            }
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickNavi();
            }
            selector.RefreshButtonsSnap();
        }));
    }
    return &selector;
}

void CommunityEmblemSelector::Init(
    const CommunitiesEmblem* emblem, std::span<const int> iconIndexes, const std::string& prefix, std::function<void(int)> onSelect)
{
    Emblem = emblem;
    Prefix = prefix;
    // The old callback is dropped first, as removing and adding pages may raise page changes that
    // are no choice.
    _onSelect = nullptr;
    engine::PageScroller* pager = snap.Get();
    if (pager == nullptr) {
        return;
    }
    while (pager->PageCount() > 0) {
        pager->RemoveLastPage();
    }
    icons.clear();
    const std::optional<engine::Template> item = WindowTemplates::Load(ITEM_TEMPLATE);
    if (item) {
        for (int k = 0; k < static_cast<int>(iconIndexes.size()); ++k) {
            CommunityEmblemIconItem& picture = CommunityEmblemIconItem::On(pager->AddPage(*item));
            picture.Init(prefix, k);
            icons.emplace_back(&picture);
        }
    }
    _onSelect = std::move(onSelect);
    RefreshButtonsSnap();
    // Comes after the pictures exist, since it searches icons for the emblem's number.
    UpdateSnapByEmblem();
}

std::optional<int> CommunityEmblemSelector::CurrentIndex() const
{
    const engine::PageScroller* pager = snap.Get();
    // The page number is used as an index into icons, so it is checked first. With no pictures
    // even page 0 is out of range and the result is empty.
    if (pager == nullptr || pager->CurrentPage() < 0 || pager->CurrentPage() >= static_cast<int>(icons.size())) {
        return std::nullopt;
    }
    const CommunityEmblemIconItem* picture = icons[pager->CurrentPage()].Get();
    return picture != nullptr ? std::optional<int>(picture->Index) : std::nullopt;
}

void CommunityEmblemSelector::RefreshButtonsSnap()
{
    const engine::PageScroller* pager = snap.Get();
    const int page = pager != nullptr ? pager->CurrentPage() : 0;
    const int count = pager != nullptr ? pager->PageCount() : 0;
    // With 5 pages, page 0 hides the previous button and page 4 the next one; a single page hides
    // both.
    WindowLayout::SetActive(btnNext ? &btnNext->GetGameObject() : nullptr, page < count - 1);
    WindowLayout::SetActive(btnPrev ? &btnPrev->GetGameObject() : nullptr, page > 0);
}

void CommunityEmblemSelector::UpdateSnapByEmblem()
{
    engine::PageScroller* pager = snap.Get();
    if (pager == nullptr || Emblem == nullptr) {
        return;
    }
    // The prefix decides which number of the emblem this row follows. If no picture carries it,
    // the page stays and only the buttons are refreshed.
    const int wanted = Prefix == CommunitiesEmblem::BACK_PREFIX ? Emblem->BackId : Emblem->IconId;
    for (int page = 0; page < static_cast<int>(icons.size()); ++page) {
        if (icons[page] && icons[page]->Index == wanted) {
            // Following the emblem is no choice of the player's.
            _following = true;
            // The flag is up only during this call, so it mutes just the page changes raised
            // inside it.
            pager->GoToPage(page, true);
            _following = false;
            break;
        }
    }
    RefreshButtonsSnap();
}

void CommunityEmblemSelector::OnDestroy() { _subscriptions.Dispose(); }
