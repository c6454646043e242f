/*
 * Runs the research window of one academy node: its steps as pages, the price of the next step,
 * the purchase of missing tokens and the research itself. Of opens the window and hands the node
 * to Init, which builds the pages and goes to the one for the current level. Page i stands for the
 * step from level i to i + 1, and UpdateBottomPanelVisibility compares the current page with the
 * node's level to decide what the bottom panel shows. ResearchBtnClick upgrades the node, animates
 * the bar, turns the page, refreshes the academy screen and closes the window.
 */
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogsParams.h"
#include "Static/AcademyTreeData/AcademyTreeDataLevel.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Academy/AcademyTreeConnectionsDrawer.h"
#include "UI/Screens/Academy/AcademyUpgradeSrollPage.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/BankScreen.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The snapping speed as the list's seconds per page.
constexpr float SNAP_SECONDS_AT_SPEED_1 = 0.2f;

void AttachPage(engine::GameObject& root) { root.AddComponent<AcademyUpgradeSrollPage>(); }

ItemCountView* CountViewAt(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* view = node->GetComponent<ItemCountView>();
    if (view == nullptr) {
        view = &node->AddComponent<ItemCountView>();
    }
    // The parts are looked up for a view the layout already carries too, not just for one added
    // here.
    view->icon = WindowLayout::ImageAt(*node, "icon");
    view->count = WindowLayout::TextAt(*node, "count");
    return view;
}

void Show(engine::GameObject* node, bool shown) { WindowLayout::SetActive(node, shown); }

// Overload for component handles: it switches the object the component sits on, and an empty
// handle is passed on as a null node.
template <class B>
void Show(const engine::Handle<B>& button, bool shown)
{
    WindowLayout::SetActive(button ? &button->GetGameObject() : nullptr, shown);
}

std::string Fraction(int held, int needed) { return std::to_string(held) + "/" + std::to_string(needed); }

} // namespace

AcademyUpgradeWindow* AcademyUpgradeWindow::Of(std::shared_ptr<UserAcademyDataNode> node)
{
    WindowsController* windows = Game::Windows();
    // The callback captures node by reference and moves it out, so it has to run before
    // ScreenChange returns. A null result is logged and handed to the caller, who must check it.
    AcademyUpgradeWindow* window = windows != nullptr
        ? windows->ScreenChange<AcademyUpgradeWindow>(
              false, [&node](AcademyUpgradeWindow& made) { made.Init(std::move(node)); }, false)
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[AcademyUpgradeWindow] The window did not open");
    }
    return window;
}

// The upgrade level at which the first of the next items accepts this node as its parent; further
// next items are not looked at. The result is 0 without static data, without next items or when
// the weak pointer to the child has expired.
int AcademyUpgradeWindow::GetNodeReqLevel(const UserAcademyDataNode& node)
{
    if (node.StaticData == nullptr || node.StaticData->NextItems.empty()) {
        return 0;
    }
    const std::shared_ptr<AcademyTreeDataNode> child = node.StaticData->NextItems.front().lock();
    return child != nullptr ? child->GetNeedUpgradeLevelForParentItemId(node.Id) : 0;
}

void AcademyUpgradeWindow::OnAwake()
{
    ScaleOnAppear = false;
    BindLayout();
    // Has to follow BindLayout, which fills bonusImages; before it the copy would be empty.
    BonusImages = bonusImages;
    // The layout's own width is measured before the bar is shrunk below, since UpdateProgressBar
    // needs it as the full size. With a size delta of -10 and a parent of 300, progBarOriginSizeX
    // is -10 and progBarMinSizeX is 290.
    if (engine::RectTransform* bar = progressBar.Get()) {
        progBarOriginSizeX = bar->SizeDelta().x;
        const engine::GameObject* parent = bar->GetGameObject().Parent();
        progBarMinSizeX = progBarOriginSizeX
            + (parent != nullptr ? engine::RectTransform::Ensure(*const_cast<engine::GameObject*>(parent)).SizeDelta().x : 0.0f);
        bar->SetSizeDelta({-progBarMinSizeX, bar->SizeDelta().y});
    }
    if (BasicButton* buy = buyTokenBtn.Get()) {
        buy->SetOnDoubleClick([this] { BuyTokens(); }, std::nullopt, 0);
    }
    if (BasicButton* back = backBtn.Get()) {
        // The handlers capture this, so their subscriptions are collected and disposed of in
        // OnDestroy.
        _subscriptions.Add(back->onClick().Subscribe([this](const engine::Unit&) { BackBtnClick(); }));
    }
    if (BasicButton* left = leftBtn.Get()) {
        _subscriptions.Add(left->onClick().Subscribe([this](const engine::Unit&) {
            // The lock is checked in the click handler and not in TurnPage, so ResearchBtnClick
            // can still turn the page while the arrows rest.
            if (!_arrowsLocked) {
                ScrollLeft();
            }
        }));
    }
    if (BasicButton* right = rightBtn.Get()) {
        _subscriptions.Add(right->onClick().Subscribe([this](const engine::Unit&) {
            if (!_arrowsLocked) {
                ScrollRight();
            }
        }));
    }
    if (ButtonText* research = researchBtn.Get()) {
        _subscriptions.Add(research->onClick().Subscribe([this](const engine::Unit&) { ResearchBtnClick().Done(); }));
        research->SetText(Utils::Localize("research"));
    }
    WindowLayout::SetText(costText, Utils::Localize("cost"));
    WindowLayout::SetText(needLevelText, Utils::Localize("academy_need_level"));
    if (BasicButton* bank = bankBtn.Get()) {
        _subscriptions.Add(
            bank->onClick().Subscribe([](const engine::Unit&) { BankScreen::Of(BankScreen::BankType::Money, true); }));
    }
}

void AcademyUpgradeWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    backBtn = WindowLayout::BasicButtonAt(root, "backBtn");
    bankBtn = WindowLayout::BasicButtonAt(root, "bankBtn");
    leftBtn = WindowLayout::BasicButtonAt(root, "leftBtn");
    rightBtn = WindowLayout::BasicButtonAt(root, "rightBtn");
    researchBtn = WindowLayout::ButtonAt(root, "researchBtn");
    buyTokenBtn = WindowLayout::ButtonAt(root, "buyTokenBtn");
    header = WindowLayout::TextAt(root, "header");
    academyUpgradeTitle = WindowLayout::TextAt(root, "academyUpgradeTitle");
    costText = WindowLayout::TextAt(root, "costText");
    needLevelText = WindowLayout::TextAt(root, "needLevelText");
    progressBarText = WindowLayout::TextAt(root, "progressBarText");
    moneyText = WindowLayout::TextAt(root, "moneyText");
    tokenText = WindowLayout::TextAt(root, "tokenText");
    costPanel = WindowLayout::Node(root, "costPanel");
    enothMoney = WindowLayout::Node(root, "enothMoney");
    enothtoken = WindowLayout::Node(root, "enothtoken");
    if (engine::GameObject* bar = WindowLayout::Node(root, "progressBar")) {
        progressBar = &engine::RectTransform::Ensure(*bar);
    }
    upgradePage = WindowLayout::Node(root, "upgradePage");
    pages = WindowLayout::CarouselAt(root, "scrollSnap");
    if (engine::PageScroller* list = pages.Get()) {
        // Only the current page shows inside the list.
        list->GetGameObject().AddComponent<engine::RectMask2D>();
    }
    moneyCount = CountViewAt(root, "moneyCount");
    tokenCount = CountViewAt(root, "tokenCount");
    if (engine::GameObject* node = WindowLayout::Node(root, "maxLevelPage")) {
        auto* page = node->GetComponent<AcademyUpgradeSrollPage>();
        maxLevelPage = page != nullptr ? page : &node->AddComponent<AcademyUpgradeSrollPage>();
    }
    if (engine::GameObject* pictures = WindowLayout::Node(root, "bonusImages")) {
        for (engine::GameObject* picture : pictures->Children()) {
            // A child without an image still adds an entry, an empty one, so positions in the list
            // match those of the children.
            bonusImages.emplace_back(picture->GetComponent<engine::Image>());
        }
    }
    // Either template may fail to load; UdateScrollSnap builds pages only when both are there.
    scrollPagePf = WindowTemplates::Load("Windows/AcademyUpgradeSrollPage", AttachPage);
    scrollPageMaxPf = WindowTemplates::Load("Windows/AcademyUpgradeSrollPageMax", AttachPage);
    WindowLayout::AddCloser(*this);
}

void AcademyUpgradeWindow::Init(std::shared_ptr<UserAcademyDataNode> node)
{
    userNode = std::move(node);
    if (userNode == nullptr) {
        return;
    }
    const int level = userNode->CurrentUpgradeLevel;
    const int maxLevel = userNode->StaticData != nullptr ? userNode->StaticData->MaxUpgradeLevel : 0;
    WindowLayout::SetText(header, userNode->Name());
    WindowLayout::SetText(
        academyUpgradeTitle, Utils::Localize(level == maxLevel ? "academy_upgrade_title_max" : "academy_upgrade_title"));
    // On opening, the bar is set straight to the node's level, so the returned promise is already
    // resolved.
    UpdateProgressBar(false).Done();
    if (userNode->IsMax()) {
        Show(upgradePage.Get(), false);
        if (AcademyUpgradeSrollPage* page = maxLevelPage.Get()) {
            page->GetGameObject().SetActive(true);
            // Passing false is enough here, as the page's own Init asks the node whether it is at
            // its maximum.
            page->Init(userNode, level, false);
        }
    } else {
        if (maxLevelPage) {
            maxLevelPage->GetGameObject().SetActive(false);
        }
        Show(upgradePage.Get(), true);
        if (engine::PageScroller* list = pages.Get()) {
            // The bottom panel and the arrows both depend on the current page, so a page change
            // redraws the two together.
            _subscriptions.Add(list->OnPageChanged().Subscribe([this](const int&) {
                UpdateBottomPanelVisibility();
                HandleSrtollButtonsVisibility();
            }));
        }
        UdateScrollSnap();
        // The step to research next sits on the page numbered like the current level: at level 2
        // of 5, page 2 shows the step from 2 to 3.
        if (engine::PageScroller* list = pages.Get(); list != nullptr && level < maxLevel) {
            list->GoToPage(level, true);
        }
    }
    // Called directly as well, since a finished node has no page subscription and an unfinished
    // one may open on a page without any change being reported.
    UpdateBottomPanelVisibility();
    HandleSrtollButtonsVisibility();
}

engine::Promise<void> AcademyUpgradeWindow::UpdateProgressBar(bool withAnimation)
{
    const int level = userNode != nullptr ? userNode->CurrentUpgradeLevel : 0;
    const int maxLevel = userNode != nullptr && userNode->StaticData != nullptr ? userNode->StaticData->MaxUpgradeLevel : 0;
    WindowLayout::SetText(progressBarText, Fraction(level, maxLevel));
    engine::RectTransform* bar = progressBar.Get();
    if (bar == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // At level 0 the bar is hidden rather than drawn empty. The test also keeps a maximum of 0 out
    // of the division below.
    if (level < 1 || maxLevel < 1) {
        bar->GetGameObject().SetActive(false);
        return engine::Promise<void>::Resolved();
    }
    bar->GetGameObject().SetActive(true);
    const float fill = std::clamp(static_cast<float>(level) / static_cast<float>(maxLevel), 0.0f, 1.0f);
    // The size runs linearly up to the layout's own. With progBarOriginSizeX -10 and
    // progBarMinSizeX 290, half the levels give 145 - 290 - 10 = -155, and all of them give 290 -
    // 290 - 10 = -10.
    const engine::Vector2 target{fill * progBarMinSizeX - progBarMinSizeX + progBarOriginSizeX, bar->SizeDelta().y};
    if (!withAnimation) {
        bar->SetSizeDelta(target);
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    engine::Handle<engine::RectTransform> rect(bar);
    // An earlier run is stopped first, so two tweens never write the same bar.
    _progressTween.Kill();
    _progressTween = engine::Tween::To([rect] { return rect ? rect->SizeDelta() : engine::Vector2{}; },
        [rect](engine::Vector2 value) {
            if (rect) {
                rect->SetSizeDelta(value);
            }
        },
        target, upgradeAnimTime);
    _progressTween.SetLink(GetGameObject().LifeToken());
    // Only the animated path returns a pending promise; ResearchBtnClick waits on it before
    // turning the page.
    _progressTween.OnComplete([done]() mutable { done.Resolve(); });
    return done;
}

void AcademyUpgradeWindow::UdateScrollSnap()
{
    engine::PageScroller* list = pages.Get();
    // Both templates are checked before any page is removed, so a failed load leaves the list as
    // it was.
    if (list == nullptr || userNode == nullptr || !scrollPagePf || !scrollPageMaxPf) {
        return;
    }
    while (list->PageCount() > 0) {
        list->RemoveLastPage();
    }
    const int maxLevel = userNode->StaticData != nullptr ? userNode->StaticData->MaxUpgradeLevel : 0;
    // A maximum of 3 gives pages 0, 1 and 2 for the three steps, and the page added after the loop
    // is page 3 for the finished level, which makes maxLevel + 1 pages.
    for (int i = 0; i < maxLevel; ++i) {
        if (auto* page = list->AddPage(*scrollPagePf).GetComponent<AcademyUpgradeSrollPage>()) {
            page->Init(userNode, i, false);
        }
    }
    if (auto* page = list->AddPage(*scrollPageMaxPf).GetComponent<AcademyUpgradeSrollPage>()) {
        page->Init(userNode, maxLevel, true);
    }
}

// Without a list this answers 0, the same as for the first page.
int AcademyUpgradeWindow::CurrentPage() const { return pages ? pages->CurrentPage() : 0; }

int AcademyUpgradeWindow::PageCount() const { return pages ? pages->PageCount() : 0; }

engine::RectTransform* AcademyUpgradeWindow::RightScrollElement() const
{
    engine::GameObject* page = pages ? pages->Page(pages->CurrentPage()) : nullptr;
    return page != nullptr ? &engine::RectTransform::Ensure(*page) : nullptr;
}

void AcademyUpgradeWindow::UpdateBottomPanelVisibility()
{
    if (userNode == nullptr || userNode->IsMax()) {
        Show(costPanel.Get(), false);
        Show(needLevelText ? &needLevelText->GetGameObject() : nullptr, false);
        Show(researchBtn, false);
        return;
    }
    const int page = CurrentPage();
    const int level = userNode->CurrentUpgradeLevel;
    // At level 2, page 1 is already researched and shows neither price nor note, page 2 shows the
    // price and the button, and page 3 shows the note that a level is still needed.
    Show(costPanel.Get(), page == level);
    Show(needLevelText ? &needLevelText->GetGameObject() : nullptr, page > level);
    Show(researchBtn, page == level);
    if (page == level) {
        if (ButtonText* research = researchBtn.Get()) {
            // The button stays visible but disabled when the node cannot be upgraded, so the price
            // next to it can still be read.
            research->SetButtonEnabled(userNode->CanUpgrade());
        }
        UpdateBottomPanelValues();
    }
}

const AcademyTreeDataLevel* AcademyUpgradeWindow::StepLevel() const
{
    // A step is priced by the level it leads to, hence the + 1: page 0 takes its price from level
    // 1.
    return userNode != nullptr && userNode->StaticData != nullptr ? userNode->StaticData->GetAcademyTreeDataLevel(CurrentPage() + 1)
                                                                  : nullptr;
}

int AcademyUpgradeWindow::MissingTokens(const AcademyTreeDataLevel& level) const
{
    // Entry 0 of the price is the coins and entry 1 the tokens; with fewer than two entries no
    // tokens are asked for.
    if (!level.NeedItems || level.NeedItems->size() < 2) {
        return 0;
    }
    const ItemCount& token = (*level.NeedItems)[1];
    // Needing 5 and holding 2 gives 3; holding 8 gives -3, which is clamped to 0. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    return std::clamp(token.Count - token.UserCount(), 0, std::max(token.Count, 0));
}

void AcademyUpgradeWindow::UpdateBottomPanelValues()
{
    const AcademyTreeDataLevel* level = StepLevel();
    // Every step is priced in coins and tokens; a step priced otherwise shows no values.
    if (level == nullptr || !level->NeedItems || level->NeedItems->size() < 2) {
        return;
    }
    const ItemCount coin = (*level->NeedItems)[0];
    const ItemCount token = (*level->NeedItems)[1].Clone();
    if (ItemCountView* view = moneyCount.Get()) {
        view->SetItem(coin.GetItem()).Done();
    }
    if (ItemCountView* view = tokenCount.Get()) {
        view->SetItem(token.GetItem()).Done();
    }
    WindowLayout::SetText(moneyText, Fraction(coin.UserCount(), coin.Count));
    WindowLayout::SetText(tokenText, Fraction(token.UserCount(), token.Count));
    const int missing = MissingTokens(*level);
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // The diamond price covers just the missing tokens. It is 0 when none are missing or there are
    // no user items to ask, and then the buy button below stays hidden.
    const int diamonds = items != nullptr && missing > 0 ? items->GetMoney2Price(ItemCount(token.ItemId, missing)).Count : 0;
    if (ButtonText* buy = buyTokenBtn.Get()) {
        buy->SetText(std::to_string(diamonds));
    }
    // Holding exactly the price is enough. For coins and for tokens alike, either the button to
    // get more or the mark is shown, never both.
    const bool coinsShort = coin.UserCount() < coin.Count;
    Show(bankBtn, coinsShort);
    Show(enothMoney.Get(), !coinsShort);
    Show(buyTokenBtn, diamonds > 0);
    Show(enothtoken.Get(), diamonds <= 0);
}

void AcademyUpgradeWindow::BuyTokens()
{
    if (const AcademyTreeDataLevel* level = StepLevel(); level != nullptr && level->NeedItems && level->NeedItems->size() >= 2) {
        const ItemCount& token = (*level->NeedItems)[1];
        const std::shared_ptr<Item> item = token.GetItem();
        // Worked out again at the click instead of taken from the drawn panel, so it follows what
        // the user holds now.
        const int missing = MissingTokens(*level);
        UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
        if (item != nullptr && items != nullptr) {
            SetAdditionalLogParams(ServerLogsParams::OfFor(item->ModelId));
            // When BuyItems returns false, the bank is given a reference that names the token the
            // diamonds were meant for.
            if (!items->BuyItems(std::vector<ItemCount>{ItemCount(item, missing)}, 0, -1, nullptr, nullptr)
                && Game::User->Bank != nullptr) {
                Game::User->Bank->SetRef("diamonds_buy_" + item->ModelId);
            }
        }
    }
    // Runs whether or not the purchase went through, since the token count, the diamond price and
    // the state of the research button all depend on what is held now.
    UpdateBottomPanelVisibility();
}

void AcademyUpgradeWindow::HandleSrtollButtonsVisibility()
{
    const int page = CurrentPage();
    const int count = PageCount();
    // Of four pages, page 0 hides the left arrow, pages 1 and 2 show both, and page 3 hides the
    // right one. The first and last pages switch just their own arrow and leave the other as it
    // was.
    if (page < 1) {
        Show(leftBtn, false);
    } else if (page < count - 1) {
        Show(leftBtn, true);
        Show(rightBtn, true);
    } else {
        Show(rightBtn, false);
    }
}

void AcademyUpgradeWindow::ScrollRight() { TurnPage(1); }

void AcademyUpgradeWindow::ScrollLeft() { TurnPage(-1); }

// The arrows rest while the page settles: slowly at first, then quickly.
void AcademyUpgradeWindow::TurnPage(int step)
{
    engine::PageScroller* list = pages.Get();
    if (list == nullptr) {
        return;
    }
    _arrowsLocked = true;
    // A turn may start while the last one's routine still runs, as from ResearchBtnClick; stopping
    // it keeps it from lifting the new lock too early.
    _speedRoutine.Kill();
    // Speed divides the time, so a higher speed snaps faster: 2 gives 0.2 / 2 = 0.1 seconds per
    // page. Neither speed may be 0.
    list->SetSnapDuration(SNAP_SECONDS_AT_SPEED_1 / snapStartSpeed);
    // Counted from the target page, not the current one, so a turn asked for while the list is
    // still moving goes on from where that move will end.
    list->GoToPage(list->TargetPage() + step);
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
    engine::Handle<engine::PageScroller> listHandle(list);
    _speedRoutine = engine::Sequence::Create();
    // The snap speed changes after one endSpeedDelay and the arrows are freed after two; the lock
    // goes by time and does not ask whether the page has arrived.
    _speedRoutine.AppendInterval(endSpeedDelay)
        .AppendCallback([listHandle] {
            if (listHandle) {
                listHandle->SetSnapDuration(SNAP_SECONDS_AT_SPEED_1 / snapEndSpeed);
            }
        })
        .AppendInterval(endSpeedDelay)
        .AppendCallback([this] { _arrowsLocked = false; });
    // The last callback uses this directly, so the link to the life token and the Kill in
    // OnDestroy are what keep it from running on a destroyed window.
    _speedRoutine.SetLink(GetGameObject().LifeToken());
}

engine::Promise<void> AcademyUpgradeWindow::ResearchBtnClick()
{
    UserAcademy* academy = Game::User != nullptr ? Game::User->Academy.get() : nullptr;
    // When there is nothing to research the click just closes the window, and the caller gets a
    // promise that is already resolved.
    if (userNode == nullptr || academy == nullptr || !userNode->CanUpgrade()) {
        Close();
        return engine::Promise<void>::Resolved();
    }
    // The final callback needs the node when the window may be gone already, so it keeps its own
    // shared pointer.
    const std::shared_ptr<UserAcademyDataNode> node = userNode;
    // Comes before the animation because UpdateProgressBar and the check against GetNodeReqLevel
    // read CurrentUpgradeLevel and are meant to see the new level.
    academy->Upgrade(node->Id).Done();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundAcademyItemLevelUp();
    }
    // Disabled before the bar starts to move, so a quick second click neither researches again nor
    // goes back.
    for (BasicButton* button : {static_cast<BasicButton*>(researchBtn.Get()), backBtn.Get()}) {
        if (button != nullptr) {
            button->SetButtonEnabled(false);
        }
    }
    engine::Promise<void> result;
    engine::Handle<AcademyUpgradeWindow> self(this);
    UpdateProgressBar(true)
        .Then([self] {
            if (AcademyUpgradeWindow* window = self.Get()) {
                window->ScrollRight();
            }
            // Gives the page turn as much time as the bar had before the window closes.
            return Utils::Wait(upgradeAnimTime);
        })
        .Done([self, node, result]() mutable {
            // The tree is redrawn, with animation, half a second after the window is told to
            // close. The lambda captures nothing, so it does not depend on the window.
            Utils::Wait(0.5f).Done([] { AcademyWindow::UpdateElements(true); });
            AcademyWindow::UpdateTokensView();
            // The connecting lines fill only on reaching exactly the level the first next item
            // asks for: with a requirement of 3 they play at 3 and not again at 4.
            if (node->CurrentUpgradeLevel == GetNodeReqLevel(*node)) {
                AcademyTreeConnectionsDrawer::PlayFillAnimation(node).Done();
            }
            // Resolved outside the window check, so a waiting caller is answered even if the
            // window has gone in the meantime.
            result.Resolve();
            if (AcademyUpgradeWindow* window = self.Get()) {
                window->Close();
            }
        });
    return result;
}

void AcademyUpgradeWindow::BackBtnClick()
{
    // Tokens may have been bought in this window, so the academy screen is refreshed on leaving as
    // well, without animation because no level was gained on this path.
    AcademyWindow::UpdateTokensView();
    AcademyWindow::UpdateElements(false);
    Close();
}

void AcademyUpgradeWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void AcademyUpgradeWindow::OnDestroy()
{
    // The window's own routines and subscriptions, whose callbacks use this, are ended before the
    // base class takes the rest down.
    _speedRoutine.Kill();
    _progressTween.Kill();
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
