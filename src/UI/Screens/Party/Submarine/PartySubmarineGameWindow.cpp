/*
 * Opens and sets up the party version of the submarine run. Of loads the skeleton first, then
 * opens the window with Init as its asynchronous setup. BuildLayout puts the party's controller,
 * items container and pool into the plain run's layout and adds the party's item templates, while
 * OnAwake makes sure the ingredients strip is there. Init prepares the run, shows the party's coin
 * and starts the controller; the music changes when the controller is done. Party points to an
 * offer the window does not own, and _partyMap supplies the ingredients.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Items/Items.h"
#include "Static/Party/PartySubmarineGameMap.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/OffersController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarinePatternCreator.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameBigBonus.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameController.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameFlow.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredient.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredientsPanel.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameItemsContainer.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameItemsPool.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float PARTY_MUSIC_FADE = 2;
constexpr int PARTY_FLOW_PICTURES = 3;
// The middle of an item's 60 x 60 tile, where its pictures lie (children are placed from the tile's corner).
constexpr engine::Vector2 ITEM_MIDDLE{30, 30};
// Height of the strip made here, its row and each count view, so a view centred at half of it, 55,
// fills the row from 0 to 110.
constexpr float INGREDIENT_ROW_HEIGHT = 110;
// The foam of the stream, drawn until its art comes; the pulse tints it.
constexpr engine::Color FLOW_PICTURE{0.8f, 0.95f, 1, 0.9f};

// The party's own kinds, after the plain ones.
void AddPartyItemTemplates(SubmarineGameLayout& layout)
{
    // The names given here have to match those in RegisterPatternCreator's table, or the pattern
    // creator gets no template for the kind.
    auto& items = layout.Controller->_gameItems;
    items.push_back({"ingredient",
        SubmarineGameLayout::ItemTemplate("Items/ingredient", {1, 0.55f, 0.2f, 1}, [](engine::GameObject& root) -> SubmarineGameItem& {
            engine::GameObject& picture = engine::GameObject::Create("image", &root);
            SubmarineGameLayout::Rect(picture, ITEM_MIDDLE, {50, 50});
            auto& ingredient = root.AddComponent<PartySubmarineGameIngredient>();
            ingredient.image = &picture.AddComponent<engine::Image>();
            engine::GameObject& glow = engine::GameObject::Create("glowAnimation", &root);
            // The glow starts hidden; the ingredient gets a pointer to switch it by.
            glow.SetActive(false);
            ingredient.glowAnimation = &glow;
            return ingredient;
        })});
    items.push_back({"flow", SubmarineGameLayout::ItemTemplate("Items/flow", {0.5f, 0.8f, 1, 0.6f},
                                 [](engine::GameObject& root) -> SubmarineGameItem& {
                                     auto& flow = root.AddComponent<PartySubmarineGameFlow>();
                                     for (int k = 0; k < PARTY_FLOW_PICTURES; ++k) {
                                         engine::GameObject& picture = engine::GameObject::Create("image" + std::to_string(k), &root);
                                         // The pictures stand at x 0, 30 and 60; at 24 wide they
                                         // leave gaps of 6 between them.
                                         SubmarineGameLayout::Rect(picture, {30.0f * static_cast<float>(k), ITEM_MIDDLE.y}, {24, 24});
                                         auto& image = picture.AddComponent<engine::Image>();
                                         image.SetSprite(engine::SpriteStandIn{FLOW_PICTURE, ""}.ToSprite());
                                         flow.images.push_back(&image);
                                     }
                                     return flow;
                                 })});
    items.push_back({"big_bonus", SubmarineGameLayout::ItemTemplate("Items/big_bonus", {0.2f, 1, 0.6f, 1},
                                      [](engine::GameObject& root) -> SubmarineGameItem& {
                                          return root.AddComponent<PartySubmarineGameBigBonus>();
                                      })});
}

// The pattern creator of the catalogue, made from the run's item templates the first time a run is set up.
void RegisterPatternCreator(const SubmarineGameLayout& layout)
{
    // Once the path is registered, later runs leave it as it is. The empty pattern is checked here
    // because it is dereferenced below.
    if (engine::Resources::Contains(PartySubmarineStatic::PATTERN_CREATOR_PATH) || !layout.Controller->EmptyPatternTemplate) {
        return;
    }
    const SubmarineGameController& controller = *layout.Controller;
    // The templates are captured by value, because the registered function can outlive this layout
    // and the window it belongs to.
    engine::Resources::Register(PartySubmarineStatic::PATTERN_CREATOR_PATH,
        [empty = *controller.EmptyPatternTemplate, items = controller._gameItems](engine::GameObject& root) {
            auto& creator = root.AddComponent<SubmarinePatternCreator>();
            creator.EmptyPattern = empty;
            const std::pair<const char*, std::optional<engine::Template>*> kinds[] = {{"coin", &creator.coinItem},
                {"battery", &creator.batteryItem}, {"boost", &creator.boostItem}, {"part_1", &creator.part1Item},
                {"part_2", &creator.part2Item}, {"part_3", &creator.part3Item}, {"rand", &creator.randomItem},
                {"rand_2", &creator.random2Item}, {"bonus", &creator.bonusItem}, {"geyser", &creator.geyserItem},
                {"fish", &creator.fishItem}, {"ingredient", &creator.ingredientItem}, {"flow", &creator.flowItem},
                {"big_bonus", &creator.bigBonusItem}};
            for (const auto& [type, slot] : kinds) {
                // A kind with no entry leaves its slot untouched; if two entries share a type, the
                // later one wins, as the loop does not stop at a match.
                for (const auto& entry : items) {
                    if (entry.ItemType == type) {
                        *slot = entry.Template;
                    }
                }
            }
            // Gives the creator a way to fix an ingredient's item without knowing the party class;
            // objects without that component are passed over.
            creator.SetManualItemId = [](engine::GameObject& ingredient, std::int32_t itemId) {
                if (auto* item = ingredient.GetComponent<PartySubmarineGameIngredient>()) {
                    item->ManualItemId = itemId;
                }
            };
        });
}

} // namespace

engine::Promise<PartySubmarineGameWindow*> PartySubmarineGameWindow::Of(
    std::shared_ptr<PartySubmarineGameMap> submarineGameMap, std::shared_ptr<SubmarineGameConfig> config)
{
    // The shared pointer is captured below, so the offer stays alive while the skeleton loads. The
    // cast yields null when the current offer is of another type.
    auto party = std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(OffersController::GetStoryOfferParty());
    AssetsManager* assets = AssetsManager::Instance();
    if (party == nullptr || party->Submarine == nullptr || Game::Windows() == nullptr) {
        return engine::Promise<PartySubmarineGameWindow*>::Resolved(nullptr);
    }
    const std::string path = std::string(SKELETON_PATH) + std::string(party->Submarine->SpineAssetName());
    // Without an assets loader the run still opens, with null skeleton data passed on to the
    // controller.
    auto skeleton = assets != nullptr && assets->Loader
        ? assets->Loader->Load<engine::SkeletonData>(path)
        : engine::Promise<AssetsLoader::Loaded<engine::SkeletonData>>::Resolved(nullptr);
    return skeleton.Then([party, submarineGameMap, config](const AssetsLoader::Loaded<engine::SkeletonData>& data) {
        // Asked for again rather than captured, since the window controller may have gone while
        // the skeleton was loading.
        WindowsController* windows = Game::Windows();
        if (windows == nullptr) {
            return engine::Promise<PartySubmarineGameWindow*>::Resolved(nullptr);
        }
        return windows->ScreenChangeAsync<PartySubmarineGameWindow>(false,
            [party, submarineGameMap, config, data](PartySubmarineGameWindow& window) {
                // Init's promise is handed back, so the screen change can wait for the
                // controller's setup.
                return window.Init(*party, submarineGameMap, config, data);
            },
            false, true);
    });
}

void PartySubmarineGameWindow::OnAwake()
{
    SubmarineGameWindow::OnAwake();
    engine::GameObject* strip = TrainLayout::Node(GetGameObject(), "ingredientsPanel");
    if (strip == nullptr) {
        // A layout without the strip gets it where the window's own layout puts it: under the top bar.
        strip = &engine::GameObject::Create("ingredientsPanel", &GetGameObject());
        // The pivot and both anchors are {0, 1}, so the strip hangs from the window's top left
        // corner, 40 to the right and 135 down.
        auto& rect = SubmarineGameLayout::Rect(*strip, {40, -135}, {0, INGREDIENT_ROW_HEIGHT}, {0, 1});
        rect.SetAnchors({0, 1}, {0, 1});
    }
    engine::GameObject* row = strip->Find("container");
    if (row == nullptr) {
        row = &engine::GameObject::Create("container", strip);
        SubmarineGameLayout::Rect(*row, {0, 0}, {0, INGREDIENT_ROW_HEIGHT}, {0, 0});
    }
    // The mask clips the row to the strip; it is added only when the layout did not bring one.
    if (strip->GetComponent<engine::RectMask2D>() == nullptr) {
        strip->AddComponent<engine::RectMask2D>();
    }
    ingredientsPanel = &strip->AddComponent<PartySubmarineGameIngredientsPanel>();
    ingredientsPanel->panel = &engine::RectTransform::Ensure(*strip);
    ingredientsPanel->container = &engine::RectTransform::Ensure(*row);
    // A view stands on the row's middle line: its picture above, its count under it.
    ingredientsPanel->itemTemplate.emplace("Items/ingredientCount", [](engine::GameObject& root) {
        SubmarineGameLayout::Rect(root, {0, INGREDIENT_ROW_HEIGHT / 2}, {80, INGREDIENT_ROW_HEIGHT}, {0, 0.5f});
        engine::GameObject& icon = engine::GameObject::Create("icon", &root);
        // Measured from the bottom of the 110 high view, the picture covers 40 to 100 and the
        // count 5 to 35, so they do not overlap.
        SubmarineGameLayout::Rect(icon, {40, 70}, {60, 60});
        // Neither the picture nor the count takes touches, so they do not block what lies under
        // the strip.
        icon.AddComponent<engine::Image>().SetRaycastTarget(false);
        engine::GameObject& count = engine::GameObject::Create("count", &root);
        SubmarineGameLayout::Rect(count, {40, 20}, {80, 30});
        auto& text = count.AddComponent<engine::Text>();
        text.SetFontSize(26);
        text.SetColor(engine::Color::White());
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetRaycastTarget(false);
        TrainLayout::Cell(root);
    });
    CollectIngredients = ingredientsPanel->panel;
}

SubmarineGameLayout PartySubmarineGameWindow::BuildLayout()
{
    SubmarineGameLayout::Kinds kinds;
    // PartyGameController casts to this class; with another controller it returns null and Init
    // finishes without starting the run.
    kinds.Controller = [](engine::GameObject& object) -> SubmarineGameController& {
        return object.AddComponent<PartySubmarineGameController>();
    };
    kinds.Items = [](engine::GameObject& object) -> SubmarineGameItemsContainer& {
        return object.AddComponent<PartySubmarineGameItemsContainer>();
    };
    kinds.Pool = [](engine::GameObject& object) -> SubmarineGameItemsPool& {
        return object.AddComponent<PartySubmarineGameItemsPool>();
    };
    SubmarineGameLayout layout = SubmarineGameLayout::Build(*this, kinds);
    // Must come before RegisterPatternCreator, which copies the item list: in the other order the
    // slots for ingredient, flow and big_bonus would find no entry.
    AddPartyItemTemplates(layout);
    RegisterPatternCreator(layout);
    return layout;
}

engine::Promise<void> PartySubmarineGameWindow::Init(UserStoryOfferPartyHawaii& party,
    std::shared_ptr<PartySubmarineGameMap> submarineGameMap, std::shared_ptr<SubmarineGameConfig> config,
    std::shared_ptr<const engine::SkeletonData> skeletonDataAsset)
{
    // Set before ShowPartyCoin, which reads Party to find the coin.
    Party = &party;
    // Kept in its party type beside the pointer PrepareRun gets, because GetRandomIngredient needs
    // GetNextIngredientId.
    _partyMap = submarineGameMap;
    // Runs before CurMap() and CurConfig() are read for the controller below.
    PrepareRun(submarineGameMap, std::move(config));
    ShowPartyCoin();
    PartySubmarineGameController* controller = PartyGameController();
    if (controller == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<PartySubmarineGameWindow> self(this);
    // The handle, not this, goes into the callback: the window may be destroyed before the
    // controller is ready, and HideTapButton is then left out.
    return controller->Init(*this, CurMap(), CurConfig(), std::move(skeletonDataAsset)).Then([self] {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlayMusic(MUSIC);
            sound->SetMusicVolume(1, PARTY_MUSIC_FADE);
            sound->StopAtmosphere(true);
        }
        if (PartySubmarineGameWindow* window = self.Get()) {
            window->HideTapButton();
        }
    });
}

void PartySubmarineGameWindow::ShowPartyCoin()
{
    // The run's coins are the party's own coin, which the end window pays, not the farm's.
    const auto catalogue = Party != nullptr && Party->Submarine != nullptr ? Party->Submarine->Static() : nullptr;
    // Either the counter or its image can be missing from the layout, in which case no coin
    // picture is loaded.
    engine::Image* icon = CollectCoin != nullptr ? CollectCoin->GetGameObject().GetComponent<engine::Image>() : nullptr;
    if (catalogue != nullptr && catalogue->CoinItem != nullptr && icon != nullptr) {
        // A failed load is ignored: it costs only the picture, not the run.
        IconPlacer::LoadItemImage(icon, *catalogue->CoinItem).Catch([](const std::exception_ptr&) {});
    }
}

PartySubmarineGameController* PartySubmarineGameWindow::PartyGameController() const
{
    return dynamic_cast<PartySubmarineGameController*>(_gameController);
}

std::shared_ptr<Item> PartySubmarineGameWindow::GetRandomIngredient() const
{
    // Null before Init has set the map. The choice is the map's own: it names the next id, and the
    // catalogue turns that into an item.
    if (_partyMap == nullptr || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return nullptr;
    }
    return Game::Static->Items->Get(_partyMap->GetNextIngredientId());
}
