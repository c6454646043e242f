/*
 * Runs a 2048 board: it places elements from a stored layout, slides and merges them on a move,
 * then adds a new element and saves, or ends the game. Move changes the cells at once through
 * LineStep and Slide while the animations catch up; Merge raises a value when its slide has
 * landed, and AfterMove follows once the lines are done. In between, lockControls keeps a second
 * move out, and wasMove tells AfterMove whether anything slid. InitField has to build the cells
 * first, and SetupActions supplies the host's callbacks.
 */
#include "UI/Screens/MiniGames/Play2048/Play2048Field.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/MiniGames/Play2048/Play2048Element.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

float Play2048Field::Width() const { return engine::RectTransform::Ensure(GetGameObject()).LocalRect().width; }

float Play2048Field::Height() const { return engine::RectTransform::Ensure(GetGameObject()).LocalRect().height; }

// Gives the centre of a cell, with row 0 at the smallest y. On a 400 by 400 field of 4 by 4 cells,
// row 1, column 2 gives (250, 150). The counts are divisors, so InitField sets them before it
// places anything.
engine::Vector2 Play2048Field::GetLocalPosition(std::int32_t row, std::int32_t col) const
{
    const float w = Width() / static_cast<float>(columnCount);
    const float h = Height() / static_cast<float>(rowCount);
    return {w * static_cast<float>(col) + w * 0.5f, h * static_cast<float>(row) + h * 0.5f};
}

void Play2048Field::InitField(std::int32_t row, std::int32_t col, std::function<Layout()> getFieldCells)
{
    GetFieldCells = std::move(getFieldCells);
    rowCount = row;
    columnCount = col;
    if (backContent != nullptr) {
        Utils::RemoveAllChilds(*backContent);
        if (backPf) {
            for (std::int32_t r = 0; r < rowCount; ++r) {
                for (std::int32_t c = 0; c < columnCount; ++c) {
                    auto& back = engine::RectTransform::Ensure(backPf->Instantiate(&backContent->GetGameObject()));
                    back.SetAnchoredPosition(GetLocalPosition(r, c));
                    back.SetSizeDelta({BackW(), BackH()});
                }
            }
        }
    }
    // The old elements are destroyed while the cells still point to them; emptying the array first
    // would leave their objects in the scene.
    if (!cells.empty()) {
        ClearPlayField();
    }
    cells.clear();
    for (std::int32_t r = 0; r < rowCount; ++r) {
        std::vector<PlayFieldCell> line;
        for (std::int32_t c = 0; c < columnCount; ++c) {
            line.emplace_back(r, c);
        }
        cells.push_back(std::move(line));
    }
    const Layout stored = GetFieldCells ? GetFieldCells() : Layout{};
    for (std::int32_t r = 0; r < rowCount; ++r) {
        for (std::int32_t c = 0; c < columnCount; ++c) {
            // Row by row, the order CurrentGameField writes: with 4 columns, row 1, column 2 is
            // index 6. A short layout or a null entry leaves the cell empty.
            const auto index = static_cast<std::size_t>(r * columnCount + c);
            if (index < stored.size() && stored[index] != nullptr) {
                AddElement(stored[index], r, c);
            }
        }
    }
}

void Play2048Field::SetupActions(std::function<std::shared_ptr<ICell>()> getNextCell,
    std::function<std::shared_ptr<ICell>(std::int32_t)> getCellById, std::function<void(Layout)> saveField,
    std::function<void(RewardFunction)> gameEnd, std::function<bool()> gameEndCheck)
{
    GetNextCell = std::move(getNextCell);
    GetCellById = std::move(getCellById);
    GameEndCheck = std::move(gameEndCheck);
    // Earlier subscriptions are dropped first, so a second call replaces the host's handlers
    // instead of saving or ending twice per event.
    _saveHandler.Dispose();
    _endHandler.Dispose();
    if (saveField) {
        _saveHandler = SaveField.Subscribe(std::move(saveField));
    }
    if (gameEnd) {
        _endHandler = GameEnd.Subscribe(std::move(gameEnd));
    }
}

// Writes the cell without looking at what it held, so callers pass an empty one. Without a
// template or content node nothing is added.
void Play2048Field::AddElement(std::shared_ptr<ICell> value, std::int32_t row, std::int32_t col)
{
    if (!elementPf || content == nullptr) {
        return;
    }
    engine::GameObject& object = elementPf->Instantiate(&content->GetGameObject());
    auto* element = object.GetComponent<Play2048Element>();
    if (element == nullptr) {
        element = &object.AddComponent<Play2048Element>();
    }
    element->AppearAnimation().Done();
    element->SetCell(std::move(value));
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchoredPosition(GetLocalPosition(row, col));
    rect.SetSizeDelta({ElementW(), ElementH()});
    cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].Element = element;
}

bool Play2048Field::AddElementToRandomEmptyCell(std::shared_ptr<ICell> initValue)
{
    std::vector<PlayFieldCell*> empty;
    for (auto& line : cells) {
        for (PlayFieldCell& cell : line) {
            if (cell.Element == nullptr) {
                empty.push_back(&cell);
            }
        }
    }
    if (empty.empty()) {
        return false;
    }
    // Relies on IntRange leaving out its upper bound: with 3 empty cells the index has to be 0, 1
    // or 2.
    PlayFieldCell* chosen = empty[static_cast<std::size_t>(engine::Random::IntRange(0, static_cast<int>(empty.size())))];
    AddElement(std::move(initValue), chosen->Row, chosen->Col);
    return true;
}

void Play2048Field::ClearPlayField()
{
    for (auto& line : cells) {
        for (PlayFieldCell& cell : line) {
            if (cell.Element != nullptr) {
                engine::Object::Destroy(&cell.Element->GetGameObject());
                // The cell itself stays in use, so its pointer is reset; otherwise later reads
                // would reach a destroyed element.
                cell.Element = nullptr;
            }
        }
    }
}

void Play2048Field::TurnVisual(bool visual)
{
    for (auto& line : cells) {
        for (PlayFieldCell& cell : line) {
            if (cell.Element != nullptr) {
                cell.Element->TurnVisual(visual);
            }
        }
    }
}

Play2048Field::Layout Play2048Field::CurrentGameField() const
{
    Layout layout;
    for (const auto& line : cells) {
        for (const PlayFieldCell& cell : line) {
            layout.push_back(cell.Element != nullptr ? cell.Element->Cell : nullptr);
        }
    }
    return layout;
}

// The pointers lead into cells, so they hold only until InitField rebuilds it. An index outside
// the board makes at() throw.
std::vector<PlayFieldCell*> Play2048Field::GetRow(std::int32_t rowIndex)
{
    std::vector<PlayFieldCell*> line;
    for (PlayFieldCell& cell : cells.at(static_cast<std::size_t>(rowIndex))) {
        line.push_back(&cell);
    }
    return line;
}

std::vector<PlayFieldCell*> Play2048Field::GetCol(std::int32_t colIndex)
{
    std::vector<PlayFieldCell*> line;
    for (auto& row : cells) {
        line.push_back(&row.at(static_cast<std::size_t>(colIndex)));
    }
    return line;
}

std::shared_ptr<ICell> Play2048Field::GetNextStage(const Play2048Element& element) const
{
    return GetCellById && element.Cell != nullptr ? GetCellById(element.Cell->Id() + 1) : nullptr;
}

// A line can move if it has a gap or two equal neighbours below the highest kind. For full lines,
// Ids 1, 2, 2, 3 give true and 1, 2, 1, 2 give false.
bool Play2048Field::CanMove(const std::vector<PlayFieldCell*>& line) const
{
    for (const PlayFieldCell* cell : line) {
        if (cell->Element == nullptr) {
            return true;
        }
    }
    // The loop above has returned on any gap, so each Element here is non-null; its Cell may still
    // be null.
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const auto& first = line[k]->Element->Cell;
        const auto& second = line[k + 1]->Element->Cell;
        if (first != nullptr && second != nullptr && first->Id() == second->Id() && !first->IsMax()) {
            return true;
        }
    }
    return false;
}

bool Play2048Field::IsGameEnd() const
{
    // GetRow and GetCol are not const because they hand out writable cells; here the cells are
    // only read.
    auto* self = const_cast<Play2048Field*>(this);
    for (std::int32_t r = 0; r < rowCount; ++r) {
        if (CanMove(self->GetRow(r))) {
            return false;
        }
    }
    for (std::int32_t c = 0; c < columnCount; ++c) {
        if (CanMove(self->GetCol(c))) {
            return false;
        }
    }
    return true;
}

// Also asks the host's own end condition, which AfterMove does not consult.
void Play2048Field::CheckForGameEnd()
{
    if (IsGameEnd() || (GameEndCheck && GameEndCheck())) {
        GameEnd.Invoke([this] { return ShowReward(); });
    }
}

void Play2048Field::MoveUp() { Move(Side::Up); }
void Play2048Field::MoveDown() { Move(Side::Down); }
void Play2048Field::MoveLeft() { Move(Side::Left); }
void Play2048Field::MoveRight() { Move(Side::Right); }

void Play2048Field::Move(Side side)
{
    if (lockControls || cells.empty()) {
        return;
    }
    wasMove = false;
    // Each line lists its cells so that its elements travel towards the last one.
    std::vector<std::vector<PlayFieldCell*>> lines;
    const bool rows = side == Side::Left || side == Side::Right;
    const std::int32_t count = rows ? rowCount : columnCount;
    for (std::int32_t k = 0; k < count; ++k) {
        std::vector<PlayFieldCell*> line = rows ? GetRow(k) : GetCol(k);
        // GetRow runs to the last column and GetCol to the highest row, which suits Right and Up;
        // Left and Down need the reverse.
        if (side == Side::Left || side == Side::Down) {
            std::reverse(line.begin(), line.end());
        }
        lines.push_back(std::move(line));
    }
    std::vector<engine::Promise<void>> moves;
    for (const auto& line : lines) {
        moves.push_back(LineStep(line));
    }
    // Set before Done is attached: when nothing slides, the promises are already resolved, and a
    // callback run at once must find the lock set so that AfterMove can release it.
    lockControls = true;
    engine::Handle<Play2048Field> self(this);
    engine::Promise<void>::All(moves).Done([self] {
        if (Play2048Field* field = self.Get()) {
            field->AfterMove();
        }
    });
}

// Walks the target index c from the far end back and brings up the nearest element m before it.
// Ids 1, 1, 1, 1 end as two merged pairs in the last two cells: the third merges into the fourth,
// the second slides next to them, and the first merges into the second.
engine::Promise<void> Play2048Field::LineStep(const std::vector<PlayFieldCell*>& line)
{
    engine::Promise<void> last = engine::Promise<void>::Resolved();
    for (int c = static_cast<int>(line.size()) - 1; c >= 0; --c) {
        int m = -1;
        for (int k = c - 1; k >= 0; --k) {
            if (line[static_cast<std::size_t>(k)]->Element != nullptr) {
                m = k;
                break;
            }
        }
        if (m < 0) {
            break;
        }
        last = line[static_cast<std::size_t>(c)]->Element == nullptr ? DragToEmpty(line, c, m) : DragToFull(line, c, m);
    }
    // Slides in a line start together and share moveTime, so the promise of the one started last
    // stands for the line.
    return last;
}

// Ids are raised only after the slide, so a freshly merged element still looks equal to its
// neighbours; Reserved is what keeps a third one out.
bool Play2048Field::CanMerge(const Play2048Element& moving, const Play2048Element* other)
{
    return other != nullptr && other->Cell != nullptr && moving.Cell != nullptr && other->Cell->Id() == moving.Cell->Id()
        && !other->Reserved && !other->Cell->IsMax();
}

engine::Promise<void> Play2048Field::DragToEmpty(const std::vector<PlayFieldCell*>& line, int c, int m)
{
    PlayFieldCell& moving = *line[static_cast<std::size_t>(m)];
    // The cell after c may hold a partner, or may have been left empty by a merge one step
    // earlier. With Ids 1, 1, 1 and a gap, the third goes to the end, the second merges into it
    // from c = 2, and the first, at c = 1, goes on to cell 2 instead of leaving a hole.
    PlayFieldCell* next = c + 1 < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(c + 1)] : nullptr;
    if (next != nullptr && CanMerge(*moving.Element, next->Element)) {
        return Slide(moving, *next, next->Element);
    }
    if (next != nullptr && next->Element == nullptr) {
        return Slide(moving, *next, nullptr);
    }
    return Slide(moving, *line[static_cast<std::size_t>(c)], nullptr);
}

engine::Promise<void> Play2048Field::DragToFull(const std::vector<PlayFieldCell*>& line, int c, int m)
{
    PlayFieldCell& moving = *line[static_cast<std::size_t>(m)];
    PlayFieldCell& target = *line[static_cast<std::size_t>(c)];
    if (CanMerge(*moving.Element, target.Element)) {
        // Marks the arriving element, since it is the one that survives the merge; Merge clears
        // the mark.
        moving.Element->Reserved = true;
        return Slide(moving, target, target.Element);
    }
    // No merge, so the element stops just before the target, unless it is already there.
    if (c - 1 >= 0 && line[static_cast<std::size_t>(c - 1)] != &moving) {
        return Slide(moving, *line[static_cast<std::size_t>(c - 1)], nullptr);
    }
    return engine::Promise<void>::Resolved();
}

// Updates the cells before the animation starts, because the next step of LineStep reads them to
// find the new gaps. A merge partner leaves its cell here but stays visible until the slide lands.
engine::Promise<void> Play2048Field::Slide(PlayFieldCell& from, PlayFieldCell& to, Play2048Element* mergeWith)
{
    Play2048Element* element = from.Element;
    to.Element = element;
    from.Element = nullptr;
    wasMove = true;
    engine::Handle<Play2048Field> self(this);
    engine::Handle<Play2048Element> moving(element);
    engine::Handle<Play2048Element> landed(mergeWith);
    // Kept apart from the landed handle, which may be empty by then; the arriving element has to
    // be raised all the same.
    const bool merges = mergeWith != nullptr;
    return element->Move(GetLocalPosition(to.Row, to.Col), moveTime).Then([self, moving, landed, merges] {
        Play2048Field* field = self.Get();
        if (field != nullptr && merges && moving.Get() != nullptr) {
            field->Merge(*moving.Get(), landed.Get());
        }
    });
}

// The arriving element takes the next kind and the one it landed on is destroyed: two of Id 3,
// showing 8, become one of Id 4, showing 16.
void Play2048Field::Merge(Play2048Element& moving, Play2048Element* landedOn)
{
    if (landedOn != nullptr) {
        engine::Object::Destroy(&landedOn->GetGameObject());
    }
    moving.Cell = GetNextStage(moving);
    moving.Reserved = false;
    moving.UpdateVisual();
    moving.TurnVisual(true);
    moving.CollideAnimation().Done();
}

void Play2048Field::AfterMove()
{
    lockControls = false;
    // Checked before wasMove, since a stuck board is one on which nothing slides. A board filled
    // by the new element below is therefore judged at the next move or by CheckForGameEnd.
    if (IsGameEnd()) {
        GameEnd.Invoke([this] { return ShowReward(); });
        return;
    }
    // A move that shifted nothing earns no new element and no save.
    if (!wasMove) {
        return;
    }
    std::shared_ptr<ICell> next = GetNextCell ? GetNextCell() : nullptr;
    // The element is added before saving, so the stored layout includes it.
    if (next != nullptr) {
        AddElementToRandomEmptyCell(next);
        SaveField.Invoke(CurrentGameField());
        return;
    }
    // No next element means the game is over; the final board is saved before the end is
    // announced. The subscriber receives ShowReward as a function and chooses when to pay, while
    // the field still exists.
    SaveField.Invoke(CurrentGameField());
    GameEnd.Invoke([this] { return ShowReward(); });
}

// Pays the reward of each element on the board and drops its items from that element's place. The
// board is not cleared, so a second call would pay again.
engine::Promise<void> Play2048Field::ShowReward()
{
    engine::Transform& target = DropTarget != nullptr ? *DropTarget : GetTransform();
    for (const auto& line : cells) {
        for (const PlayFieldCell& cell : line) {
            if (cell.Element == nullptr || cell.Element->Cell == nullptr) {
                continue;
            }
            const std::vector<ItemCount> reward = cell.Element->Cell->Reward();
            if (reward.empty()) {
                continue;
            }
            if (Game::User != nullptr && Game::User->Items != nullptr) {
                Game::User->Items->AddItems(reward, Areas::FARM);
            }
            if (Game::HUD) {
                Game::HUD->DropController().DropItems(
                    reward, cell.Element->GetTransform().Position(), target.Position(), true, false);
            }
        }
    }
    // The promise follows a fixed wait, not the end of the drops.
    return Utils::Wait(3);
}
