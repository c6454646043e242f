/*
 * Shows an event's rating under numbered tabs and, where the layout has a panel for it, the reason
 * a tab cannot be used yet. Init builds the tabs and opens one through OnTabClick, which either
 * shows the panel or loads the rating while the old list fades out, then rebuilds the rows and
 * fades them in. _curBookmark holds the current tab; it also tells a late load whether its tab is
 * still wanted. The panel has a single button, so its handlers are cleared before each new use.
 */
#include "UI/Screens/MiniGame/MiniGameRatingWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectBuildAlarms.h"
#include "Static/Settings.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGame/MiniGameRatingItemClip.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/Friends/UserFriends.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/MiniGameRating.h"
#include "User/MiniGames/UserMiniGameDataBase.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

// Tab ids count from 1 and also serve as the rating type and as the number in the caption key.
// Only these two tabs have conditions; IsBookmarkAvailable answers true for other ids.
constexpr int RATING_BM_COMMUNITY = 2;
constexpr int RATING_BM_FRIENDS = 3;

// A row's fields from its template's nodes, named after them.
void RatingBindRow(MiniGameRatingItemClip& row)
{
    // The background is the image on the row's root itself; the remaining parts are looked up by
    // node name.
    engine::GameObject& root = row.GetGameObject();
    row.backImage = root.GetComponent<engine::Image>();
    row.cupImage = TrainLayout::Image(root, "cupImage");
    row.avatar = TrainLayout::Image(root, "avatar");
    row.nameText = TrainLayout::Text(root, "nameText");
    row.levelText = TrainLayout::Text(root, "levelText");
    row.distanceText = TrainLayout::Text(root, "distanceText");
    row.placeText = TrainLayout::Text(root, "placeText");
    row.place2Text = TrainLayout::Text(root, "place2Text");
    // This node only supplies a colour. Without it currentBack stays empty and Draw leaves the
    // player's own row untinted.
    if (const engine::Image* own = TrainLayout::Image(root, "currentBack")) {
        row.currentBack = own->GetColor();
    }
}

SoundManager* RatingSound() { return Game::Sound.Get(); }

void RatingCapText(const engine::Handle<engine::Text>& field, const std::string& value)
{
    if (engine::Text* text = field.Get()) {
        text->SetText(value);
    }
}

} // namespace

void MiniGameRatingWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* tabs = TrainLayout::Node(root, "bookmarks")) {
        // Child order decides the ids: BuildBookmarks gives the first child id 1, the second id 2
        // and so on.
        for (engine::GameObject* node : tabs->Children()) {
            bookmarks.emplace_back(&MiniGameBookmarkClip::BindOn(*node));
        }
    }
    if (engine::GameObject* list = TrainLayout::Node(root, "listContainer")) {
        listContainer = &engine::RectTransform::Ensure(*list);
    }
    // May stay empty if the template does not load; DrawList checks for that before making rows.
    itemTemplate = WindowTemplates::Load(ITEM_TEMPLATE_PATH);
    // Whether this panel exists decides how an unavailable tab behaves, both in BuildBookmarks and
    // in OnTabClick.
    communityCap = TrainLayout::Node(root, "communityCap");
    if (engine::GameObject* cap = communityCap.Get()) {
        communityCapText = TrainLayout::Text(*cap, "communityCapText");
        communityCapButton = TrainLayout::TextIconButton(*cap, "communityCapButton");
    }
    if (engine::Image* share = TrainLayout::Image(root, "shareSprite")) {
        shareSprite = share->GetSprite();
    }
    TrainLayout::WireClose(*this, _clicks);
}

void MiniGameRatingWindow::OnDestroy()
{
    // The fade and both sets of handlers are ended before the base class tears down its part.
    _fadeTween.Kill();
    _capClicks.Dispose();
    _clicks.Dispose();
    MiniGameDefaultWindow::OnDestroy();
}

MiniGameRatingItemClip& MiniGameRatingWindow::AddRow(engine::GameObject& node)
{
    // DrawList binds and fills the returned row, so an override only has to attach its own
    // component type.
    return node.AddComponent<MiniGameRatingItemClip>();
}

std::string MiniGameRatingWindow::MainGameType() const
{
    const GlobalMiniGame* event = _currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr;
    // Without an event the window's own key stands in, so the tab captions still have a prefix.
    return event != nullptr ? event->MainGameType : MINI_GAME_KEY();
}

void MiniGameRatingWindow::Init(std::shared_ptr<CurrentMiniGame> current, int needBookmark)
{
    // Not the default window's Init: the rating stays open when the event ends.
    _currentMiniGame = std::move(current);
    // The tabs must exist before one is opened, since ActivateBookmark marks the chosen one among
    // them. A needBookmark of 0 equals the initial _curBookmark, so OnTabClick would return at
    // once and open nothing.
    BuildBookmarks();
    OnTabClick(needBookmark);
}

void MiniGameRatingWindow::BuildBookmarks()
{
    const std::optional<engine::Template> copy = WindowTemplates::Load(BOOKMARK_TEMPLATE_PATH);
    // Copies go under the same parent as the first tab, so at least one tab must come from the
    // layout for any to be added.
    engine::GameObject* parent = !bookmarks.empty() && bookmarks[0] ? bookmarks[0]->GetGameObject().Parent() : nullptr;
    for (int i = 1; i <= BM_COUNT; ++i) {
        // Only missing tabs are created. With one tab in the layout, passes 2 and 3 each append a
        // copy, which lands at index 1 and 2, where the lookup below expects it.
        if (static_cast<int>(bookmarks.size()) < i) {
            if (!copy || parent == nullptr) {
                GameLogger::warning("[MiniGameRatingWindow] No tab to copy for tab " + std::to_string(i));
                return;
            }
            engine::GameObject& tab = copy->Instantiate(parent);
            PlaceAfterFirst(tab, i);
            bookmarks.emplace_back(&MiniGameBookmarkClip::BindOn(tab));
        }
        MiniGameBookmarkClip* clip = bookmarks[static_cast<std::size_t>(i - 1)].Get();
        if (clip == nullptr) {
            continue;
        }
        const engine::Handle<MiniGameRatingWindow> self(this);
        clip->Init(i, Utils::Localize(MainGameType() + "_rating_bm_" + std::to_string(i)), nullptr,
            [self, i] {
                if (MiniGameRatingWindow* window = self.Get()) {
                    window->OnTabClick(i);
                }
            },
            {}, std::nullopt);
        // With the panel present such a tab stays enabled, because opening it is how the player
        // reads the reason.
        if (!communityCap && !IsBookmarkAvailable(i)) {
            if (BasicButton* button = clip->Button()) {
                button->SetButtonEnabled(false);
            }
        }
    }
}

// A copied tab would sit where its template puts it, over the others: the
// copies follow the first tab in a row.
void MiniGameRatingWindow::PlaceAfterFirst(engine::GameObject& tab, int id) const
{
    MiniGameBookmarkClip* first = bookmarks.empty() ? nullptr : bookmarks[0].Get();
    if (first == nullptr) {
        return;
    }
    const engine::RectTransform& start = engine::RectTransform::Ensure(first->GetGameObject());
    // For a first tab 100 wide the step is 120, so tab 3 stands 240 to the right of it at the same
    // height.
    const float step = start.Size().x + BOOKMARK_GAP;
    const engine::Vector2 from = start.AnchoredPosition();
    engine::RectTransform::Ensure(tab).SetAnchoredPosition({from.x + step * static_cast<float>(id - 1), from.y});
}

bool MiniGameRatingWindow::IsBookmarkAvailable(int id) const
{
    // User data that is not there counts as unavailable rather than as an error.
    const UserData* user = Game::User.get();
    if (id == RATING_BM_FRIENDS) {
        return user != nullptr && user->Friends != nullptr && !user->Friends->GetReal().empty();
    }
    if (id == RATING_BM_COMMUNITY) {
        const auto community = user != nullptr && user->Communities != nullptr ? user->Communities->Community() : nullptr;
        // An Id that is empty or "0" means the player belongs to no community.
        return community != nullptr && !community->Id.empty() && community->Id != "0";
    }
    return true;
}

MiniGameBookmarkClip* MiniGameRatingWindow::GetBookmark(int id) const
{
    for (const auto& handle : bookmarks) {
        if (MiniGameBookmarkClip* clip = handle.Get(); clip != nullptr && clip->Id() == id) {
            return clip;
        }
    }
    return nullptr;
}

void MiniGameRatingWindow::OnTabClick(int id)
{
    // Clicking the open tab neither reloads the rating nor repeats the sound.
    if (id == _curBookmark) {
        return;
    }
    const bool available = IsBookmarkAvailable(id);
    if (engine::GameObject* cap = communityCap.Get()) {
        // With the panel, even an unavailable tab becomes the current one. This also makes a load
        // still running for the previous tab drop its result.
        ActivateBookmark(id);
        if (!available) {
            // The old rows are only faded out here, not destroyed; the next DrawList removes them.
            FadeList(0).Done();
            cap->SetActive(true);
            ShowCap(id);
            return;
        }
        cap->SetActive(false);
    } else if (!available) {
        // Without the panel the click is refused: a sound and a floating text answer it, while the
        // current tab and its list stay as they are.
        if (SoundManager* sound = RatingSound()) {
            sound->PlaySoundProhibited();
        }
        if (MiniGameBookmarkClip* tab = GetBookmark(id)) {
            Utils::ShowFloatingText(tab->GetTransform(), Utils::Localize("submarine_rating_bm_" + std::to_string(id) + "_unavailable"));
        }
        return;
    } else {
        ActivateBookmark(id);
    }
    const engine::Handle<MiniGameRatingWindow> self(this);
    // Loading and fading out run side by side, and the rows are replaced only when both have
    // finished, so the swap happens while the list is invisible. If loading fails, a warning is
    // logged and the list is not faded back in.
    engine::Promise<void>::All({GetRating(id), FadeList(0)})
        .Then([self, id] {
            MiniGameRatingWindow* window = self.Get();
            // The player may have moved on meanwhile. If tab 1 is still loading when tab 3 is
            // clicked, _curBookmark is 3 when the answer for 1 arrives, and that answer is
            // dropped.
            if (window == nullptr || window->_curBookmark != id) {
                return;
            }
            window->DrawList();
            window->FadeList(1).Done();
        })
        .Done([] {}, [](const std::exception_ptr&) { GameLogger::warning("[MiniGameRatingWindow] The rating did not load"); });
}

void MiniGameRatingWindow::ActivateBookmark(int id)
{
    // Zero means no tab has been opened yet, so the tab chosen by Init appears without a click
    // sound.
    if (_curBookmark != 0) {
        if (SoundManager* sound = RatingSound()) {
            sound->PlaySoundClickBookmark();
        }
    }
    for (const auto& handle : bookmarks) {
        if (MiniGameBookmarkClip* clip = handle.Get()) {
            clip->Active(clip->Id() == id, false);
        }
    }
    _curBookmark = id;
}

void MiniGameRatingWindow::ShowCap(int id)
{
    // The reasons are tried in the order the player has to meet them: the level first, then the
    // finished building, and only then joining a community. An earlier reason hides the later
    // ones.
    if (id == RATING_BM_FRIENDS) {
        CapNeedFriends();
        return;
    }
    if (Game::Checks == nullptr || !Game::Checks->IsCommunityAvailable(false)) {
        CapNeedLevel();
        return;
    }
    const MapObject* building = CommunityBuilding();
    if (building == nullptr || IsCommunityToBuild(*building)) {
        CapNeedBuild();
    } else {
        CapNeedEnter();
    }
}

engine::Promise<void> MiniGameRatingWindow::GetRating(int type)
{
    GlobalMiniGame* event = _currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr;
    if (event == nullptr) {
        // A rejection rather than a null result, so OnTabClick handles a missing event in the same
        // way as a failed load.
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no event for the rating")));
    }
    return event->GetRating(type);
}

void MiniGameRatingWindow::DrawList()
{
    // The old rows go before the checks below, so a missing event, rating, container or template
    // leaves an empty list, not the previous tab's players.
    for (const auto& row : _rows) {
        if (MiniGameRatingItemClip* clip = row.Get()) {
            engine::Object::Destroy(&clip->GetGameObject());
        }
    }
    _rows.clear();
    const GlobalMiniGame* event = _currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr;
    engine::RectTransform* list = listContainer.Get();
    if (event == nullptr || event->Rating == nullptr || list == nullptr || !itemTemplate) {
        return;
    }
    for (const auto& user : event->Rating->GetUsersByType(_curBookmark)) {
        engine::GameObject& node = itemTemplate->Instantiate(&list->GetGameObject());
        // The row is added to _rows only at the end of the pass, so the size here is its index:
        // the third row sees 2 and is placed at -160.
        engine::RectTransform::Ensure(node).SetAnchoredPosition({0, -ROW_STEP * static_cast<float>(_rows.size())});
        MiniGameRatingItemClip& row = AddRow(node);
        // The fields must be bound before Draw, which writes only to the parts it finds.
        RatingBindRow(row);
        // Cups are given only on the tab of all players; the other two show plain places.
        row.Init(_curBookmark == MiniGameRating::RATING_GLOBAL, user);
        row.Draw();
        _rows.emplace_back(&row);
    }
}

ButtonTextIcon* MiniGameRatingWindow::PrepareCapButton(const std::string& caption)
{
    ButtonTextIcon* button = communityCapButton.Get();
    if (button == nullptr) {
        return nullptr;
    }
    // The panel's states share this button. Without removing the earlier handlers, one click would
    // also run the action of a state shown before.
    button->RemoveAllClickListeners();
    _capClicks.Clear();
    button->GetGameObject().SetActive(true);
    button->SetText(Utils::Localize(caption));
    if (engine::Image* icon = button->icon.Get()) {
        // Hidden by default; CapNeedFriends turns the icon on again after this call.
        icon->GetGameObject().SetActive(false);
    }
    return button;
}

void MiniGameRatingWindow::WireCapButton(ButtonTextIcon& button, void (MiniGameRatingWindow::*action)())
{
    const engine::Handle<MiniGameRatingWindow> self(this);
    // Kept in _capClicks so that the next PrepareCapButton can drop it.
    _capClicks.Add(button.onClick().Subscribe([self, action](const engine::Unit&) {
        if (MiniGameRatingWindow* window = self.Get()) {
            (window->*action)();
        }
    }));
}

void MiniGameRatingWindow::CapNeedBuild()
{
    RatingCapText(communityCapText, Utils::Localize("community_need_build"));
    if (ButtonTextIcon* button = PrepareCapButton("build")) {
        WireCapButton(*button, &MiniGameRatingWindow::OnNeedBuildCommunityClick);
    }
}

void MiniGameRatingWindow::CapNeedEnter()
{
    RatingCapText(communityCapText, Utils::Localize("community_need_enter"));
    if (ButtonTextIcon* button = PrepareCapButton("community_enter")) {
        WireCapButton(*button, &MiniGameRatingWindow::OnNeedEnterCommunityClick);
    }
}

void MiniGameRatingWindow::CapNeedLevel()
{
    const int level = Game::Settings() != nullptr ? Game::Settings()->LEVEL_NEED_COMMUNITY : 0;
    RatingCapText(communityCapText, Utils::Localize("community_need_level", {std::to_string(level)}));
    // The player cannot raise the level from here, so the button is hidden. PrepareCapButton shows
    // it again for the other states.
    if (ButtonTextIcon* button = communityCapButton.Get()) {
        button->GetGameObject().SetActive(false);
    }
}

void MiniGameRatingWindow::CapNeedFriends()
{
    RatingCapText(communityCapText, Utils::Localize("friend_need_invite"));
    ButtonTextIcon* button = PrepareCapButton("to_invite");
    if (button == nullptr) {
        return;
    }
    // Has to follow PrepareCapButton, which has just hidden the icon. Without a share sprite it
    // stays hidden.
    if (engine::Image* icon = button->icon.Get()) {
        icon->SetSprite(shareSprite);
        icon->GetGameObject().SetActive(shareSprite.has_value());
    }
    const engine::Handle<MiniGameRatingWindow> self(this);
    _capClicks.Add(button->onClick().Subscribe([self](const engine::Unit&) {
        if (MiniGameRatingWindow* window = self.Get()) {
            window->OnNeedFriendsClick(window->GetInviteCode());
        }
    }));
}

void MiniGameRatingWindow::OnNeedFriendsClick(const std::string&)
{
    // The code passed in is not used; the invitation is identified by INVITE_RATING alone.
    if (Game::User != nullptr && Game::User->Friends != nullptr) {
        Game::User->Friends->Invite(UserFriends::INVITE_RATING);
    }
}

MapObject* MiniGameRatingWindow::CommunityBuilding()
{
    MapBase* map = Game::Map();
    MapObject* building = map != nullptr ? map->GetObjectByEntityModelId("Community") : nullptr;
    // A building without its model object is treated as absent, which lets IsCommunityToBuild read
    // UserMapObject without a check of its own.
    return building != nullptr && building->UserMapObject != nullptr ? building : nullptr;
}

bool MiniGameRatingWindow::IsCommunityToBuild(const MapObject& building)
{
    // Level 1 still counts as not built, even when no work is going on. Level 2 counts as built
    // once construction has ended, and as unbuilt while it is under way.
    return MapObjectBuildAlarms::LevelOf(building) <= 1 || building.UserMapObject->IsUnderConstruction();
}

void MiniGameRatingWindow::OnNeedBuildCommunityClick()
{
    MapObject* building = CommunityBuilding();
    WindowsController* windows = Game::Windows();
    // The state is checked again on the click, because it may have changed since the panel was
    // drawn.
    if (building == nullptr || !IsCommunityToBuild(*building) || windows == nullptr) {
        return;
    }
    // Closing the windows takes this one away too, so the callback captures only a handle to the
    // building and looks up the map and its view port afresh. If the building is gone by then, the
    // camera does not move.
    const engine::Handle<MapObject> target(building);
    windows->CloseAllScreensPromise(MINI_GAME_KEY(), false).Done([target] {
        MapBase* map = Game::Map();
        IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
        if (MapObject* live = target.Get(); live != nullptr && viewPort != nullptr) {
            viewPort->ZoomAndMoveTo(live, {}, CAMERA_TIME).Done();
        }
    });
}

void MiniGameRatingWindow::OnNeedEnterCommunityClick()
{
    MapObject* building = CommunityBuilding();
    WindowsController* windows = Game::Windows();
    // The reverse of the build case: only a finished building can be entered.
    if (building == nullptr || IsCommunityToBuild(*building) || windows == nullptr) {
        return;
    }
    const engine::Handle<MapObject> target(building);
    windows->CloseAllScreensPromise(MINI_GAME_KEY(), false).Done([target] {
        if (MapObject* live = target.Get()) {
            // Runs once the windows have closed and acts as if the player had clicked the building
            // on the map.
            live->SimulateClick();
        }
    });
}

engine::Promise<void> MiniGameRatingWindow::FadeList(float alpha)
{
    engine::RectTransform* list = listContainer.Get();
    if (list == nullptr) {
        // Already resolved, so a layout without a list does not hold up the combined wait in
        // OnTabClick.
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    // The previous fade is ended first; otherwise two tweens would pull the same list towards
    // different alpha values.
    _fadeTween.Kill();
    // The callback holds its own copy of the promise, which shares its state with the one
    // returned, so resolving it here wakes the caller. The pending check keeps it from being
    // settled twice.
    _fadeTween = Utils::DOFade(*list, alpha, FADE_TIME).OnComplete([done]() mutable {
        if (done.IsPending()) {
            done.Resolve();
        }
    });
    return done;
}
