/*
 * Builds and maintains a scrolling table that mixes player rows with header rows in one list,
 * ordered by each row's position value. Init binds the layout, draws everything and then starts
 * listening for player changes. A change updates the rows at once while the tab is shown;
 * otherwise it sets a dirty flag that the next SetShow consumes. Full rebuilds go through
 * FillTable, incremental ones through UpdatePlayers, and both finish in UpdateItemsPositions,
 * which sorts the list and gives each row its slot. The airship is looked up through the parent
 * window each time, so a missing window, airship or offer has to be handled by every reader.
 */
#include "UI/Screens/Airship/AirshipRatingContent.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Airship/AirshipHelpWindow.h"
#include "UI/Screens/Airship/AirshipRatingPlayerTableCell.h"
#include "UI/Screens/Airship/AirshipRatingTopTableCell.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace {

// A row of 90 plus a gap of 10 gives a pitch of 100, so the row at index 4 sits at 10 + 4 * 100 =
// 410.
constexpr float AIRSHIP_ROW_PITCH = AirshipRatingContent::ITEM_HEIGHT + AirshipRatingContent::ITEM_SPACING;
constexpr float AIRSHIP_FIRST_ROW = 10;

// The template is given its cell component here. MakeRow later finds it through the common base
// type, so both kinds of row can share one list.
void AttachAirshipPlayerRow(engine::GameObject& root) { root.AddComponent<AirshipRatingPlayerTableCell>(); }
void AttachAirshipTopRow(engine::GameObject& root) { root.AddComponent<AirshipRatingTopTableCell>(); }

} // namespace

AirshipRatingContent::~AirshipRatingContent()
{
    // The delegate is bound to this object, so it must be unregistered before the object goes. The
    // instance check covers a shutdown in which the event controller has already gone.
    if (_playersUpdated && EventController::Instance() != nullptr) {
        EventController::RemoveListener(*_playersUpdated);
    }
}

UserAirship* AirshipRatingContent::Airship() const { return _parent ? _parent->Airship() : nullptr; }

void AirshipRatingContent::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    _backImage = WindowLayout::ImageAt(root, "_backImage");
    _tableContent = WindowLayout::Node(root, "_tableContent");
    // The table is bound before the scroll view because the scroll view takes it as its content a
    // few lines below.
    if (engine::GameObject* table = WindowLayout::Node(root, "_tableView")) {
        _tableView = &engine::RectTransform::Ensure(*table);
    }
    if (engine::GameObject* scroll = WindowLayout::Node(root, "_scrollRect")) {
        auto* view = scroll->GetComponent<engine::ScrollRect>();
        _scrollRect = view != nullptr ? view : &scroll->AddComponent<engine::ScrollRect>();
        // The mask clips rows outside the view, and it is added just when the layout does not
        // already bring one.
        if (scroll->GetComponent<engine::RectMask2D>() == nullptr) {
            scroll->AddComponent<engine::RectMask2D>();
        }
        if (_tableView) {
            _scrollRect->SetContent(_tableView.Get());
        }
    }
    _capContent = WindowLayout::Node(root, "_capContent");
    _capText = WindowLayout::TextAt(root, "_capText");
    _capButton = WindowLayout::ButtonAt(root, "_capButton");
    _capImage = WindowLayout::ImageAt(root, "_capImage");
    _capPers = WindowLayout::ImageAt(root, "_capPers");
}

void AirshipRatingContent::Init(AirshipWindow& parent)
{
    BindLayout();
    if (_backImage) {
        IconPlacer::LoadFromAssets(_backImage.Get(), std::string(AirshipWindow::IMG_PATH) + BACK_IMAGE, false).Done();
    }
    // Must be set before Draw, which copies this handle into the button callback and reads the
    // airship through it to fill the table.
    _parent = &parent;
    Draw();
    // The second condition keeps a repeated Init from registering the listener twice.
    if (EventController::Instance() != nullptr && !_playersUpdated) {
        _playersUpdated.emplace(this, &AirshipRatingContent::OnPlayersUpdated);
        EventController::AddListener(*_playersUpdated);
    }
}

void AirshipRatingContent::Draw()
{
    if (ButtonText* cap = _capButton.Get()) {
        // Draw can run more than once, and without this each run would add another handler and one
        // click would open the help several times.
        cap->onClick().Clear();
        engine::Handle<AirshipWindow> parent = _parent;
        cap->onClick().Subscribe([parent](const engine::Unit&) {
            if (WindowsController* windows = parent ? parent->OwnWindows() : nullptr) {
                AirshipHelpWindow::Of(*windows, 0);
            }
        });
    }
    DrawCap();
    FillTable();
    ScrollToCurrentPlayer();
}

void AirshipRatingContent::DrawCap()
{
    WindowLayout::SetText(_capText, Utils::Localize("airship_cap_title"));
    if (ButtonText* cap = _capButton.Get()) {
        cap->SetText(Utils::Localize("more_detailed"));
    }
    if (_capPers) {
        AirshipWindow::LoadPilot(_capPers.Get(), AirshipWindow::CHARACTER_IMAGE_PATH);
    }
    if (_capImage) {
        AirshipWindow::LoadAirship(_capImage.Get(), AirshipWindow::CAP_IMAGE_PATH);
    }
}

void AirshipRatingContent::DrawList()
{
    FillTable();
    ScrollToCurrentPlayer();
}

// Returns null when there is no table or the template cannot be loaded, and callers then skip that
// row. The path is compared by its text, not by its address, and any path other than the player
// one gets the header component.
AirshipRatingTableCell* AirshipRatingContent::MakeRow(const char* path)
{
    engine::RectTransform* table = _tableView.Get();
    if (table == nullptr) {
        return nullptr;
    }
    const bool player = std::string_view(path) == PLAYER_ROW;
    const std::optional<engine::Template> row = WindowTemplates::Load(path, player ? AttachAirshipPlayerRow : AttachAirshipTopRow);
    if (!row) {
        return nullptr;
    }
    engine::GameObject& made = row->Instantiate(&table->GetGameObject());
    return made.GetComponent<AirshipRatingTableCell>();
}

// Destroys the old rows and builds new ones. Players come first and headers after them, because
// the final sort decides the order on screen. With 6 players it makes 6 + 4 = 10 rows, with 2
// players 2 + 2 = 4. Without an airship or offer the list stays empty.
void AirshipRatingContent::FillTable()
{
    for (const engine::Handle<AirshipRatingTableCell>& row : _items) {
        if (row) {
            engine::Object::Destroy(&row->GetGameObject());
        }
    }
    _items.clear();
    const UserAirship* airship = Airship();
    if (airship == nullptr || airship->Offer == nullptr) {
        return;
    }
    // A copy of the list, so the loop does not depend on the offer's own vector while rows are
    // being created.
    const std::vector<std::shared_ptr<UserAirshipPlayer>> players = airship->Offer->Players;
    for (const std::shared_ptr<UserAirshipPlayer>& player : players) {
        if (AirshipRatingTableCell* row = MakeRow(PLAYER_ROW)) {
            _items.emplace_back(&row->Init(player));
        }
    }
    const int tops = std::min(static_cast<int>(players.size()), TOP_ROWS);
    for (int place = 1; place <= tops; ++place) {
        if (AirshipRatingTableCell* row = MakeRow(TOP_ROW)) {
            _items.emplace_back(&row->Init(place));
        }
    }
    UpdateItemsPositions(1.0f);
}

void AirshipRatingContent::SortRows(std::vector<engine::Handle<AirshipRatingTableCell>>& rows)
{
    // An empty handle counts as position 0, so rows whose object is gone sort to the front instead
    // of being dereferenced.
    std::stable_sort(rows.begin(), rows.end(), [](const engine::Handle<AirshipRatingTableCell>& a, const engine::Handle<AirshipRatingTableCell>& b) {
        const float left = a ? a->Position() : 0.0f;
        const float right = b ? b->Position() : 0.0f;
        return left < right;
    });
}

void AirshipRatingContent::UpdateItemsPositions(float time)
{
    if (engine::RectTransform* table = _tableView.Get()) {
        // The height is the row count times 100. For 10 rows that is 1000: the top margin of 10,
        // ten rows of 90 and nine gaps of 10.
        table->SetSizeDelta({table->SizeDelta().x, static_cast<float>(_items.size()) * AIRSHIP_ROW_PITCH});
    }
    SortRows(_items);
    for (std::size_t index = 0; index < _items.size(); ++index) {
        if (_items[index]) {
            // The slot follows from the index in the sorted list, so the sort above has to come
            // first. The time is passed on for the row's glide.
            _items[index]->UpdatePosition(AIRSHIP_FIRST_ROW + AIRSHIP_ROW_PITCH * static_cast<float>(index), time);
        }
    }
}

// Needs the list already sorted, since the row's index gives the offset. For place 7, with six
// players and four headers ahead of it, the index is 10 and the offset 10 + 10 * 100 = 1010.
// Places 1 to 4 leave the scroll as it is.
void AirshipRatingContent::ScrollToCurrentPlayer()
{
    const UserAirship* airship = Airship();
    const std::shared_ptr<UserAirshipPlayer> current =
        airship != nullptr && airship->Offer != nullptr ? airship->Offer->CurrentPlayer() : nullptr;
    if (current == nullptr || current->Place() <= TOP_ROWS) {
        return;
    }
    for (std::size_t index = 0; index < _items.size(); ++index) {
        // Header rows and empty handles both give null here and are passed over.
        auto* row = dynamic_cast<AirshipRatingPlayerTableCell*>(_items[index].Get());
        if (row == nullptr || row->Player() != current) {
            continue;
        }
        // The row's slot, not where its glide has got to: the rows move after this frame.
        if (engine::RectTransform* table = _tableView.Get()) {
            table->SetAnchoredPosition({table->AnchoredPosition().x, AIRSHIP_FIRST_ROW + AIRSHIP_ROW_PITCH * static_cast<float>(index)});
        }
        _scrolledTo = row;
        return;
    }
}

void AirshipRatingContent::SetShow(bool show, float time)
{
    AirshipContentBase::SetShow(show, time);
    if (!show) {
        return;
    }
    const UserAirship* airship = Airship();
    const std::shared_ptr<UserAirshipPlayer> current =
        airship != nullptr && airship->Offer != nullptr ? airship->Offer->CurrentPlayer() : nullptr;
    // A score of 0 or a missing current player shows the placeholder, and from a score of 1 the
    // table is shown.
    const bool cap = current == nullptr || current->Score < 1;
    WindowLayout::SetActive(_capContent.Get(), cap);
    WindowLayout::SetActive(_tableContent.Get(), !cap);
    // Changes that arrived while the tab was hidden are merged into this one update, however many
    // there were. Hiding returns earlier, so the flag survives until the tab is shown.
    if (_dirty) {
        _dirty = false;
        UpdatePlayers(time + 1.0f);
    }
}

void AirshipRatingContent::OnPlayersUpdated(const UserEvents::UserAirshipPlayersUpdated&)
{
    if (IsShown) {
        UpdatePlayers(1.0f);
    } else {
        _dirty = true;
    }
}

// Refreshes known players and adds rows for new ones without rebuilding the table, so existing
// rows can glide from where they are. A header is added with a new player while there are fewer
// than four: with 2 players and 2 headers, a third player also brings the header for place 3.
void AirshipRatingContent::UpdatePlayers(float time)
{
    const UserAirship* airship = Airship();
    if (airship == nullptr || airship->Offer == nullptr) {
        return;
    }
    int tops = 0;
    for (const engine::Handle<AirshipRatingTableCell>& row : _items) {
        tops += dynamic_cast<const AirshipRatingTopTableCell*>(row.Get()) != nullptr ? 1 : 0;
    }
    const std::vector<std::shared_ptr<UserAirshipPlayer>> players = airship->Offer->Players;
    for (const std::shared_ptr<UserAirshipPlayer>& player : players) {
        const auto known = std::find_if(_items.begin(), _items.end(), [&player](const engine::Handle<AirshipRatingTableCell>& row) {
            const auto* cell = dynamic_cast<const AirshipRatingPlayerTableCell*>(row.Get());
            // Players are matched by object identity, so the same player delivered as a new object
            // would count as unknown.
            return cell != nullptr && cell->Player() == player;
        });
        if (known != _items.end()) {
            // The static cast is valid because the search above matches a row just when its
            // dynamic cast to this type succeeds.
            static_cast<AirshipRatingPlayerTableCell*>(known->Get())->Refresh();
            continue;
        }
        if (AirshipRatingTableCell* row = MakeRow(PLAYER_ROW)) {
            _items.emplace_back(&row->Init(player));
        }
        if (tops < TOP_ROWS) {
            if (AirshipRatingTableCell* top = MakeRow(TOP_ROW)) {
                _items.emplace_back(&top->Init(tops + 1));
            }
            // Counted even if the header could not be made, so the next header takes the following
            // place.
            ++tops;
        }
    }
    UpdateItemsPositions(time);
}
