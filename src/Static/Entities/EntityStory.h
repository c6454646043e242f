#pragma once
// An object of a story or party location's own catalogue: an obstacle the
// player clears with story energy, clicks at a time, a character, or a
// building with production slots. Its footprint has an outer ("x2" by "y2")
// and an inner part ("x1" by "y1"). A building with contract slots produces
// like a farm building, through its production component.

#include "Core/TileBaseType.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EntityStory : public Entity {
public:
    static constexpr std::string_view TYPE_CONTAINER = "container";
    static constexpr std::string_view TYPE_PLANE = "plane";
    static constexpr std::string_view TYPE_DYNAMITE = "dynamite";
    static constexpr std::string_view TYPE_FIELD = "field";
    static constexpr std::string_view TYPE_NPC = "npc";
    static constexpr std::string_view TYPE_PARTICLES = "particles";
    static constexpr std::string_view TYPE_MINI_GAME_DOOR = "mini_game_door";
    static constexpr std::string_view TYPE_INTERACTION = "interaction";
    static constexpr std::string_view PLAYER_ANIM_GIVE = "work_1";
    static constexpr std::string_view PLAYER_ANIM_TAKE = "work_2";
    static constexpr std::string_view PLAYER_ANIM_PECK = "peck";
    static constexpr std::string_view PLAYER_ANIM_CHOP = "chop";
    static constexpr std::string_view PLAYER_ANIM_DIG = "dig";
    static constexpr std::string_view PLAYER_ANIM_CRASH = "crash";
    // An energy count that no clicks reach.
    static constexpr int NOT_CLEARABLE = -1;

    // The price of the slot with the given number: the first entry of its list; none when not sold.
    std::optional<ItemCount> SlotPrice(int slotId) const;
    // The player may clear it: it goes once cleared, and clicks or items clear it.
    bool IsRemovable() const { return !NotRemoveAfter && (EnergyCount >= 0 || !InItems().empty()); }
    // "story_entity_" + text id, localised.
    std::string Name() const override;
    std::string LocalizationNameKey() const { return "story_entity_" + ModelId; }
    std::string LocalizationDescriptionKey() const { return "story_entity_desc_" + ModelId; }
    std::string LocalizationDescription2Key() const { return LocalizationDescriptionKey() + "_2"; }
    // The descriptions take the name as their first parameter; named apart from the base's virtual
    // `Description()` (a parameterless catalogue text), which callers through the base still get.
    std::string StoryDescription() const;
    std::string StoryDescription2() const;
    // The tile kinds of "available_tiles" that the game knows, in order; Ground alone without the key.
    std::vector<TileBaseType> GetAvailableTiles() const override;

    int SizeX() const override { return _outerSizeX; }
    void SetSizeX(int value) override { _outerSizeX = value; }
    int SizeY() const override { return _outerSizeY; }
    void SetSizeY(int value) override { _outerSizeY = value; }

    int InsideSizeX = 0;
    int InsideSizeY = 0;
    // Clicks needed to clear the object; negative for one that cannot be cleared.
    int EnergyCount = 0;
    // Dropped when cleared.
    std::vector<ItemCount> OutItems;
    // Stays on the map once cleared.
    bool NotRemoveAfter = false;
    // Slots a story building starts with.
    int ContractSlots = 0;
    // By the number the bought slot will have.
    engine::json::OrderedMap<int, std::vector<ItemCount>> SlotPrices;
    int RunSpeed = 80;
    std::optional<std::string> AnimName;
    // What the player's character plays working on the object; empty for the default.
    std::string PlayerAnim;
    // The removal effect's name; empty for the default of the object's kind.
    std::string RemoveAnim;
    // The visual stages of a building that changes look as it grows (the party barn).
    int StagesCount = 0;
    bool GoThrowObjects = false;
    // The clip shown over the object when an item search points at it.
    std::optional<std::string> TutorHandClip;
    // The model of an overlay bound over the object on its island; empty for none.
    std::string TopClip;
    // Seconds the removal animation lasts; the drop comes after it.
    float RemoveTime = 0.3f;
    std::optional<std::string> BuildPanel;
    // Seconds after which the object is tapped by itself once the clouds over
    // it clear, its quest is available or the player has its items; -1: never.
    float ClickOnCloudClearTime = -1.0f;
    float ClickOnQuestAvailableTime = -1.0f;
    float ClickOnEnoughItemsTime = -1.0f;
    float AutoClickLockTime = -1.0f;
    bool InitContract = false;
    bool NoContent = false;
    bool CanPlaceDynamite = false;
    std::optional<std::vector<int>> AvailableTileIds;
    // Items the object asks for, and the alternative paid once the player holds all of it.
    std::vector<ItemCount> InItems1;
    std::optional<std::vector<ItemCount>> InItems2;

    // The second list when the player holds it all (checked anew on every call), else the first.
    const std::vector<ItemCount>& InItems() const;
    // The first entry of the asked items; none when nothing is asked.
    std::optional<ItemCount> FirstInItem() const;
    // Which item list the player pays, sent with the removal: 2 for the second, else 0.
    int ItemsPriory() const;

private:
    friend struct engine::json::Mapping<EntityStory>;

    int _outerSizeX = 0;
    int _outerSizeY = 0;
};

ENGINE_JSON_RECORD(EntityStory);
