/*
 * Shows the party's battle pass as a list of free and premium rewards, with the star count, a
 * timer, purchase, take-all and two tutorials. OnAwake binds the scene nodes; Init then reads the
 * party, builds one data object per row and wires the buttons, so it needs the binding done. Takes
 * and purchases go to the pass, and the window refreshes its own controls afterwards. Delayed work
 * that touches the window goes through a handle, because the window may be gone by then. The
 * tutorials share the screen lock, CanClose and scrolling, and restore them when they end.
 */
#include "UI/Screens/Party/PartyPremiumPassWindow.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartyStatic.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Static/Items/Item.h"
#include "Tutors/Party/HawaiiTutorStep.h"
#include "Tutors/Party/PartyTutor.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/OffersController.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/Party/Pass/PartyPassElementGroupData.h"
#include "UI/Screens/Party/Pass/PartyPremiumPassElement.h"
#include "UI/Screens/Party/Pass/PartyPremiumPassElementGroup.h"
#include "UI/Screens/Party/Pass/PartyPremiumPassIdol.h"
#include "UI/Screens/Party/PartyBuyPremiumPassWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/Party/RewardItem.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr float PASS_LINE_WIDTH = 900;
constexpr float PASS_LINE_HEIGHT = 170;
constexpr const char* PASS_HOST_HEAD = "head_party_host";

// Resolved once, by whichever comes first.
void ResolveOnce(engine::Promise<void> promise)
{
    // Copies of a promise share one state, so resolving this one settles the caller's too. A
    // button click and the end of a tutorial line can both get here; the test turns the second
    // arrival into a no-op.
    if (promise.IsPending()) {
        promise.Resolve();
    }
}

} // namespace

PartyPremiumPassWindow* PartyPremiumPassWindow::Of(bool scrollToNear)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartyPremiumPassWindow>(
        false, [scrollToNear](PartyPremiumPassWindow& window) { window.Init(scrollToNear); }, true);
}

PartyPremiumPassWindow* PartyPremiumPassWindow::Of(GuestTask::TaskType taskType)
{
    PartyPremiumPassWindow* window = Of(false);
    // Opened with false, so that Init queues no scroll of its own to compete with this one. When
    // no premium reward holds the task's item, the lookup gives null and ScrollToElement falls
    // back to the row count as its position.
    if (window != nullptr) {
        window->ScrollToElement(window->FindRewardByType(taskType));
    }
    return window;
}

void PartyPremiumPassWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    scrollViewAdvanced = ScrollViewAdvanced::AddVertical(WindowLayout::Node(root, "scrollViewAdvanced"),
        ScrollViewAdvanced::FixedRow("PartyPassLineRow", PASS_LINE_WIDTH, PASS_LINE_HEIGHT),
        WindowTemplates::Load("Windows/Party/PartyPremiumPassElementGroup", &PartyPremiumPassElementGroup::Attach));
    coast = WindowLayout::Node(root, "coast");
    buyPremiumBtn = WindowLayout::ButtonAt(root, "buyPremiumBtn");
    helpBtn = WindowLayout::BasicButtonAt(root, "helpBtn");
    takeAllBtn = WindowLayout::ButtonAt(root, "takeAllBtn");
    title = WindowLayout::TextAt(root, "title");
    premiumTitleText = WindowLayout::TextAt(root, "premiumTitleText");
    timerText = WindowLayout::TextAt(root, "timerText");
    starsCountText = WindowLayout::TextAt(root, "starsCountText");
    premiumFrame = WindowLayout::Node(root, "premiumFrame");
    commonFrame = WindowLayout::Node(root, "commonFrame");
    premiumTitle = WindowLayout::Node(root, "premiumTitle");
    commonTitle = WindowLayout::Node(root, "commonTitle");
    BindIdol(root);
    TrainLayout::WireClose(*this, _subscriptions);
}

void PartyPremiumPassWindow::BindIdol(engine::GameObject& root)
{
    engine::GameObject* node = WindowLayout::Node(root, "idol");
    // The idol is optional: without its node the handle stays unset, and Init and
    // UpdateWindowVisual skip it.
    if (node == nullptr) {
        return;
    }
    auto& view = node->AddComponent<PartyPremiumPassIdol>();
    if (engine::GameObject* bar = WindowLayout::Node(*node, "progressBar")) {
        // A slider already on the node is reused, and one is added only when there is none, so the
        // view has a slider whenever the bar node exists.
        view.progressBar = bar->GetComponent<engine::Slider>() != nullptr ? bar->GetComponent<engine::Slider>()
                                                                           : &bar->AddComponent<engine::Slider>();
    }
    view.progressBarText = WindowLayout::TextAt(*node, "progressBarText");
    view.btn = WindowLayout::ButtonAt(*node, "btn");
    view.helpBtn = WindowLayout::BasicButtonAt(*node, "helpBtn");
    view.standartView = WindowLayout::Node(*node, "standartView");
    view.premiumView = WindowLayout::Node(*node, "premiumView");
    idol = &view;
}

void PartyPremiumPassWindow::OnDestroy()
{
    // Clicks and the one-second tick are cut off before the base class tears the window down.
    _subscriptions.Clear();
    _timer.Dispose();
    AbstractWindow::OnDestroy();
}

::BattlePass* PartyPremiumPassWindow::BattlePass() const { return Party != nullptr ? Party->BattlePass.get() : nullptr; }

bool PartyPremiumPassWindow::IsPremiumBuyed() const { return Party != nullptr && Party->IsPremiumBuyed; }

// Without a pass this reads 0, so the threshold comparisons need no null test of their own.
int PartyPremiumPassWindow::StarsCount() const { return BattlePass() != nullptr ? BattlePass()->Stars.Value() : 0; }

void PartyPremiumPassWindow::Init(bool scrollToNear)
{
    // Must come first: the pass, the star count and the premium state are all read through Party,
    // and the rows built below copy from them.
    Party = OffersController::GetStoryOfferParty();
    if (idol.Get() != nullptr) {
        idol->Init(Party);
    }
    InitContent();
    engine::Handle<PartyPremiumPassWindow> self(this);
    // Takes handles of different button types and skips those the layout lacks. The click handler
    // keeps only the handle and the method pointer, not the raw window pointer.
    const auto bind = [this, self](const auto& button, void (PartyPremiumPassWindow::*action)()) {
        if (button.Get() != nullptr) {
            _subscriptions.Add(button->onClick().Subscribe([self, action](const engine::Unit&) {
                if (self) {
                    (self.Get()->*action)();
                }
            }));
        }
    };
    bind(buyPremiumBtn, &PartyPremiumPassWindow::OnBuyPremiumClick);
    bind(helpBtn, &PartyPremiumPassWindow::OpenHelp);
    bind(takeAllBtn, &PartyPremiumPassWindow::OnTakeAllClick);
    UpdateWindowVisual();
    WindowLayout::SetText(title, Utils::Localize("premium_pass"));
    WindowLayout::SetText(premiumTitleText, Utils::Localize("party_pass_title"));
    if (buyPremiumBtn.Get() != nullptr) {
        buyPremiumBtn->SetText(Utils::Localize("activate"));
    }
    if (takeAllBtn.Get() != nullptr) {
        takeAllBtn->SetText(Utils::Localize("take_all"));
    }
    WindowLayout::SetText(starsCountText, std::to_string(StarsCount()));
    // Called once by hand, so that the text does not wait for the first tick of the interval.
    UpdateTimer();
    _timer = engine::FrameStreams::Interval(1.0f, [self] {
        if (self) {
            self->UpdateTimer();
        }
    });
    UpdateTakeAllBtn();
    if (!scrollToNear || BattlePass() == nullptr) {
        return;
    }
    std::shared_ptr<RewardItem> nearest;
    // Takes the first row whose threshold is not yet passed, which is the nearest one only while
    // the rows ascend by stars. With 25 stars and thresholds 10, 20 and 30 it picks 30. If all are
    // below the count, nearest stays null.
    for (const auto& row : BattlePass()->PremRewards) {
        if (row != nullptr && row->Stars >= StarsCount()) {
            nearest = row;
            break;
        }
    }
    ScrollToElement(nearest);
}

void PartyPremiumPassWindow::InitContent()
{
    contentData.clear();
    const ::BattlePass* pass = BattlePass();
    // Each line pairs a free reward with the premium one at the same index, so the shorter list
    // sets the length: 12 free and 10 premium rewards give 10 lines. Without a pass there are
    // none.
    const int n = pass != nullptr ? static_cast<int>(std::min(pass->Rewards.size(), pass->PremRewards.size())) : 0;
    for (int i = 0; i < n; ++i) {
        auto line = std::make_shared<PartyPassElementGroupData>();
        line->Id = i;
        line->Reward = pass->Rewards[i];
        line->PremiumReward = pass->PremRewards[i];
        line->BuoyValue = pass->Rewards[i] != nullptr ? pass->Rewards[i]->Stars : 0;
        // A line spans from its own threshold to the next one, and the last line repeats its own.
        // Thresholds 10, 20 and 30 give the pairs 10-20, 20-30 and 30-30, with a rope on the first
        // two only.
        const auto& next = i + 1 < n ? pass->Rewards[i + 1] : pass->Rewards[i];
        line->NextBuoyValue = next != nullptr ? next->Stars : 0;
        line->IsRopeNeed = i < n - 1;
        // This value is observable, so a later purchase can be pushed into the existing line. The
        // star count below is a plain copy taken now.
        line->IsPremiumBuyed.SetValue(IsPremiumBuyed());
        line->StarsCount = StarsCount();
        engine::Handle<PartyPremiumPassWindow> self(this);
        // The line's index doubles as the reward's index in the pass, so lines must keep the order
        // of the pass lists.
        line->ButtonClick = [self, i] {
            if (self) {
                self->TakeReward(i);
            }
        };
        line->PremiumButtonClick = [self, i] {
            if (self) {
                self->TakePremiumReward(i);
            }
        };
        contentData.push_back(std::move(line));
    }
    // The scroll view takes untyped pointers. These share ownership with contentData, which keeps
    // the typed ones so that OnPremiumBought can reach the same objects.
    std::vector<std::shared_ptr<void>> data(contentData.begin(), contentData.end());
    if (scrollViewAdvanced.Get() != nullptr) {
        scrollViewAdvanced->Init(&data);
    }
    if (coast != nullptr) {
        // Done after the list is filled, since rows added later under the same parent would
        // otherwise come after it.
        coast->SetAsLastSibling();
    }
}

std::vector<PartyPremiumPassElementGroup*> PartyPremiumPassWindow::LineViews() const
{
    if (scrollViewAdvanced.Get() == nullptr || scrollViewAdvanced->scrollContent.Get() == nullptr) {
        return {};
    }
    // Gathers the row views that exist under the scroll content at this moment, so callers must
    // cope with an empty result.
    return scrollViewAdvanced->scrollContent->GetGameObject().GetComponentsInChildren<PartyPremiumPassElementGroup>();
}

void PartyPremiumPassWindow::OnBuyPremiumClick()
{
    if (IsPremiumBuyed()) {
        return;
    }
    engine::Handle<PartyPremiumPassWindow> self(this);
    PartyBuyPremiumPassWindow::Of([self] {
        // The purchase state is read again here, so a callback that comes without a purchase
        // changes nothing.
        if (self && self->IsPremiumBuyed()) {
            self->OnPremiumBought();
        }
    });
}

void PartyPremiumPassWindow::OnPremiumBought()
{
    UpdateWindowVisual();
    for (const auto& line : contentData) {
        // The lines learn of the purchase through their observable value, so the list is not
        // rebuilt.
        line->IsPremiumBuyed.SetValue(IsPremiumBuyed());
    }
    UpdateTakeAllBtn();
}

void PartyPremiumPassWindow::UpdateWindowVisual()
{
    const bool premium = IsPremiumBuyed();
    WindowLayout::SetActive(premiumFrame, premium);
    WindowLayout::SetActive(commonTitle, premium);
    WindowLayout::SetActive(commonFrame, !premium);
    WindowLayout::SetActive(premiumTitle, !premium);
    // A bought pass has nothing left to activate: the button would do nothing.
    if (buyPremiumBtn.Get() != nullptr) {
        buyPremiumBtn->GetGameObject().SetActive(!premium);
    }
    if (idol.Get() != nullptr) {
        idol->UpdateVisual();
    }
}

void PartyPremiumPassWindow::UpdateTimer()
{
    if (Party != nullptr) {
        // Time left below zero is shown as zero, so an ended party does not display a negative
        // time.
        WindowLayout::SetText(timerText, TextFormatting::GetCharNumericTime(std::max<std::int64_t>(Party->TimeLeft(), 0), false));
    }
}

void PartyPremiumPassWindow::OpenHelp()
{
    if (Party == nullptr) {
        return;
    }
    const PartyTutor* tutor = Party->Tutor.get();
    CarouselHelpWindow::Of(tutor != nullptr ? tutor->TutorPersIcon() : std::string(),
        {{Party->GetFilePath("tutors/pass/Tutorial_1"), "party_pass_info_1"},
            {Party->GetFilePath("tutors/pass/Tutorial_2"), "party_pass_info_2"}},
        tutor != nullptr ? Utils::Localize(tutor->PERS_NAME()) : std::string());
}

std::shared_ptr<RewardItem> PartyPremiumPassWindow::FindRewardByType(GuestTask::TaskType taskType) const
{
    // The item is looked up through party, static data and party statics; a gap anywhere in that
    // chain ends as a null item and so as no reward.
    const auto& statics = Party != nullptr && Party->Static != nullptr ? Party->Static->PartyStatic : nullptr;
    const std::shared_ptr<Item> item = statics != nullptr ? statics->GetItemByTaskType(taskType) : nullptr;
    if (item == nullptr || BattlePass() == nullptr) {
        return nullptr;
    }
    // Only the premium list is searched, and the first row that contains the item wins. Rows
    // without an item list are passed over.
    for (const auto& row : BattlePass()->PremRewards) {
        if (row == nullptr || !row->Items) {
            continue;
        }
        for (const ItemCount& count : *row->Items) {
            if (count.ItemId == item->Id) {
                return row;
            }
        }
    }
    return nullptr;
}

void PartyPremiumPassWindow::ScrollToElement(const std::shared_ptr<RewardItem>& reward)
{
    // The position used for a null reward: the number of lines, one past the last line's index.
    int index = static_cast<int>(contentData.size());
    if (reward != nullptr && BattlePass() != nullptr) {
        const auto& rows = BattlePass()->PremRewards;
        // Aims one row above the reward, so that the row before it is in view too: a reward at
        // index 5 gives 4. Rows are matched by pointer, so the reward must come from PremRewards;
        // one that is not found gives the last index.
        index = static_cast<int>(std::find(rows.begin(), rows.end(), reward) - rows.begin()) - 1;
    }
    ScrollToElement(index);
}

void PartyPremiumPassWindow::ScrollToElement(int position)
{
    engine::Handle<PartyPremiumPassWindow> self(this);
    // The scroll waits a frame, so that a list filled just before this call has had time to
    // settle. Positions of 0 or less do nothing, which means the rewards at indexes 0 and 1 leave
    // the list where it is.
    Utils::NextFrame().Done([self, position] {
        if (self && position > 0 && self->scrollViewAdvanced.Get() != nullptr) {
            self->scrollViewAdvanced->ScrollToItem(position);
        }
    });
}

void PartyPremiumPassWindow::TakeReward(int index)
{
    if (BattlePass() != nullptr) {
        BattlePass()->TakeBattlePassReward(index);
    }
    UpdateTakeAllBtn();
    // The row index decides whether the premium tutorial may run: PremiumTutor turns down index 0,
    // so taking the very first reward does not start it.
    CheckTutors(index);
}

void PartyPremiumPassWindow::TakePremiumReward(int index)
{
    if (BattlePass() != nullptr) {
        BattlePass()->TakeBattlePassPremiumReward(index);
    }
    UpdateTakeAllBtn();
}

void PartyPremiumPassWindow::UpdateTakeAllBtn()
{
    if (takeAllBtn.Get() != nullptr) {
        // Shown from two rewards up; a single one is left to the button of its own row.
        takeAllBtn->GetGameObject().SetActive(BattlePass() != nullptr && BattlePass()->HasRewardCount() > 1);
    }
}

void PartyPremiumPassWindow::OnTakeAllClick()
{
    std::vector<ItemCount> received;
    // When nothing is taken, the button and the rows stay as they are and no reward window opens.
    if (BattlePass() == nullptr || !BattlePass()->TakeAllRewards(received)) {
        return;
    }
    if (takeAllBtn.Get() != nullptr) {
        takeAllBtn->GetGameObject().SetActive(false);
    }
    // The rows do not hear of a bulk take by themselves, so each existing view is redrawn here.
    for (PartyPremiumPassElementGroup* line : LineViews()) {
        line->UpdateVisual();
    }
    // Read before the list is moved into the reward window below. The count then stands in for the
    // row index in CheckTutors, where one received entry is enough to pass.
    const int count = static_cast<int>(received.size());
    engine::Handle<PartyPremiumPassWindow> self(this);
    YouGotItemsWindow::Of(std::move(received), YouGotItemsWindow::TYPE_GOT, nullptr, nullptr, nullptr, std::nullopt, true, true)
        .Done([self, count] {
            if (self) {
                self->CheckTutors(count);
            }
        });
}

void PartyPremiumPassWindow::CheckTutors(int rewardIndex)
{
    if (Party == nullptr || Party->Tutor == nullptr) {
        return;
    }
    engine::Handle<PartyPremiumPassWindow> self(this);
    // The tutor gets a function rather than a promise, so the locking and waiting in PremiumTutor
    // start only if the tutor calls it.
    Party->Tutor
        ->CheckAndShow(static_cast<int>(HawaiiTutorStep::PremiumBuy),
            [self, rewardIndex] { return self ? self->PremiumTutor(rewardIndex) : engine::Promise<void>::Rejected(); })
        .Done();
}

void PartyPremiumPassWindow::Lock()
{
    // Needs no window instance, so a tutorial step can lock or unlock even after the window has
    // gone.
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LockKey);
    }
}

void PartyPremiumPassWindow::Unlock()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(LockKey);
    }
}

void PartyPremiumPassWindow::SetScrolling(bool scrolling)
{
    engine::ScrollRect* rect = scrollViewAdvanced.Get() != nullptr ? scrollViewAdvanced->ScrollRect() : nullptr;
    if (rect != nullptr) {
        // Stopped before the list is disabled, so that leftover speed does not carry it on during
        // the tutorial or once it is enabled again.
        if (!scrolling) {
            rect->StopMovement();
        }
        rect->SetEnabled(scrolling);
    }
}

engine::Promise<void> PartyPremiumPassWindow::PremiumTutor(int rewardIndex)
{
    if (IsPremiumBuyed() || rewardIndex < 1) {
        return engine::Promise<void>::Rejected();
    }
    engine::Handle<PartyPremiumPassWindow> self(this);
    // Blocks input during the wait before the first line. Each later step unlocks when it has
    // something to show and locks again for the pause after it.
    Lock();
    const auto firstLine = [self]() -> engine::Promise<void> {
        if (!self) {
            return engine::Promise<void>::Rejected();
        }
        PartyPremiumPassWindow& window = *self.Get();
        // Closing and scrolling are blocked before the lock is released, so the player cannot move
        // the button away from the hand pointing at it.
        window.CanClose.SetValue(false);
        window.SetScrolling(false);
        Unlock();
        engine::Promise<void> ended;
        ButtonText* buy = window.buyPremiumBtn.Get();
        if (buy != nullptr) {
            PartyTutor::CreateTurorHand(&buy->GetGameObject().GetTransform(), PartyTutor::HandDirection::Up, {});
        }
        LineTutorWindow* line = LineTutorWindow::Of(PASS_HOST_HEAD, Utils::Localize("party_tutor_premium_1"), false, false,
            [ended] { ResolveOnce(ended); }, LineTutorWindow::TutorAlign::BottomLeft);
        // The click ends this step and closes the line, while the subscription made in Init still
        // opens the purchase window on the same click. The subscription sits in a shared pointer
        // so that the handler can dispose of it on the first click.
        if (buy != nullptr) {
            engine::Handle<LineTutorWindow> shown(line);
            auto click = std::make_shared<engine::Disposable>();
            *click = buy->onClick().Subscribe([ended, shown, click](const engine::Unit&) {
                click->Dispose();
                if (shown) {
                    shown->Close();
                }
                ResolveOnce(ended);
            });
        } else if (line == nullptr) {
            ResolveOnce(ended);
        }
        return ended.Then([] {
            PartyTutor::RemoveTutorHand();
            Lock();
            return Utils::Wait(1);
        });
    };
    // Uses nothing of the window and begins by unlocking. It therefore releases the lock whether
    // the first line ended normally or was rejected because the window had gone.
    const auto secondLine = [] {
        Unlock();
        engine::Promise<void> ended;
        if (LineTutorWindow::Of(PASS_HOST_HEAD, Utils::Localize("party_tutor_premium_2"), true, true, [ended] { ResolveOnce(ended); },
                LineTutorWindow::TutorAlign::TopRight)
            == nullptr) {
            ResolveOnce(ended);
        }
        return ended;
    };
    // The empty Catch sits between the two lines on purpose of order: a rejected first line must
    // still lead to the second, which releases the lock. The final step gives back closing and
    // scrolling however the chain ended.
    return Utils::Wait(2)
        .Then(firstLine)
        .Catch([](const std::exception_ptr&) {})
        .Then(secondLine)
        .Finally([self] {
            if (self) {
                self->CanClose.SetValue(true);
                self->SetScrolling(true);
            }
        });
}

engine::Promise<void> PartyPremiumPassWindow::ShowTutor()
{
    std::shared_ptr<RewardItem> target;
    int k = 0;
    if (BattlePass() != nullptr) {
        const auto& rows = BattlePass()->Rewards;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            // Finds the first free reward that is reached but not taken. With 25 stars and rows at
            // 10 (taken), 20 and 30, the target is the row at 20 and k is 1.
            if (rows[i] != nullptr && !rows[i]->IsTaken && rows[i]->Stars <= StarsCount()) {
                target = rows[i];
                k = i;
                break;
            }
        }
    }
    // Without a free reward to take the first line's button may be hidden: waiting for its click would hang.
    if (target == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // This overload takes the position as it is, so the one-row offset is made here: k of 2
    // scrolls to 1. For 0 and 1 the list is left at its place.
    if (k >= 2) {
        ScrollToElement(k - 1);
    }
    engine::Handle<PartyPremiumPassWindow> self(this);
    // ScrollToElement waits one frame itself, so two frames let the scroll happen before the row
    // views are searched.
    return Utils::NextFrame(2)
        .Then([self, target]() -> engine::Promise<void> {
            if (!self) {
                return engine::Promise<void>::Rejected();
            }
            const std::vector<PartyPremiumPassElementGroup*> lines = self->LineViews();
            // The first view is the fallback when no view holds the target reward.
            PartyPremiumPassElementGroup* line = lines.empty() ? nullptr : lines.front();
            for (PartyPremiumPassElementGroup* candidate : lines) {
                if (candidate->normalElement.Get() != nullptr && candidate->normalElement->Reward() == target) {
                    line = candidate;
                    break;
                }
            }
            ButtonText* take = line != nullptr ? line->TutorBtnTarget() : nullptr;
            // Without a button there is nothing to click, so the step is rejected; the final
            // handler below still runs and closes the window.
            if (take == nullptr) {
                return engine::Promise<void>::Rejected();
            }
            PartyTutor::CreateUIHand(&take->GetGameObject().GetTransform(), {});
            LineTutorWindow* shown = LineTutorWindow::Of(
                PASS_HOST_HEAD, Utils::Localize("party_main_tutor_bp_2"), false, false, nullptr, LineTutorWindow::TutorAlign::TopRight);
            self->SetScrolling(false);
            self->CanClose.SetValue(false);
            // Only the click resolves this promise, since the line window was given no end
            // callback. A refused line window therefore does not stop the step.
            engine::Promise<void> clicked;
            engine::Handle<LineTutorWindow> lineWindow(shown);
            auto click = std::make_shared<engine::Disposable>();
            *click = take->onClick().Subscribe([clicked, lineWindow, click](const engine::Unit&) {
                click->Dispose();
                if (lineWindow) {
                    lineWindow->Close();
                }
                ResolveOnce(clicked);
            });
            return clicked.Then([self] {
                if (self) {
                    self->CanClose.SetValue(true);
                }
                PartyTutor::RemoveTutorHand();
                // Keeps input blocked through the pause after the click; the final handler
                // releases it.
                Lock();
                return Utils::Wait(3);
            });
        })
        .Finally([self] {
            Unlock();
            if (self) {
                // Closing is allowed again before Close is called, because this step had blocked
                // it. The window closes after a rejection as well, but the early return for a
                // missing target leaves it open.
                self->CanClose.SetValue(true);
                self->SetScrolling(true);
                self->Close();
            }
        });
}
