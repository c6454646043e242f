#include "GameScenes.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/BasePrefabs.h"
#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameServices.h"
#include "Initer.h"
#include "Map/LightRegionData.h"
#include "Map/MapObjectTiles.h"
#include "Map/PlaceholderLabels.h"
#include "PreloaderScreen.h"
#include "UI/ControlElements/Loader.h"
#include "UI/HUD/HUD.h"
#include "UI/MapLoaderView.h"
#include "Utils/DamagedGameFile.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintTemplates.h"
#include "UI/Hints/HintsList.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/General/FloatingItemCountView.h"
#include "UI/General/ItemCountViewWithName.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsScaler.h"

#include "engine/scene/AssetReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneDescription.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <string>

namespace {

constexpr float BUSY_SPINNER_SIZE = 96;
// Above every other canvas of the game.
constexpr int BUSY_SORTING_ORDER = 1000;

// The object named "Canvas" is the game's main canvas.
engine::GameObject& MakeMainCanvas()
{
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    engine::RectTransform::Ensure(canvas);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::EventSystem>();
    return canvas;
}

// Windows are laid out for 1920 x 1080 in a holder that the scaler fits to the
// screen and stretches over the rest of a screen of another shape, so that a
// window's backdrop and a full-screen window reach the screen's edges.
void MakeWindowsController(engine::GameObject& canvas)
{
    engine::GameObject& holder = engine::GameObject::Create("Windows", &canvas);
    engine::RectTransform::Ensure(holder).SetSizeDelta(
        {WindowsScaler::WINDOW_DEF_WIDTH, WindowsScaler::WINDOW_DEF_HEIGHT});
    holder.AddComponent<WindowsScaler>().SetFillsScreen(true);
    canvas.AddComponent<WindowsController>().HOLDER = &holder;
}

engine::Text& CountText(const char* name, engine::GameObject& parent, engine::Vector2 position)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetSizeDelta({120, 50});
    rect.SetAnchoredPosition(position);
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(36);
    // White over any panel or field it crosses: the outline keeps it legible on light ones.
    text.SetOutlineColor({0.25f, 0.16f, 0.08f, 1});
    text.SetOutlineWidth(0.08f);
    // A count only flies or rises over the map: the taps under it are the map's.
    text.SetRaycastTarget(false);
    return text;
}

// An item's icon with its count beside it. The icon stands on the view's own
// point: a count flying to its HUD counter lands its icon on the counter's.
void BuildCountView(ItemCountView& view)
{
    engine::GameObject& root = view.GetGameObject();
    engine::RectTransform::Ensure(root).SetSizeDelta({80, 80});
    engine::GameObject& icon = engine::GameObject::Create("icon", &root);
    engine::RectTransform::Ensure(icon).SetSizeDelta({80, 80});
    view.icon = &icon.AddComponent<engine::Image>();
    view.icon->SetRaycastTarget(false);
    view.count = &CountText("count", root, {100, 0});
}

// The count that flies from a collected object to its HUD counter, with a
// name line that only bonuses show.
void BuildDropItemCount(engine::GameObject& root)
{
    auto& view = root.AddComponent<ItemCountViewWithName>();
    BuildCountView(view);
    view.item_name = &CountText("item_name", root, {0, 50});
}

// The minus count that rises from an object when the player spends items on it.
void BuildFloatingItemCount(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root).SetSizeDelta({200, 80});
    auto& floating = root.AddComponent<FloatingItemCountView>();
    floating.text = &CountText("text", root, {0, 50});
    auto& view = engine::GameObject::Create("itemCountView", &root).AddComponent<ItemCountView>();
    BuildCountView(view);
    floating.itemCountView = &view;
}

// A full-screen frame laid out for 1920 x 1080, scaled to the screen as the
// windows are and stretched over the rest of a screen of another shape.
engine::GameObject& MakeHudFrame(const char* name, engine::GameObject& canvas, int siblingIndex)
{
    engine::GameObject& object = engine::GameObject::Create(name, &canvas);
    object.SetSiblingIndex(siblingIndex);
    engine::RectTransform::Ensure(object).SetSizeDelta({WindowsScaler::WINDOW_DEF_WIDTH, WindowsScaler::WINDOW_DEF_HEIGHT});
    object.AddComponent<WindowsScaler>().SetFillsScreen(true);
    return object;
}

// The input locker's layer lies over everything on the canvas, the windows
// included, and beside the HUD rather than in it: it still blocks the map while
// a hidden HUD is switched off. Invisible, it catches the touches it covers.
void MakeInputLocker(engine::GameObject& canvas)
{
    engine::GameObject& layer = engine::GameObject::Create("Locker", &canvas);
    layer.SetAsLastSibling();
    engine::RectTransform& rect = engine::RectTransform::Ensure(layer);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    layer.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    layer.AddComponent<Locker>();
}

// The busy indicator the HUD holds: hidden until something waits, then a dark
// back over the whole screen that swallows touches, and a spinner in the middle.
// It draws and takes taps over the windows and the input lock's layer, so that
// a wait shown over a window is seen and a wait the player may give up can be
// tapped while its lock holds.
void MakeBusyIndicator(engine::GameObject& hud)
{
    engine::GameObject& object = engine::GameObject::Create("Loader", &hud);
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& layer = object.AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(BUSY_SORTING_ORDER);
    auto& loader = object.AddComponent<Loader>();
    loader.back = &object.AddComponent<engine::Image>();
    loader.back->SetColor({0, 0, 0, 0});
    engine::GameObject& spinner = engine::GameObject::Create("image", &object);
    engine::RectTransform::Ensure(spinner).SetSizeDelta({BUSY_SPINNER_SIZE, BUSY_SPINNER_SIZE});
    loader.image = &spinner.AddComponent<engine::Image>();
    loader.image->SetColor({1, 1, 1, 0});
    object.SetActive(false);
}

// The HUD lies under the windows: its content first, then the layers that draw
// over it; only its top layer lies over the windows. The layers stand beside
// the HUD, not in it: what a tutorial shows there (the welcome, the login
// panel) stays while the HUD is hidden.
void MakeHud(engine::GameObject& canvas)
{
    engine::GameObject& object = MakeHudFrame("HUD", canvas, 0);
    engine::GameObject& layers = MakeHudFrame("HudLayers", canvas, 1);
    auto& hud = object.AddComponent<HUD>();
    hud.floatingItemCountPrefab = engine::Template("FloatingItemCount", BuildFloatingItemCount);
    auto layer = [&layers](const char* name) {
        engine::GameObject& made = engine::GameObject::Create(name, &layers);
        engine::RectTransform& rect = engine::RectTransform::Ensure(made);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return &made;
    };
    hud.hudTopLayerNotSafe = layer("hudTopLayerNotSafe");
    // The loading curtain lies over the HUD and the storage buttons' layer.
    MapLoaderView::BuildTemplate(engine::GameObject::Create("MapLoaderView", &layers));
    // A reward flying into a window, and a HUD widget raised over the windows,
    // must be seen over them: the top layer is a frame of its own above the
    // windows' holder, while the rest of the HUD stays under the windows.
    engine::GameObject& top = MakeHudFrame("hudTopLayer", canvas, 0);
    top.SetAsLastSibling();
    hud.hudTopLayer = &top;
    // Hints pop up over the windows too (an ingredient's hint in a workshop), so
    // their layer is a frame of its own above the windows' holder.
    engine::GameObject* hints = &MakeHudFrame("hudHintsLayer", canvas, 0);
    hints->SetAsLastSibling();
    hud.hudHintsLayer = hints;
    // Hints are placed in the hint layer's frame and made under it.
    auto& builder = object.AddComponent<HintBuilder>();
    auto& list = object.AddComponent<HintsList>();
    HintTemplates::FillList(list);
    builder.Setup(&list, &engine::RectTransform::Ensure(*hints));
    hud.builder = &builder;
    MakeBusyIndicator(object);
    MakeInputLocker(canvas);
}

void MakeBasePrefabs()
{
    engine::GameObject& object = engine::GameObject::Create("BasePrefabs");
    auto& prefabs = object.AddComponent<BasePrefabs>();
    prefabs.PreloaderScreen = engine::Template("PreloaderScreen", PreloaderScreen::BuildTemplate);
    prefabs.DropItemCount = engine::Template("DropItemCount", BuildDropItemCount);
    prefabs.mapObjectTiles = engine::Template("MapObjectTiles", [](engine::GameObject& root) { root.AddComponent<MapObjectTiles>(); });
    MapObjectTiles::RegisterPlaceholderArt();
    prefabs.TileGround = std::make_shared<const TileBase>("ground");
    prefabs.TileWater = std::make_shared<const TileBase>("water");
    prefabs.TileSand = std::make_shared<const TileBase>("sand");
    prefabs.TileRoad = std::make_shared<const TileBase>("road");
    prefabs.TileCarRoad = std::make_shared<const TileBase>("car_road");
    prefabs.TileTeleportGround = std::make_shared<const TileBase>("teleport");
    prefabs.clouds = {std::make_shared<const TileBase>("cloud_1", BasePrefabs::CloudLook),
        std::make_shared<const TileBase>("cloud_2", engine::TileAsset::Look{{0.90f, 0.92f, 0.96f, 1.0f}, 4})};
    prefabs.TileEnabled42 = std::make_shared<const TileBase>("tile_enabled_42");
    prefabs.TileDisabled42 = std::make_shared<const TileBase>("tile_disabled_42");
}

// The base tiles by name, so the map's ground kinds come out of the painted
// cells; any other name (an expansion's fence) is a tile of its own.
std::shared_ptr<const engine::TileAsset> MapTile(const std::string& name)
{
    if (const BasePrefabs* prefabs = Game::BasePrefabs.Get()) {
        for (const Tile& tile : {prefabs->TileGround, prefabs->TileWater, prefabs->TileSand, prefabs->TileRoad,
                 prefabs->TileCarRoad, prefabs->TileTeleportGround}) {
            if (tile != nullptr && tile->Name() == name) {
                return tile;
            }
        }
    }
    return std::make_shared<const TileBase>(name);
}

// A scene is named by its path under the scenes folder, without the extension:
// the islands' scenes are addressed as "Maps/Map_<area>".
void RegisterMapScene(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
    engine::SceneManager::RegisterScene(name, [file, name](engine::Scene& scene) {
        std::optional<std::string> text = engine::AssetReader::ReadBytes(file);
        if (!text || !engine::SceneDescription(name, MapTile).Build(*text, scene)) {
            throw DamagedGameFile(file);
        }
    });
}

} // namespace

void GameScenes::Register(std::shared_ptr<GameServices> services)
{
    engine::SceneManager::RegisterScene(std::string(START), [services](engine::Scene&) {
        MakeMainCanvas();
        MakeBasePrefabs();
        engine::GameObject::Create("Initer").AddComponent<Initer>().Services = services;
    });
    engine::SceneManager::RegisterScene(std::string(MAIN), [](engine::Scene&) {
        engine::GameObject& canvas = MakeMainCanvas();
        MakeWindowsController(canvas);
        MakeHud(canvas);
        MakeBasePrefabs();
        engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
        engine::GameObject::Create("PlaceholderLabels").AddComponent<PlaceholderLabels>();
    });
    RegisterMapScenes(AssetsLoader::ReadOnlyDataFolder / std::string(SCENES_FOLDER));
}

std::optional<std::filesystem::path> GameScenes::DamagedMainSceneFile()
{
    // A farm without its HUD cannot be played. A sound template is registered here, read once.
    const std::string hud(HUD::CONTENT_PATH);
    return WindowTemplates::Load(hud) ? std::nullopt : WindowTemplates::DamagedFile(hud);
}

void GameScenes::RegisterMapScenes(const std::filesystem::path& folder)
{
    LightRegionData::RegisterSceneReader();
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            RegisterMapScene(folder, entry.path());
        }
    }
    if (error) {
        GameLogger::warning("[GameScenes] No map scenes in " + folder.string() + ": " + error.message());
    }
}
