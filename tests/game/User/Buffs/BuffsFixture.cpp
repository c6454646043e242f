/*
 * Sets up a signed-in player's buff model on a small catalogue and records what the model does to
 * the outside. The constructor puts the clock, the catalogue and the settings in place before the
 * player's Init, then attaches the recording windows and the listener on the operation queue. From
 * there each window call becomes a line in Calls and each queued operation a JSON request in
 * Queued, which QueuedActions() reduces to action names.
 */
#include "game/User/Buffs/BuffsFixture.h"

namespace test {

void RecordingBuffsWindows::OpenNotAvailable(std::string_view textKey)
{
    Calls.push_back("info " + std::string(textKey));
}

engine::Promise<void> RecordingBuffsWindows::OpenStoreFull(const std::shared_ptr<ItemBuff>& buff)
{
    Calls.push_back("store full " + std::to_string(buff->Id));
    return StoreFullAnswer.value_or(engine::Promise<void>::Resolved());
}

BuffsFixture::BuffsFixture()
{
    // The clock reads Now at each call, so a test moves time by changing that member.
    GameTime::SetDeviceClock([this] { return Now; });
    GameTime::SetDirty();
    Game::Static = std::make_shared<StaticData>();
    Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"},
            "2": {"id": 2, "#id": "Money2"},
            "3": {"id": 3, "#id": "Exp"},
            "10": {"id": 10, "#id": "Wheat"}}, "buffs": {
            "100": {"id": 100, "#id": "buff_field", "type": "buffs", "buff_type": "bufffield", "tm": 3600, "val": 50, "item": [10]},
            "101": {"id": 101, "#id": "buff_mill", "type": "buffs", "buff_type": "buffproduction", "tm": 600, "val": 20, "entities": [300]},
            "102": {"id": 102, "#id": "buff_money", "type": "buffs", "buff_type": "carordermoney1", "tm": 600, "val": 10},
            "103": {"id": 103, "#id": "buff_money2", "type": "buffs", "buff_type": "carordermoney1", "tm": 1200, "val": 25},
            "104": {"id": 104, "#id": "buff_mine", "type": "buffs", "buff_type": "buffmine", "tm": 600, "val": 15},
            "105": {"id": 105, "#id": "buff_pause", "type": "buffs", "buff_type": "buffsearchcarpause", "tm": 600, "val": 30},
            "106": {"id": 106, "#id": "buff_exp", "type": "buffs", "buff_type": "carorderexp", "tm": 600, "val": 40}}})"}}));
    Settings settings;
    settings.BUFF_STORE_SLOTS = 2;
    settings.BUFF_ACTIVE_SLOTS = 1;
    settings.BUFF_STORE_PRICES = std::map<int, int>{{1, 10}, {2, 20}, {3, 30}};
    settings.BUFF_ACTIVE_PRICES = std::map<int, int>{{1, 5}, {2, 15}};
    Game::Static->Settings = std::make_shared<Settings>(settings);
    Game::User->Init();
    Buffs().Windows = Windows;
    _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
        // Written out at the moment of queueing, so later changes to the operation do not show in
        // the record.
        Queued.push_back(operation->RequestObject()->Write());
    });
}

BuffsFixture::~BuffsFixture()
{
    // Recording stops first, because the callback writes into this fixture's Queued.
    _queued.Dispose();
    Game::Static.reset();
}

std::vector<std::string> BuffsFixture::QueuedActions() const
{
    std::vector<std::string> actions;
    for (const auto& request : Queued) {
        // A request without an action gives an empty string, so the list keeps the length and
        // order of Queued.
        actions.push_back(request.value("action", ""));
    }
    return actions;
}

} // namespace test
