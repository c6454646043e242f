#pragma once
// An estate whose bubbles stand in rooms and take their next skins for
// puzzle pictures of 9 pieces, each skin rewarding estate currency; the book
// opens on the fixture's window stack. The book's remembered room and pages
// are forgotten after each test.

#include "game/UI/Screens/Estate/EstateScreensFixture.h"

#include "Static/Items/PuzzleItem.h"
#include "UI/Screens/Estate/PuzzleBookWindow.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapLevelComponent.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace test {

class PuzzleBookFixture : public EstateScreensFixture {
protected:
    static constexpr int PIECES = 9;
    static constexpr int SKIN_REWARD = 5;
    // Pieces count on the farm.
    static constexpr int PIECES_AREA = 1;

    ~PuzzleBookFixture() override
    {
        PuzzleBookWindow::LastActiveBookmark = -1;
        PuzzleBookWindow::_lastActivePage.clear();
    }

    // The picture of the bubble's level: one item per bubble and level.
    static int PictureOf(int bubbleId, int level) { return 1000 + bubbleId * 10 + level; }

    // Levels 1 to 3; each of `paid` is bought with its own picture and rewards SKIN_REWARD estate currency.
    static std::shared_ptr<UserMapObjectEstate> PlacePuzzleBubble(
        int id, int room, const std::vector<int>& paid = {2})
    {
        auto model = PlaceBubble(id, {id % 20, 2 + id / 20});
        auto* entity = dynamic_cast<EntityEstate*>(model->Entity.get());
        for (int level : paid) {
            auto puzzle = std::make_shared<PuzzleItem>("puzzle_" + std::to_string(PictureOf(id, level)), PIECES);
            puzzle->Id = PictureOf(id, level);
            (*Game::Static->Items->All)[puzzle->Id] = puzzle;
            EntityEstateLevel& record = *entity->Levels.find(level)->second;
            record.InItems = std::vector<ItemCount>{ItemCount(puzzle->Id, 1)};
            record.OutItems = std::vector<ItemCount>{ItemCount(ESTATE_MONEY, SKIN_REWARD)};
        }
        model->GetUserMapComponent<UserMapEstateBubbleComponent>()->SetRegion(room);
        LevelsOf(FirstEstate()).SetLevel(1, false, *model);
        return model;
    }
    // Each bubble in its room with a quest of its own waiting for its level 2, the quests in the order given.
    static void PlaceRooms(const std::vector<std::pair<int, int>>& bubbleRooms)
    {
        std::vector<QuestOf> quests;
        for (const auto& [id, room] : bubbleRooms) {
            PlacePuzzleBubble(id, room);
            quests.push_back({static_cast<int>(quests.size()) + 1, false, {WaitLevel(id, id, 2, 2)}});
        }
        GiveQuests(quests);
    }
    // Shows the estate with its rooms up to `lastOpened` open.
    void ShowRooms(int lastOpened)
    {
        Show(FirstEstate());
        OpenRoomsUpTo(lastOpened);
    }
    static void GivePieces(int bubbleId, int count, int level = 2)
    {
        Give(PictureOf(bubbleId, level), count, PIECES_AREA);
    }
    // Rooms after `room` stay locked.
    static void OpenRoomsUpTo(int room)
    {
        FirstEstate().GetUserMapComponent<UserMapLevelComponent>()->LockedRegions = std::set<int>{room + 1};
    }
    PuzzleBookWindow* OpenBook(MapObjectEstateBubbleComponent* bubble = nullptr)
    {
        PuzzleBookWindow* book = PuzzleBookWindow::Of(Windows(), bubble);
        Frames(5);
        return book;
    }
    EstateGroupBubble* Group(int bubbleId) { return Groups().GetGroupBubble(bubbleId); }
};

} // namespace test
