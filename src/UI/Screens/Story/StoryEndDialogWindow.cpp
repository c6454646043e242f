/*
 * Builds one window with two faces, and the Init overload that runs decides which. Both store a
 * type and their data and then call Draw; the end face shows a character, story texts and two item
 * grids, the blocked face a picture and a line of text. OnAwake must come first, because it finds
 * the parts and remembers where the character stands. Pictures load asynchronously, and the
 * animations reach their targets through handles. A callback given to Init is kept until Close
 * succeeds and is run from there.
 */
#include "UI/Screens/Story/StoryEndDialogWindow.h"

#include "Game.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Story/UserStory.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr const char* ITEM_TEMPLATE = "Windows/StoryEndDialogItem";
constexpr const char* PERS_KIND = "story_pers";
// Six cells of 110 with five gaps of 12 make a row 720 wide; three such rows hold
// MAX_ITEMS_ON_SCREEN.
constexpr engine::Vector2 ITEM_CELL{110, 110};
constexpr engine::Vector2 ITEM_SPACING{12, 12};
constexpr int ITEM_COLUMNS = 6;

// Cells in rows of six from the top, centred.
engine::Handle<engine::GameObject> ItemGridAt(engine::GameObject& root, std::string_view name)
{
    // A layout without this node gives an empty handle, and Draw then skips that grid.
    engine::GameObject* grid = WindowLayout::Node(root, name);
    if (grid != nullptr) {
        auto& layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout.SetCellSize(ITEM_CELL);
        layout.SetSpacing(ITEM_SPACING);
        layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        layout.SetConstraintCount(ITEM_COLUMNS);
        layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    }
    return grid;
}

void AttachEndDialogItem(engine::GameObject& root)
{
    // Puts the view on the template itself, so AddItemView can look for it on the copies it makes.
    auto& view = root.AddComponent<ItemCountView>();
    view.icon = Utils::GetChildComponentByName<engine::Image>(root, "icon");
    view.count = Utils::GetChildComponentByName<engine::Text>(root, "count");
    view.CountStyle = ItemCountStyle::X;
}

void ShowField(const engine::Handle<engine::Text>& field, bool shown)
{
    if (engine::Text* text = field.Get()) {
        text->GetGameObject().SetActive(shown);
    }
}

// The getter and setter test the handle each time, since the picture can be destroyed while the
// slide is still running.
engine::Tween PersSlide(const engine::Handle<engine::RectTransform>& rect, engine::Vector2 to, float duration)
{
    return engine::Tween::To([rect] { return rect ? rect->AnchoredPosition() : engine::Vector2{}; },
        [rect](engine::Vector2 position) {
            if (rect) {
                rect->SetAnchoredPosition(position);
            }
        },
        to, duration);
}

engine::Tween TapLineScale(const engine::Handle<engine::Transform>& line, float to)
{
    return engine::Tween::To([line] { return line ? line->LocalScale() : engine::Vector3{}; },
        [line](engine::Vector3 scale) {
            if (line) {
                line->SetLocalScale(scale);
            }
        },
        engine::Vector3{to, to, to}, StoryEndDialogWindow::TAP_PULSE_TIME)
        .SetEase(engine::Ease::InOutQuad);
}

// Grows and shrinks for as long as the line exists.
engine::Sequence TapPulse(engine::Transform& line)
{
    // Scales to 1.2 in two seconds and back to 1 in two more, so a new loop starts from the size
    // the last one ended with.
    const engine::Handle<engine::Transform> target(&line);
    return engine::Sequence::Create()
        .Append(TapLineScale(target, StoryEndDialogWindow::TAP_PULSE_SCALE))
        .Append(TapLineScale(target, 1))
        .SetLoops(-1)
        .SetLink(line.GetGameObject().LifeToken());
}

} // namespace

StoryEndDialogWindow* StoryEndDialogWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<StoryEndDialogWindow>(false, [](StoryEndDialogWindow& window) { window.Init(); }, false)
        : nullptr;
}

StoryEndDialogWindow* StoryEndDialogWindow::Of(UserStory& userStory, std::vector<ItemCount> reward,
    std::vector<ItemCount> items, bool byTimeOut, Callback onHide, bool endDialogInQueue)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<StoryEndDialogWindow>(false,
        [&](StoryEndDialogWindow& window) {
            // The arguments are moved out of this call's parameters, which are gone once Of
            // returns. The empty icon at the end makes Init use the story's own character.
            window.Init(userStory, std::move(reward), std::move(items), byTimeOut, std::move(onHide),
                endDialogInQueue, {});
        },
        false);
}

StoryEndDialogWindow* StoryEndDialogWindow::Of(
    UserStory& userStory, const ItemCount& reward, std::vector<ItemCount> items, std::string persIcon, std::string persName)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<StoryEndDialogWindow>(false,
        [&](StoryEndDialogWindow& window) {
            // The single reward becomes a list of one. With no callback and no timeout, Close
            // hands nothing back and the timeout title stays hidden.
            window.Init(userStory, {reward}, std::move(items), false, nullptr, false, std::move(persIcon), std::move(persName));
        },
        false);
}

std::string StoryEndDialogWindow::PlayerPersIcon()
{
    // Without a loaded user or character the sex for 0 is used, so there is still a path to ask
    // for. PersStandIn recognises the player by comparing with this same string.
    const std::string sex = Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex()
                                                                                      : UserCharacter::GetSex(0);
    return std::string(UserStory::DIALOG_PERSES_PATH) + sex;
}

engine::Sprite StoryEndDialogWindow::PersStandIn(const std::string& persIcon, const std::string& persName)
{
    // Takes the file name after the last slash, so "a/b/tom" gives "tom". With no slash rfind
    // returns npos, adding 1 wraps it to 0, and the whole path is taken.
    const std::string code = persIcon.substr(persIcon.rfind('/') + 1);
    if (persIcon == PlayerPersIcon()) {
        const std::string name = Game::User != nullptr ? Game::User->FullName() : std::string();
        return IconStandIn::PortraitOf(IconStandIn::PLAYER_KIND, name, code);
    }
    return IconStandIn::PortraitOf(PERS_KIND, persName.empty() ? Utils::Localize(code) : persName, code);
}

void StoryEndDialogWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    titleTimeout = WindowLayout::TextAt(root, "titleTimeout");
    desc = WindowLayout::TextAt(root, "desc");
    descContainer = WindowLayout::Node(root, "descContainer");
    tapToContinue = WindowLayout::TextAt(root, "tapToContinue");
    titleAlterIsland = WindowLayout::TextAt(root, "titleAlterIsland");
    persImage = WindowLayout::ImageAt(root, "persImage");
    if (engine::Image* pers = persImage.Get()) {
        // Read here before DrawPers shifts the picture; taken later, the offset position would
        // become the home.
        _persHome = engine::RectTransform::Ensure(pers->GetGameObject()).AnchoredPosition();
    }
    ItemsGrid = ItemGridAt(root, "ItemsGrid");
    RewardGrid = ItemGridAt(root, "RewardGrid");
    pointsItem = WindowLayout::Node(root, "pointsItem");
    WindowLayout::AddCloser(*this);
}

void StoryEndDialogWindow::OnDestroy()
{
    _persAppear.Kill();
    _tapPulse.Kill();
    AbstractWindow::OnDestroy();
}

void StoryEndDialogWindow::Init()
{
    _type = StoryDialogWindowType::SpeedUpHouseBlocked;
    persIcon = PlayerPersIcon();
    Draw();
}

void StoryEndDialogWindow::Init(UserStory& story, std::vector<ItemCount> rewardItems, std::vector<ItemCount> items,
    bool timedOut, Callback hide, bool inQueue, std::string icon, std::string name)
{
    _type = StoryDialogWindowType::EndStory;
    // Only the address is kept, so the story must still exist whenever Draw reads it.
    userStory = &story;
    reward = std::move(rewardItems);
    itemList = std::move(items);
    byTimeOut = timedOut;
    onHide = std::move(hide);
    endDialogInQueue = inQueue;
    persIcon = icon.empty() ? std::string(UserStory::DIALOG_PERSES_PATH) + story.PersName() : std::move(icon);
    persName = std::move(name);
    Draw();
}

void StoryEndDialogWindow::Close()
{
    // The base close may leave the window open, or the window may be closed already; comparing the
    // state before and after lets the callback run only on the call that closed it.
    const bool wasClosed = WasClose();
    AbstractWindow::Close();
    if (wasClosed || !WasClose() || !onHide) {
        return;
    }
    // Moved to a local and cleared before the call, because the callback may close this window
    // again or lead to its destruction; the local stays valid, and a second Close finds nothing to
    // run.
    Callback hide = std::move(onHide);
    onHide = nullptr;
    hide();
}

void StoryEndDialogWindow::Draw()
{
    // This face returns early: its picture appears in place without the slide, and the grids are
    // left alone.
    if (_type == StoryDialogWindowType::SpeedUpHouseBlocked) {
        if (persImage) {
            IconPlacer::LoadOrStandIn(persImage.Get(), persIcon, PersStandIn(persIcon)).Done();
        }
        DrawSpeedUpHouseText();
        return;
    }
    DrawPers();
    DrawText();
    if (ItemsGrid) {
        DrawItemsTo(*ItemsGrid, itemList);
    }
    if (RewardGrid) {
        DrawReward(*RewardGrid, reward);
    }
}

void StoryEndDialogWindow::DrawPers()
{
    engine::Image* image = persImage.Get();
    if (image == nullptr) {
        return;
    }
    engine::RectTransform& rect = engine::RectTransform::Ensure(image->GetGameObject());
    // Made transparent and moved 300 to the left before loading, so a home x of 120 starts at
    // -180. If no sprite comes, the picture stays transparent.
    Utils::SetAlpha(rect, 0);
    rect.SetAnchoredPosition({_persHome.x + PERS_START_X, _persHome.y});
    engine::Handle<engine::RectTransform> picture(&rect);
    IconPlacer::LoadOrStandIn(image, persIcon, PersStandIn(persIcon, persName)).Done([this, picture](const std::optional<engine::Sprite>& sprite) {
        if (!sprite || !picture) {
            return;
        }
        // An earlier slide is dropped first, since two would pull at the same picture. Join runs
        // the slide alongside the fade, both for half a second.
        _persAppear.Kill();
        _persAppear = engine::Sequence::Create()
                          .Append(Utils::DOFade(*picture, 1, PERS_APPEAR_TIME))
                          .Join(PersSlide(picture, _persHome, PERS_APPEAR_TIME));
        _persAppear.SetLink(picture->GetGameObject().LifeToken());
    });
}

void StoryEndDialogWindow::DrawText()
{
    if (userStory == nullptr) {
        return;
    }
    WindowLayout::SetText(title, userStory->EndTitle());
    WindowLayout::SetText(desc, userStory->EndDesc());
    WindowLayout::SetText(tapToContinue, Game::Localize("tutor_tap_to_continue"));
    WindowLayout::SetText(titleTimeout, Game::Localize("location_timeout_title"));
    ShowField(titleTimeout, byTimeOut);
    ShowField(titleAlterIsland, false);
    if (engine::Text* line = tapToContinue.Get()) {
        _tapPulse.Kill();
        _tapPulse = TapPulse(line->GetTransform());
    }
}

// The last cell stands for what does not fit once the list is longer than the grid.
void StoryEndDialogWindow::DrawItemsTo(engine::GameObject& parent, const std::vector<ItemCount>& items)
{
    const bool overflows = static_cast<int>(items.size()) > MAX_ITEMS_ON_SCREEN;
    // With 18 items each gets its own cell. With 19 the first 17 are drawn and the points cell
    // takes the eighteenth place, standing for the last two.
    const std::size_t drawn = overflows ? MAX_ITEMS_ON_SCREEN - 1 : items.size();
    for (std::size_t i = 0; i < drawn; ++i) {
        AddItemView(parent, items[i]);
    }
    if (engine::GameObject* points = pointsItem.Get()) {
        points->SetActive(overflows);
        if (overflows) {
            // Moved into the grid and put last, since the grid places children in sibling order
            // and the item cells were added just before.
            points->SetParent(&parent, false);
            points->SetAsLastSibling();
        }
    }
}

void StoryEndDialogWindow::DrawReward(engine::GameObject& parent, const std::vector<ItemCount>& items)
{
    // No cap here: a long reward adds rows, and the points cell is used by the item grid only.
    for (const ItemCount& item : items) {
        AddItemView(parent, item);
    }
}

void StoryEndDialogWindow::DrawSpeedUpHouseText()
{
    WindowLayout::SetText(titleAlterIsland, Game::Localize("unlock_from_island"));
    WindowLayout::SetText(tapToContinue, Game::Localize("tutor_tap_to_continue"));
    ShowField(title, false);
    WindowLayout::SetActive(descContainer.Get(), false);
    ShowField(titleTimeout, false);
}

void StoryEndDialogWindow::AddItemView(engine::GameObject& parent, const ItemCount& item)
{
    const std::optional<engine::Template> cell = WindowTemplates::Load(ITEM_TEMPLATE, AttachEndDialogItem);
    // An item is skipped when its template can't be loaded; the caller's loop still goes on to the
    // next.
    if (!cell) {
        return;
    }
    if (auto* view = cell->Instantiate(&parent).GetComponent<ItemCountView>()) {
        view->SetItemCount(item).Done();
    }
}
