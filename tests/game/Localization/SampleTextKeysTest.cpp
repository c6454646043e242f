// Every text the client can show on the sample data has its English text: the
// catalogue's and the islands' records, the sample players' quests, stories,
// shops, offers and map objects, the keys the code names literally, the
// tutorials' bubbles and the keys the UI templates carry. Each key is resolved
// the way the client resolves it (the records' own text functions, with the
// files the client holds where the text shows), so a key whose pattern changes
// is caught too. Every other language the sample serves gives each English
// text a text of its own.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/CatalogueFixture.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Map/MapPlaceholders.h"
#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Achievements/Achievement.h"
#include "Static/Achievements/AchievementRank.h"
#include "Static/Achievements/Achievements.h"
#include "Static/Areas/Area.h"
#include "Static/Areas/Areas.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/CarOrders/CarOrderSource.h"
#include "Static/CarOrders/CarOrderSources.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityStory.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/Items.h"
#include "Static/Museum/Collection.h"
#include "Static/Museum/Collections.h"
#include "Static/Museum/MuseumData.h"
#include "Static/PersOrders/PersOrder.h"
#include "Static/PersOrders/PersOrders.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/AnimalsData.h"
#include "Static/Racing/RacingType.h"
#include "Static/Shop/ShopBookmark.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Shop/ShopItem.h"
#include "Static/StaticCollection.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "Tutors/ChangePosition/ChangePositionTutorStep1Phone.h"
#include "Tutors/TutorBegin/TutorScene1.h"
#include "Tutors/TutorBegin/TutorScene2.h"
#include "Tutors/TutorBegin/TutorScene3.h"
#include "Tutors/TutorBegin/TutorScene4.h"
#include "Tutors/TutorBegin/TutorScene5.h"
#include "Tutors/TutorBegin/TutorScene6.h"
#include "Tutors/TutorBegin/TutorScene7.h"
#include "Tutors/TutorBegin/TutorScene8.h"
#include "Tutors/TutorBegin/TutorScene9.h"
#include "Tutors/TutorBegin/TutorScene10.h"
#include "Tutors/TutorBegin/TutorScene12.h"
#include "Tutors/TutorBegin/TutorScene14.h"
#include "Tutors/TutorBegin/TutorScene15.h"
#include "Tutors/TutorBegin/TutorScene16.h"
#include "Tutors/TutorBegin/TutorScene17.h"
#include "Tutors/TutorBegin/TutorScene18.h"
#include "Tutors/TutorBegin/TutorScene19.h"
#include "Tutors/TutorBuff.h"
#include "Tutors/TutorCustomize.h"
#include "Tutors/TutorNotify.h"
#include "Tutors/TutorPanda.h"
#include "Tutors/TutorQuests.h"
#include "Tutors/TutorRacing.h"
#include "Tutors/TutorStoryMap.h"
#include "UI/Screens/FarmerPass/FarmerPassTutorWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassWindowTutor.h"
#include "UI/Screens/Pvp2/PVPAirshipWindowTutor.h"
#include "UI/Screens/Settings/SettingsWindow.h"
#include "UI/StandInLabel.h"
#include "User/Achievements/UserAchievement.h"
#include "User/Achievements/UserAchievements.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/EstateOrders/UserEstateJSONOrder.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/FramerPass/UserOfferFarmerPassThreshold.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/Market/UserMarket.h"
#include "User/Notifications/UserNotification.h"
#include "User/Notifications/UserNotificationGroup.h"
#include "User/Notifications/UserNotifications.h"
#include "User/Offers/UserOfferBeagle.h"
#include "User/Offers/UserOffers.h"
#include "User/Quests/UserQuestAbstract.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Quests/UserTaskAbstract.h"
#include "User/Shop/UserShop.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/json/Parser.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDescription.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sample_text_keys {

namespace fs = std::filesystem;

fs::path SourceFolder() { return fs::path(FARM_SOURCE_DIR); }

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            found.push_back(entry.path());
        }
    }
    return found;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The first argument of a call that starts at `open` (just past its "("): up to
// the first comma or bracket that closes at depth zero, strings skipped whole.
std::string_view FirstArgument(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                i += text[i] == '\\' ? 1 : 0;
            }
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == '}' || c == ']') && depth-- == 0) {
            return text.substr(open, i - open);
        } else if (c == ',' && depth == 0) {
            return text.substr(open, i - open);
        }
    }
    return {};
}

// The string literals of an argument that names its key whole ("key", or
// either branch of a choice); none for a key built by joining texts or by a
// function of its own (a prefix handed to it is no key).
std::vector<std::string> LiteralKeys(std::string_view argument)
{
    std::vector<std::string> keys;
    if (argument.find('+') != std::string_view::npos || argument.find('(') != std::string_view::npos) {
        return keys;
    }
    for (auto start = argument.find('"'); start != std::string_view::npos; start = argument.find('"', start + 1)) {
        const auto end = argument.find('"', start + 1);
        if (end == std::string_view::npos) {
            break;
        }
        keys.emplace_back(argument.substr(start + 1, end - start - 1));
        start = end;
    }
    return keys;
}

// Every key a Localize call of the game's code names literally, and every key
// a caption is set from (which shows it again after a language switch),
// comments left out.
std::set<std::string> KeysNamedInCode()
{
    std::set<std::string> keys;
    for (const auto& path : FilesUnder(SourceFolder() / "src", ".cpp")) {
        const std::string text = test::ReadText(path);
        for (const std::string_view call : {"Localize(", "SetCaption("}) {
            for (auto at = text.find(call); at != std::string::npos; at = text.find(call, at + call.size())) {
                const auto lineStart = text.rfind('\n', at) + 1;
                const bool commented = text.substr(lineStart, at - lineStart).find("//") != std::string::npos;
                if (commented || (at > 0 && IsWordChar(text[at - 1]) && text.compare(at - 2, 2, "::") != 0)) {
                    continue;
                }
                for (auto& key : LiteralKeys(FirstArgument(text, at + call.size()))) {
                    if (!key.empty()) {
                        keys.insert(std::move(key));
                    }
                }
            }
        }
    }
    return keys;
}

// A template text that is a key: a lower-case word or words joined by "_".
// Single glyphs ("x", "?") and counts ("x0", "1/1") are drawn as they are.
bool IsKeyShaped(std::string_view text)
{
    if (text.size() < 2 || !std::islower(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    bool afterUnderscore = false;
    for (const char c : text) {
        const bool lower = std::islower(static_cast<unsigned char>(c)) != 0;
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (c == '_') {
            afterUnderscore = true;
        } else if (!lower && !(digit && afterUnderscore)) {
            return false;
        }
    }
    return text.back() != '_';
}

template <class T>
void NameAll(const StaticCollection<T>& records)
{
    for (const auto& [id, record] : *records.All) {
        record->Name();
    }
}

std::string Joined(const std::set<std::string>& keys)
{
    std::string text;
    for (const auto& key : keys) {
        text += "\n  " + key;
    }
    return text;
}

class SampleTextKeysTest : public test::CatalogueFixture {
protected:
    // On the farm the client holds the main file's texts only.
    SampleTextKeysTest()
    {
        Game::Static->LoadWithCrc(*test::SamplePart());
        Game::Localization = std::make_shared<GameLocalization>(_services);
        LoadTexts(GameLocalization::MainFileName("en"));
    }

    ~SampleTextKeysTest() override { Game::Localization.reset(); }

    static void LoadTexts(const std::string& file)
    {
        EXPECT_TRUE(Game::Localization->LoadFile(test::ReadText(test::SampleCatalogueFolder() / file))) << file;
    }

    // The keys asked for so far that have no English text.
    std::set<std::string> Missing() const { return {_services.MissingKeys.begin(), _services.MissingKeys.end()}; }

    static void Require(const std::string& key) { Game::Localize(key); }

    // The line an advert's reward shows under its button, as the advert reward fills it.
    static void RequireAdvertText(const std::optional<std::string>& key, const std::optional<std::vector<std::string>>& args)
    {
        if (key && !key->empty()) {
            Game::Localize(*key, args.value_or(std::vector<std::string>{}));
        }
    }

    // A label the client drew without looking it up (a raw id) is no text of
    // the localisation; labels take no parameters, so each is a text whole.
    void RequireLabelOf(const UserMapObject& object)
    {
        const std::string label = MapPlaceholders::LookOf(object).Label;
        bool known = label.empty();
        for (const auto& [key, text] : Game::Localization->LocalizePairs()) {
            known = known || text == label;
        }
        if (!known) {
            _rawLabels.insert(label);
        }
    }

    std::set<std::string> _rawLabels;

    // The sample player of the file, applied as the client applies a player's record.
    static std::shared_ptr<UserData> SamplePlayer(const std::string& file)
    {
        auto record = engine::json::FromText<ServerUser>(test::ReadText(SourceFolder() / "data" / "sample" / file));
        EXPECT_TRUE(record && record->Info) << file;
        auto user = std::make_shared<UserData>();
        user->RegisterData = std::make_shared<UserRegisterData>();
        user->RegisterData->Uid = record && record->Info ? record->Info->Uid : std::string();
        user->Init();
        Game::User = user;
        if (record) {
            user->Update(*record);
        }
        return user;
    }

    FakeLocalizationServices _services;
};

// Keys built from data the sample does not hold are left out:
// - "map_" and "map_desc_" (an area's own name): no screen shows it;
// - "repair_desc_": the repair window opens for a collector's house without its slot, and the sample's dogs house has it;
// - "island_need_desc_": no window asks for an island's need yet;
// - "estate_helicopter_contract_hint_puzzle_in_box_": no sample product is kept in a box;
// - "offer_title_" of the production-slot and animal offers: the sample players have none.
TEST_F(SampleTextKeysTest, EveryCatalogueRecordHasItsEnglishTexts)
{
    for (const auto& item : Game::Static->Items->AllItems()) {
        item->Name();
        item->GetDescription(true);
        // A booster's hint builds its title's key itself.
        if (const auto* buff = dynamic_cast<const ItemBuff*>(item.get())) {
            Require("buff_type_title_" + std::to_string(buff->BuffType()));
        }
    }
    for (const auto& [id, season] : *Game::Static->FarmerPass->All) {
        season->getName();
        // A season without its offer has no opening text: its key would end in "_".
        if (season->OfferId) {
            season->getOpenDesc();
        }
    }
    for (const auto& contract : Game::Static->Contracts->AllWithDynamic()) {
        contract->Name();
        // Production and planting panels float this key when the products are missing.
        if (!contract->HintNoItems.empty()) {
            Require(contract->HintNoItems);
        }
    }
    for (const auto& [id, achievement] : *Game::Static->Achievements->All) {
        for (const auto& [rankId, rank] : achievement->Ranks) {
            if (rank.Advert) {
                RequireAdvertText(rank.Advert->TranslKey, rank.Advert->TranslArgs);
            }
        }
    }
    NameAll(*Game::Static->Entities);
    NameAll(*Game::Static->ShopBookmarks);
    NameAll(*Game::Static->CarOrderSources);
    NameAll(*Game::Static->PersOrders);
    NameAll(*Game::Static->ZooData);
    for (const auto& [id, collection] : *Game::Static->MuseumData->Collections()->All) {
        collection->Name();
        collection->Desc();
    }
    for (const auto& [id, animal] : *Game::Static->AnimalsData->All) {
        animal->Nickname();
        for (const auto& property : animal->Properties) {
            property.Name();
        }
    }
    // The language window and the zoo's windows build their keys themselves.
    for (const auto& code : Game::Static->CommunitiesData->Langs) {
        Require("language_" + code);
    }
    for (const auto& [id, type] : *Game::Static->ZooTypes->All) {
        Require("island_animal_type_" + std::to_string(id));
    }
    EXPECT_EQ(Joined(Missing()), "");
}

// An island's own catalogue names its objects after its kind of map, with the
// texts the client adds on that island: the islands' file and the island's own
// (when the island has one), each island on its own.
TEST_F(SampleTextKeysTest, EveryIslandsObjectsHaveTheirEnglishNames)
{
    int islands = 0;
    for (const auto& entry : fs::directory_iterator(test::SampleCatalogueFolder())) {
        const auto name = entry.path().filename().string();
        if (!name.starts_with("island_")) {
            continue;
        }
        auto data = engine::json::FromText<ServerLocationData>(test::ReadText(entry.path()));
        ASSERT_TRUE(data) << name;
        const auto area = Game::Static->Areas->Get(data->Id);
        ASSERT_NE(area, nullptr) << name;
        ++islands;
        Game::Localization = std::make_shared<GameLocalization>(_services);
        LoadTexts(GameLocalization::MainFileName("en"));
        LoadTexts(GameLocalization::IslandsFileName("en"));
        if (fs::exists(test::SampleCatalogueFolder() / GameLocalization::IslandFileName(data->Id, "en"))) {
            LoadTexts(GameLocalization::IslandFileName(data->Id, "en"));
        }
        if (area->IsStory()) {
            NameAll(StaticCollection<EntityStory>(&data->Entities));
        } else if (area->IsEstate() || area->IsEstate2()) {
            NameAll(StaticCollection<EntityEstate>(&data->Entities));
        }
    }
    EXPECT_GT(islands, 0);
    EXPECT_EQ(Joined(Missing()), "");
}

// What the sample players' farms, shops, quests and story map show: every object's
// label on the map, every quest with its tasks, every chapter and island.
TEST_F(SampleTextKeysTest, EverySamplePlayersQuestsStoriesAndObjectsHaveTheirEnglishTexts)
{
    // A walk that reaches nothing would pass on any data.
    std::size_t objects = 0;
    std::size_t quests = 0;
    std::size_t chapters = 0;
    for (const char* file : {"player.json", "player_tutor.json"}) {
        auto user = SamplePlayer(file);
        for (const auto& [areaId, map] : user->Maps->Maps()) {
            objects += map->MapObjects().size();
            for (const auto& [id, object] : map->MapObjects()) {
                RequireLabelOf(*object);
            }
        }
        for (auto* quest : user->Quests != nullptr ? user->Quests->QuestsToShow() : std::vector<UserQuestAbstract*>{}) {
            ++quests;
            RequireAdvertText(quest->TranslKey(), quest->TranslArgs());
            quest->Title();
            quest->Description();
            for (auto* task : quest->Tasks()) {
                task->Description();
            }
        }
        for (const auto& [id, offer] : *user->Shop->All) {
            offer->Name();
            if (offer->Locker) {
                offer->Locker->Description();
            }
        }
        for (auto* achievement : user->Achievements->All) {
            achievement->Title();
            achievement->Desc();
        }
        for (const auto* packs : {&user->BankPacks->MoneyPacks, &user->BankPacks->CrystalPacks}) {
            for (const auto& pack : *packs) {
                pack->Name();
                pack->Desc();
            }
        }
        for (const auto& pass : user->Offers->GetAllByType<UserOfferFarmerPass>()) {
            for (const auto& threshold : pass->getThresholdsFromCountToCount(0, std::numeric_limits<int>::max())) {
                if (threshold->needAnim()) {
                    threshold->getChestTitle();
                    threshold->getChestDesc(threshold->Premium);
                }
            }
        }
        // The beagle says one of its bubble's keys over the farm.
        for (const auto& beagle : user->Offers->GetAllByType<UserOfferBeagle>()) {
            for (const std::string& message : beagle->BubbleMessages) {
                Require(message);
            }
        }
        for (const auto& [slot, order] : user->EstateOrders->All) {
            if (const auto& data = order != nullptr ? order->OrderData() : nullptr) {
                data->Name();
                data->Desc();
            }
        }
        // The notification settings build their rows' keys themselves.
        for (const auto& group : user->Notifications->Groups) {
            Require("ns_section_group_" + std::to_string(group->id));
        }
        for (const auto& notification : user->Notifications->Notifications) {
            Require("ns_section_name_" + std::to_string(notification->id));
        }
        chapters += user->UserStories->Chapters.All.size();
        for (const auto& [id, chapter] : user->UserStories->Chapters.All) {
            chapter->Title();
            chapter->TitleShort();
            for (const auto& island : chapter->IslandsInOrder()) {
                island->Title();
            }
        }
        for (const auto& [areaId, story] : user->UserStories->All()) {
            story->Title();
            story->Desc();
        }
    }
    // Characters the farm stages without a catalogue record.
    RequireLabelOf(UserMapObject(-1, Entity::GetFake(MapObjectEstatePostman::MODEL_ID), nullptr));
    EXPECT_GT(objects, 0u);
    EXPECT_GT(quests, 0u);
    EXPECT_GT(chapters, 0u);
    EXPECT_EQ(Joined(Missing()), "");
    EXPECT_EQ(Joined(_rawLabels), "") << "labels drawn without their text";
}

TEST_F(SampleTextKeysTest, EveryKeyTheCodeNamesHasItsEnglishText)
{
    const auto keys = KeysNamedInCode();
    // A walk that finds nothing would pass on any data.
    ASSERT_GT(keys.size(), 100u);
    for (const auto& key : keys) {
        Require(key);
    }
    EXPECT_EQ(Joined(Missing()), "");
}

// The tutorials keep their bubbles' keys in constants of their own.
TEST_F(SampleTextKeysTest, EveryTutorialBubbleHasItsEnglishText)
{
    for (const char* key : {
        TutorScene1::BubbleThoughtsText,
        TutorScene2::BubbleThoughtsText,
        TutorScene3::BubbleThoughtsText,
        TutorScene4::BubbleThoughtsText,
        TutorScene5::BubbleThoughtsText,
        TutorScene6::BubbleThoughtsText,
        TutorScene7::BubbleThoughtsText,
        TutorScene8::BubbleThoughtsText,
        TutorScene9::BubbleThoughtsText,
        TutorScene10::BubbleThoughtsText,
        TutorScene12::BubbleThoughtsText,
        TutorScene14::BubbleThoughtsText,
        TutorScene15::BubbleThoughtsText,
        TutorScene16::BubbleThoughtsText,
        TutorScene17::BubbleThoughtsText,
        TutorScene18::BubbleThoughtsText,
        TutorScene19::BubbleThoughtsText,
        TutorScene19::BubbleThoghtsEndText,
        ChangePositionTutorStep1Phone::BUBBLE_KEY,
        TutorBuff::BUBBLE_KEY,
        TutorCustomize::BUBBLE_KEY,
        TutorNotify::BUBBLE_KEY,
        TutorPanda::BUBBLE_KEY,
        TutorQuests::BUBBLE_KEY,
        TutorRacing::BUBBLE_KEY,
        TutorStoryMap::BUBBLE_KEY}) {
        Require(key);
    }
    EXPECT_EQ(Joined(Missing()), "");
}

// Windows build some keys from a prefix and what they show (a tutorial's
// step, a login button's network), which no literal in the code names whole.
TEST_F(SampleTextKeysTest, EveryKeyAWindowBuildsFromAPrefixHasItsEnglishText)
{
    struct NumberedKeys {
        std::string Prefix;
        std::vector<int> Steps;
    };
    std::vector<int> pvpSteps;
    for (int step = PVPAirshipWindowTutor::FIRST_STEP; step <= PVPAirshipWindowTutor::LAST_STEP; ++step) {
        pvpSteps.push_back(step);
    }
    const std::vector<NumberedKeys> windows = {
        {PVPAirshipWindowTutor::TEXT_KEY_PREFIX, pvpSteps},
        // The window's own first line, the board tutor's second thought, then
        // the pass tutorial's hint steps.
        {FarmerPassWindowTutor::TEXT_KEY_PREFIX, {1, 2, 3, 4, 5, 7, 8, 9}},
    };
    for (const auto& window : windows) {
        for (const int step : window.Steps) {
            Require(window.Prefix + std::to_string(step));
        }
    }
    for (int page = 0; page < FarmerPassTutorWindow::PAGE_COUNT; ++page) {
        Require(FarmerPassTutorWindow::PageKey(page));
    }
    for (const char* network : {"fb_2", "apple", "vk", "ok", "mm", "gpg", "gsi", "hsi"}) {
        Require(std::string(SettingsWindow::LOGIN_LABEL_PREFIX) + network);
    }
    // The refusal the development server gives a purchase of goods sold meanwhile.
    constexpr int SOLD_MEANWHILE = 1;
    Require(UserMarket::PURCHASE_ERROR_KEY_PREFIX + std::to_string(SOLD_MEANWHILE));
    EXPECT_EQ(Joined(Missing()), "");
}

// A text that names its key ("@hud_shop") is a key; captions otherwise stand
// for a picture the machine has no art for; every other key-shaped text of a
// template is a key, and so is the word of a picture without art.
TEST_F(SampleTextKeysTest, EveryKeyATemplateCarriesHasItsEnglishText)
{
    int keys = 0;
    for (const auto& path : FilesUnder(SourceFolder() / "data" / "Resources", ".json")) {
        auto builder = engine::UiDescription::FromText(path.string(), test::ReadText(path));
        if (!builder) {
            continue;
        }
        engine::GameObject& root = engine::Template(path.stem().string(), *builder).Instantiate();
        for (auto* text : root.GetComponentsInChildren<engine::Text>(true)) {
            const std::string& value = text->GetText();
            if (value.starts_with('@') && value.size() > 1) {
                Require(value.substr(1));
                ++keys;
            } else if (text->GetGameObject().Name() != "caption" && IsKeyShaped(value)) {
                Require(value);
                ++keys;
            }
        }
        // A picture without art names what it shows in a word the player reads in their language.
        for (auto* image : root.GetComponentsInChildren<engine::Image>(true)) {
            const auto standIn = image->GetSprite() ? engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath) : std::nullopt;
            if (const auto key = standIn ? StandInLabel::KeyOf(standIn->Label) : std::nullopt) {
                Require(*key);
                ++keys;
            }
        }
        engine::Object::DestroyImmediate(&root);
    }
    EXPECT_GT(keys, 0);
    EXPECT_EQ(Joined(Missing()), "");
}

// A file's texts, key to text; none for a missing file or one that is no
// object of texts.
std::optional<std::map<std::string, std::string>> TextsIn(const fs::path& path)
{
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    const auto parsed = engine::json::Parse(test::ReadText(path));
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : parsed->items()) {
        texts[key] = value.is_string() ? value.get<std::string>() : std::string();
    }
    return texts;
}

// What a translation carries over from its English text: the parameter marks
// the client fills, both written line breaks and the inline tags.
std::multiset<std::string> MarksOf(const std::string& text)
{
    static const std::regex mark(R"(@\d|<[^>]*>|\\n|\n)");
    std::multiset<std::string> marks;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it) {
        marks.insert(it->str());
    }
    return marks;
}

// The locales whose main file the sample holds, English left out.
std::vector<std::string> TranslatedLocales()
{
    constexpr std::string_view Prefix = "lang_main_";
    constexpr std::string_view Suffix = ".json";
    std::vector<std::string> locales;
    for (const auto& entry : fs::directory_iterator(test::SampleCatalogueFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(Prefix) && name.ends_with(Suffix) && name != GameLocalization::MainFileName("en")) {
            locales.push_back(name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size()));
        }
    }
    std::sort(locales.begin(), locales.end());
    return locales;
}

// A player who picks another language reads its texts, on the farm and on the
// islands: each English file of texts has its twin in every language, with a
// text for every English key that keeps the English text's marks.
TEST(SampleTranslationsTest, EveryEnglishTextHasItsTextInEveryLanguageOfTheSample)
{
    const auto locales = TranslatedLocales();
    ASSERT_EQ(locales, (std::vector<std::string>{"pt", "ru"}));
    constexpr std::string_view EnglishSuffix = "_en.json";
    std::set<std::string> faults;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(test::SampleCatalogueFolder())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("lang_") || !name.ends_with(EnglishSuffix)) {
            continue;
        }
        const auto english = TextsIn(entry.path());
        ASSERT_TRUE(english) << name;
        ++files;
        // The client numbers a text's parameters from @1; an @0 is dropped and the player reads no number.
        for (const auto& [key, text] : *english) {
            if (MarksOf(text).contains("@0")) {
                faults.insert(name + ": " + key + " has a parameter @0 the client never fills");
            }
        }
        for (const auto& locale : locales) {
            const std::string twin = name.substr(0, name.size() - EnglishSuffix.size()) + "_" + locale + ".json";
            const auto translated = TextsIn(test::SampleCatalogueFolder() / twin);
            if (!translated) {
                faults.insert(twin + " is missing");
                continue;
            }
            for (const auto& [key, text] : *english) {
                const auto found = translated->find(key);
                if (found == translated->end() || found->second.empty()) {
                    faults.insert(twin + ": " + key + " has no text");
                } else if (MarksOf(found->second) != MarksOf(text)) {
                    faults.insert(twin + ": " + key + " does not keep the marks of \"" + text + "\"");
                }
            }
        }
    }
    // The main file and the islands' files.
    EXPECT_GT(files, 1);
    EXPECT_EQ(Joined(faults), "");
}

} // namespace sample_text_keys
