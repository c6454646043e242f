/*
 * Runs the achievements screen: it switches between one group and all groups, and hands out rank
 * prizes. The observable Group is the shared state; the tabs set it, OnGroup redraws the views
 * from it, and null stands for all groups. A row asks for its prize through OnGetRewardCallback,
 * which goes straight to the reward window or, for a building that stands on the map, closes the
 * screen and flies there first. The promise it returns tells the row whether the screen was closed
 * on the way.
 */
#include "UI/Screens/Achievements/AchievementsScreen.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Achievements/Achievement.h"
#include "Static/Achievements/AchievementGroup.h"
#include "Static/Achievements/AchievementRank.h"
#include "Static/Drops/Drop.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Achievements/AchievementGroupSelector.h"
#include "UI/Screens/Achievements/AchievementGroupsListView.h"
#include "UI/Screens/Achievements/AchievementSelectedGroupInfoView.h"
#include "UI/Screens/Achievements/AchievementsListView.h"
#include "UI/Screens/LetterboxScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Achievements/UserAchievement.h"
#include "User/Achievements/UserAchievementGroup.h"
#include "User/Achievements/UserAchievementRank.h"
#include "User/Achievements/UserAchievements.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

std::vector<UserAchievement*> AchievementsOf(const UserAchievementGroup& group)
{
    // The pointers are borrowed: the group goes on owning its achievements, and the order is the
    // group's own.
    std::vector<UserAchievement*> achievements;
    for (const auto& achievement : group.All) {
        achievements.push_back(achievement.get());
    }
    return achievements;
}

std::vector<ItemCount> AchievementDropItems(const std::shared_ptr<Drop>& drop)
{
    return drop != nullptr ? drop->GetItems() : std::vector<ItemCount>{};
}

void SetAchievementTabWidth(engine::Component* tab, float width)
{
    // Axis 0 is the horizontal one, so the tab's height stays as the template has it.
    if (tab != nullptr) {
        engine::RectTransform::Ensure(tab->GetGameObject()).SetSizeWithCurrentAnchors(0, width);
    }
}

void SetAchievementPartShown(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

} // namespace

AchievementsScreen* AchievementsScreen::Of()
{
    // Without a windows controller there is nothing to open the screen in, and the caller gets
    // null.
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

AchievementsScreen* AchievementsScreen::Of(WindowsController& windows)
{
    return windows.ScreenChange<AchievementsScreen>(true, [](AchievementsScreen& screen) { screen.Init(); });
}

void AchievementsScreen::OnAwake()
{
    // Binding comes first, since everything below works through the handles it fills.
    BindLayout();
    if (achievements_title) {
        achievements_title->SetText(Utils::Localize("achievements"));
    }
    if (allGroupsTab) {
        allGroupsTab->SetText(Utils::Localize("all"));
    }
    // LastGroup falls back to the first group, so the list can have rows before the player has
    // chosen one.
    if (AchievementsListView* list = achievementsList.Get(); list != nullptr && LastGroup() != nullptr) {
        list->Init(AchievementsOf(*LastGroup()), *this);
    }
    if (achievementsGroupsList) {
        achievementsGroupsList->Init(AllGroups(), *this);
    }
    if (groupSelector) {
        groupSelector->Init(*this);
    }
    // The views are bound and given their first content before this, because OnGroup draws into
    // them.
    _subscriptions.Add(Group.Subscribe([this](UserAchievementGroup* group) { OnGroup(group); }));
    if (allGroupsTab) {
        _subscriptions.Add(allGroupsTab->onClick().Subscribe([this](const engine::Unit&) { SetGroup(nullptr); }));
    }
    if (lastGroupsTab) {
        // LastGroup is asked at the time of the tap, so the tab opens the group viewed most
        // recently and not the one known when the screen awoke.
        _subscriptions.Add(lastGroupsTab->onClick().Subscribe([this](const engine::Unit&) { SetGroup(LastGroup()); }));
    }
}

void AchievementsScreen::OnGroup(UserAchievementGroup* group)
{
    // The list of groups and the pair of selector and details exclude each other; the achievements
    // list stays in both modes and only changes its content.
    SetAchievementPartShown(achievementsGroupsList.Get(), group == nullptr);
    SetAchievementPartShown(groupSelector.Get(), group != nullptr);
    SetAchievementPartShown(selectedGroupInfo.Get(), group != nullptr);
    if (group != nullptr) {
        // Stored before the refresh at the end, which takes the tab's icon and name from
        // LastGroup. Going to all groups leaves it alone, so the tab can lead back.
        _lastGroup = group;
        if (achievementsList) {
            achievementsList->Init(AchievementsOf(*group), *this);
        }
        if (groupSelector) {
            groupSelector->SetGroup(group, true);
        }
        if (selectedGroupInfo) {
            selectedGroupInfo->Init(group);
        }
    } else if (const UserAchievements* all = PlayerAchievements(); all != nullptr && achievementsList) {
        achievementsList->Init(all->All, *this);
    }
    SideButtonsRefresh();
}

void AchievementsScreen::SetGroup(UserAchievementGroup* group)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
    // Nothing is drawn here; the subscription made in OnAwake leads to OnGroup.
    Group.SetValue(group);
}

void AchievementsScreen::SideButtonsRefresh()
{
    if (lastGroupsTab) {
        AchievementIcons.Apply(LastGroup(), lastGroupsTab->Icon());
        // The icon alone does not tell which group the tab opens.
        if (const UserAchievementGroup* last = LastGroup()) {
            lastGroupsTab->SetText(last->Name());
        }
    }
    const bool oneGroup = Group.Value() != nullptr;
    // The two widths are swapped together, so one tab is wide while the other is narrow.
    SetAchievementTabWidth(lastGroupsTab.Get(), oneGroup ? activeWidth : inactiveWidth);
    SetAchievementTabWidth(allGroupsTab.Get(), oneGroup ? inactiveWidth : activeWidth);
    // The active tab is drawn over the other.
    engine::Component* active = oneGroup ? static_cast<engine::Component*>(lastGroupsTab.Get()) : allGroupsTab.Get();
    if (active != nullptr) {
        active->GetGameObject().SetAsLastSibling();
    }
}

void AchievementsScreen::UpdateGotReward()
{
    if (selectedGroupInfo) {
        // In the all-groups view the value is null, which ProgressUpdate ignores.
        selectedGroupInfo->ProgressUpdate(Group.Value());
    }
    if (achievementsGroupsList) {
        achievementsGroupsList->UpdateProgress();
    }
}

void AchievementsScreen::Close()
{
    AbstractWindow::Close();
    // Closing the screen is also the moment it asks AdMob to load a native banner; showing the
    // list only uses the advert already held.
    if (AdvertisingController* adverts = Game::AdvertisingController()) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->LoadNativeBanner();
        }
    }
}

std::vector<UserAchievementGroup*> AchievementsScreen::AllGroups() const
{
    std::vector<UserAchievementGroup*> groups;
    if (const UserAchievements* all = PlayerAchievements()) {
        for (const auto& group : all->Groups) {
            groups.push_back(group.get());
        }
    }
    return groups;
}

UserAchievementGroup* AchievementsScreen::LastGroup()
{
    // The fallback is looked up until a group is found, then kept. With no player data or no
    // groups the result stays null, so callers have to test it.
    if (_lastGroup == nullptr) {
        const UserAchievements* all = PlayerAchievements();
        _lastGroup = all != nullptr && !all->Groups.empty() ? all->Groups.front().get() : nullptr;
    }
    return _lastGroup;
}

UserAchievements* AchievementsScreen::PlayerAchievements() { return Game::User != nullptr ? Game::User->Achievements.get() : nullptr; }

engine::Promise<bool> AchievementsScreen::OnGetRewardCallback(UserAchievementRank& rank)
{
    const UserAchievements* all = PlayerAchievements();
    if (all == nullptr || !all->IsEntityPrizeForRank(rank)) {
        // The screen stays open on this path, so the promise yields false and the row refreshes
        // itself.
        return RewardStep(rank, false, Controller.Get());
    }
    return ShowBuildingPrize(rank);
}

engine::Promise<bool> AchievementsScreen::ShowBuildingPrize(UserAchievementRank& rank)
{
    MapBase* map = Game::Map();
    const auto achievement = rank.Rank->Achievement();
    const auto group = achievement != nullptr ? achievement->Group() : nullptr;
    // Any missing link, from the map to the group's entity, ends in null and so in the plain
    // reward window below.
    MapObject* building = map != nullptr && group != nullptr && group->Entity != nullptr ? map->GetObjectByEntity(*group->Entity) : nullptr;
    WindowsController* windows = Controller.Get();
    // Without the building on the map there is nothing to fly to: the prize is shown over the screen.
    if (building == nullptr) {
        return RewardStep(rank, false, windows);
    }
    // Cell and zoom are read before the flight changes the view; the zoom is needed again for the
    // way back.
    const IsoCell cell = building->Position();
    engine::Handle<IsoViewPort> viewPort = map->ViewPort;
    const float zoom = viewPort ? viewPort->Zoom() : FLIGHT_ZOOM;
    Close();
    // The lock covers the flight only and is released on arrival, before the reward window is
    // asked for.
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    // Two callbacks that outlive this function share this handle: the one for turning the bars on
    // fills it, the one for turning them off reads it. It stays empty unless the letterbox became
    // the current screen of this same controller, so only that screen is closed later.
    auto letterbox = std::make_shared<engine::Handle<LetterboxScreen>>();
    LetterboxScreen::TurnOn(nullptr, true).Done([letterbox, windows = engine::Handle<WindowsController>(windows)] {
        LetterboxScreen* shown = LetterboxScreen::Instance();
        if (windows && shown != nullptr && windows->CurrentScreen.Value().Get() == shown) {
            *letterbox = shown;
        }
    });
    // Without a view port the flight counts as finished at once, and the reward follows directly.
    const engine::Promise<void> flight = viewPort ? viewPort->ZoomAndMove(FLIGHT_ZOOM, cell, FLIGHT_TIME) : engine::Promise<void>::Resolved();
    // A move that fails or never ends still gives input back and takes the bars away.
    const engine::Promise<void> arrived = engine::Promise<void>::Race({flight.Catch([](const std::exception_ptr&) {}),
        engine::Waits::Seconds(FLIGHT_TIME + BUILDING_SHOW_TIME)});
    // The callbacks hold this pointer and handles but not the screen, which has been closed by
    // now. The rank itself has to outlive the flight.
    UserAchievementRank* prize = &rank;
    engine::Handle<WindowsController> stack(windows);
    return arrived.Then([viewPort, cell, zoom, letterbox, prize, stack] {
        // The way back runs beside the reward and is not waited for: after the showing time the
        // camera returns to the old zoom over the same cell and the bars go. A failed return is
        // swallowed, so it cannot disturb the reward.
        engine::Waits::Seconds(BUILDING_SHOW_TIME).Done([viewPort, cell, zoom, letterbox] {
            if (viewPort) {
                viewPort->ZoomAndMove(zoom, cell, RETURN_TIME).Done([] {}, [](const std::exception_ptr&) {});
            }
            LetterboxScreen::TurnOff(true).Done([letterbox] {
                if (LetterboxScreen* shown = letterbox->Get()) {
                    shown->Close();
                }
            });
        });
        // Released before the reward window is requested, so the player can answer it.
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(LOCK_KEY);
        }
        return RewardStep(*prize, true, stack.Get());
    });
}

engine::Promise<bool> AchievementsScreen::RewardStep(UserAchievementRank& rank, bool closed, WindowsController* windows)
{
    // The closed flag is not acted on here; it is only passed through to the promise's result.
    const auto achievement = rank.Rank->Achievement();
    const std::vector<ItemCount> items = AchievementDropItems(rank.Rank->Reward());
    const std::optional<AchievementRankAdvert>& advert = rank.Rank->Advert;
    const std::vector<ItemCount> bonus = advert ? AchievementDropItems(advert->Reward()) : std::vector<ItemCount>{};
    // An advert whose achievement cannot be found uses id 0, the same id as when the rank has no
    // advert at all.
    const CustomAdReward offer = advert ? CustomAdReward::Of(achievement != nullptr ? achievement->AdvertId : 0,
                                              advert->TranslKey, advert->TranslArgs, bonus)
                                        : CustomAdReward::Of(0);
    UserAchievementRank* taken = &rank;
    // Nothing is granted yet: the window receives this function and the one below. Both end in
    // GetReward for the same rank, and the advert's options, absent here, tell the two apart.
    // Without player data they resolve at once, so a caller waiting on them is not held up.
    const YouGotItemsNewWindow::RewardFunction take = [taken]() {
        UserAchievements* all = PlayerAchievements();
        return all != nullptr ? all->GetReward(*taken, nullptr) : engine::Promise<void>::Resolved();
    };
    const YouGotItemsNewWindow::AfterShowAdFunction afterAdvert = [taken](const AdOptions& options, const std::shared_ptr<UserPartnersPoint>&) {
        UserAchievements* all = PlayerAchievements();
        return all != nullptr ? all->GetReward(*taken, &options) : engine::Promise<void>::Resolved();
    };
    // The controller may be null, or gone after the flight; the reward is then offered through the
    // variant that needs none.
    const engine::Promise<bool> shown = windows != nullptr
        ? YouGotItemsNewWindow::Of(*windows, items, YouGotItemsNewWindow::TYPE_GOT, take, afterAdvert, offer, true, true, false)
        : YouGotItemsNewWindow::OfCustomAdReward(items, take, afterAdvert, offer, true, true, false);
    // The window's own result is dropped. The row needs to know only whether its screen was
    // closed, so a flight gives true and a prize shown over the screen gives false.
    return shown.Then([closed](bool) { return closed; });
}

void AchievementsScreen::OnDestroy()
{
    // The handlers capture the screen, so they are dropped before the base class finishes the
    // destruction.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
