/*
 * Stands up a complete submarine run in a fresh scene and lets a benchmark drive it by hand. The
 * constructor resets the shared engine state and wires the scene; the caller then adds patterns,
 * calls Start to launch the figure, and goes on with Frame and Step. Patterns copy their items
 * from templates which the constructor registers on the controller. Random numbers, time, scene
 * and screen size belong to the whole process, so two runs cannot live side by side: making the
 * second resets the scene under the first.
 */
#pragma once
// A submarine run for the benchmarks: the run window's parts wired in code as
// bare rectangles with their colliders (nothing drawn), one template per item
// kind, and patterns given by the caller. The world's x is the screen's: the
// view covers 0 … 1920 by 0 … 1080.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameAbstractPart.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBattery.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBonus.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBoost.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBoostHelperItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameCoin.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameFish.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameGeyser.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameGeyserBubble.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemRandom.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPool.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBackContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameCatapult.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/FixedSteps.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Holds plain pointers into the scene and deletes none of them. They are set by Wire during
// construction and must not be used after the destructor has reset the scene.
class SubmarineRun {
public:
    static constexpr float WIDTH = 1920;
    static constexpr float HEIGHT = 1080;
    // y grows upwards: the water lies between the bed at 40 and the surface at 1000, and the
    // colliders in WireBack take their edges from these two values.
    static constexpr float SURFACE_Y = 1000;
    static constexpr float SEA_BED_Y = 40;

    // Type has to equal one of the names registered in WireTemplates. X and Y place the item's
    // centre, counted from the pattern's bottom-left corner: a 60 x 60 item at 30, 30 covers 0 to
    // 60 both ways.
    struct Placed {
        std::string Type;
        float X;
        float Y;
    };

    SubmarineRun()
    {
        // A fixed seed gives each run the same sequence of random numbers, so timings of repeated
        // runs compare like with like.
        engine::Random::Seed(20270101);
        engine::Time::Reset();
        // Has to come before Wire, or the reset would hit the objects just built.
        engine::SceneManager::Reset();
        engine::Screen::SetSize(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
        Config = std::make_shared<SubmarineGameConfig>();
        Map = std::make_shared<SubmarineGameMap>();
        Wire();
    }
    // The body runs before the members are destroyed, so the scene is reset while App, Config and
    // Map still exist.
    ~SubmarineRun()
    {
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
    }
    // A copy would share the scene pointers, and its destructor would reset the scene under the
    // original.
    SubmarineRun(const SubmarineRun&) = delete;
    SubmarineRun& operator=(const SubmarineRun&) = delete;

    // A pattern template of the middle or the bottom row.
    void AddPattern(std::int32_t id, float width, bool bottom, const std::vector<Placed>& items)
    {
        // The pattern hangs under the inactive template container and has its pivot at the
        // bottom-left corner, which makes that corner the origin for the item positions below.
        engine::GameObject& object = Node("pattern_" + std::to_string(id), _templates, {0, 0}, {width, 400}, {0, 0});
        auto& pattern = object.AddComponent<SubmarineGameItemsPattern>();
        pattern.Id = id;
        for (const Placed& item : items) {
            // Looks the template up by name. A type that matches no entry adds nothing and raises
            // no error, so a misspelt name shows only as a missing item.
            for (auto& entry : Controller->_gameItems) {
                if (entry.ItemType == item.Type) {
                    entry.Template.Instantiate(&object).GetTransform().SetLocalPosition({item.X, item.Y, 0});
                }
            }
        }
        (bottom ? Controller->_bottomGamePatterns : Controller->_gamePatterns).push_back(&pattern);
    }

    // Initialised, thrown low, and stepped until free play.
    void Start()
    {
        Controller->Init(*_window, Map, Config);
        // The pull goes from 1200, 600 to 1120, 590: 80 to the left and 10 down, a slope of 1 in 8
        // or about 7 degrees.
        engine::PointerEventData from;
        from.Position = {1200, 600};
        Controller->OnBeginDrag(from);
        engine::PointerEventData to = from;
        to.Position = {1120, 590};
        Controller->OnDrag(to);
        // The release carries a default event, so the end point of the pull reaches the controller
        // only through OnDrag above.
        Controller->OnEndDrag(engine::PointerEventData{});
        // The cap of 2000 rounds ends the loop even if free play never comes. Neither the cap nor
        // an early end is reported, so a case that depends on free play should check
        // Controller->IsGamePlay() after Start.
        for (int i = 0; i < 2000 && !Controller->IsGamePlay() && !Controller->IsEnd(); ++i) {
            Frame();
            Step();
        }
    }

    // A frame's real time: the tweens and waits; no physics step.
    void Frame()
    {
        // Advances by the length of one physics step, so calling Frame and Step in turn keeps both
        // clocks level.
        App.Step(engine::Time::FixedDeltaTime());
        // No hook is added to App here, unlike in WindowBench, so the end of the frame is called
        // by hand.
        engine::SceneManager::EndOfFrame();
    }
    void Step()
    {
        // Leaves App where it is: waits and tweens move on only in Frame.
        engine::FixedSteps::Run(1);
        engine::SceneManager::EndOfFrame();
    }

    // World height of the figure's pivot, its centre, to be compared with SURFACE_Y and SEA_BED_Y.
    // It is wired at 540, halfway up the view.
    float FigureY() const { return Figure->GetTransform().Position().y; }

    // Declared first, so it exists before the constructor body builds the scene and is the last
    // member to be destroyed.
    engine::Application App;
    // Both start with default values. A case that needs others changes them before Start, which
    // hands them to Init.
    std::shared_ptr<SubmarineGameConfig> Config;
    std::shared_ptr<SubmarineGameMap> Map;
    SubmarineGameController* Controller = nullptr;
    SubmarineGameItemsContainer* Items = nullptr;
    SubmarineGameItemsPool* Pool = nullptr;
    SubmarineGamePlayer* Figure = nullptr;

private:
    // Creates a child and shapes it in one go. The pivot defaults to the centre; containers pass
    // 0, 0 so that their children count from the same origin.
    static engine::GameObject& Node(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
        engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f})
    {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        Shape(object, at, size, pivot);
        return object;
    }
    // With both anchors on the parent's bottom-left corner, the size delta is the full size and
    // the position is the pivot's offset from that corner, which is not the parent's own origin
    // when the parent's pivot is centred. A 60 x 60 node at 80, 1020 with a centred pivot covers
    // 50 to 110 by 990 to 1050.
    static void Shape(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size, engine::Vector2 pivot)
    {
        auto& rect = engine::RectTransform::Ensure(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
    }
    static engine::RectTransform* RectOf(engine::GameObject& object) { return &engine::RectTransform::Ensure(object); }

    // The collider's size is set apart from the rectangle's, so the two may differ.
    static engine::BoxCollider2D& Box(engine::GameObject& object, engine::Vector2 size)
    {
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    // Builds parents before children and links the view and its parts in both directions. The
    // controller has to exist before WireTemplates, which fills its lists.
    void Wire()
    {
        engine::GameObject& root = Node("SubmarineGameWindow", nullptr, {0, 0}, {WIDTH, HEIGHT}, {0, 0});
        _window = &root.AddComponent<SubmarineGameWindow>();
        _window->CollectCoin = RectOf(Node("CollectCoin", &root, {80, 1020}, {60, 60}));
        _window->CollectBattery = RectOf(Node("CollectBattery", &root, {200, 1020}, {60, 60}));

        engine::GameObject& viewObject = Node("GameView", &root, {0, 0}, {WIDTH, HEIGHT}, {0, 0});
        auto& view = viewObject.AddComponent<SubmarineGameView>();
        Controller = &Node("Controller", &root, {0, 0}, {0, 0}).AddComponent<SubmarineGameController>();
        Controller->_gameView = &view;
        view._controller = Controller;
        // Sits at the origin with no size, so its children start out in world coordinates.
        // Whatever hangs from it moves with it.
        engine::GameObject& scroll = Node("scrollContainer", &viewObject, {0, 0}, {0, 0}, {0, 0});
        view._scrollContainer = RectOf(scroll);

        WireBack(view, scroll);
        WireCatapult(view, scroll);
        WireFigure(view, scroll);

        Items = &Node("itemsContainer", &scroll, {0, 0}, {0, 0}, {0, 0}).AddComponent<SubmarineGameItemsContainer>();
        Items->_gameView = &view;
        view._itemsContainer = Items;
        // Hangs from the root, off screen and outside the scroll container, so scrolling does not
        // move it.
        Pool = &Node("itemsPool", &root, {-500, -500}, {0, 0}).AddComponent<SubmarineGameItemsPool>();
        Items->_itemsPool = Pool;

        _templates = &engine::GameObject::Create("templateContainer", &root);
        // Switched off before patterns are put under it, so a pattern template is not active in
        // the scene itself.
        _templates->SetActive(false);
        Controller->_templateContainer = _templates;
        WireTemplates();
    }

    void WireBack(SubmarineGameView& view, engine::GameObject& scroll)
    {
        engine::GameObject& object = Node("backContainer", &scroll, {0, 0}, {0, 0}, {0, 0});
        auto& back = object.AddComponent<SubmarineGameBackContainer>();
        back._gameView = &view;
        view._backContainer = &back;
        back._back = RectOf(Node("back", &object, {0, 0}, {WIDTH, HEIGHT}, {0, 0}));
        // Each parallax layer with the two tiles its wrap needs.
        auto layer = [&object](const char* name, float y) {
            engine::GameObject& row = Node(name, &object, {0, y}, {0, 0}, {0, 0});
            // The tiles cover 0 to 3840, so a row shifted left by up to 1920 still fills the view.
            for (float x : {0.0f, 1920.0f}) {
                Node("tile", &row, {x, 0}, {1920, 80}, {0, 0});
            }
            return RectOf(row);
        };
        back._layer_0 = layer("layer_0", 0);
        back._waterLine = layer("waterLine", SURFACE_Y);
        back._layer_1 = layer("layer_1", 60);
        back._layer_2 = layer("layer_2", 180);
        engine::GameObject& colliders = Node("Colliders", &object, {0, 0}, {0, 0}, {0, 0});
        back._Colliders = RectOf(colliders);
        // Centred 40 above the surface and 80 high, so its lower edge lies exactly at 1000.
        back._topBoxCollider = &Box(Node("top", &colliders, {960, SURFACE_Y + 40}, {1920, 80}), {10, 80});
        // Centred at 20 and 40 high, so it spans 0 to 40 and its upper edge is the sea bed.
        back._crashBoxCollider = &Box(Node("bed", &colliders, {960, SEA_BED_Y / 2}, {1920, SEA_BED_Y}), {10, SEA_BED_Y});
        // Called last, when all four layers and their tiles are in place.
        back.CollectLayers();
    }

    void WireCatapult(SubmarineGameView& view, engine::GameObject& scroll)
    {
        engine::GameObject& object = Node("catapult", &scroll, {0, 420}, {200, 120});
        auto& catapult = object.AddComponent<SubmarineGameCatapult>();
        catapult._gameView = &view;
        view._catapult = &catapult;
        // Stand and barrel of one level share an index: levels 1 to 3 are at 0 to 2 in both lists.
        for (int level = 1; level <= 3; ++level) {
            catapult._stoyki.push_back(&Node("stand", &object, {0, -40}, {80, 80}));
            catapult._dula.push_back(&Node("barrel", &object, {0, 20}, {140, 30}));
        }
        engine::GameObject& top = Node("top", &object, {0, 60}, {160, 20});
        catapult._topObject = &top.GetTransform();
        // The pivot is the middle of the right end, so that end stays put and a change of width
        // moves the left one.
        catapult._piston = RectOf(Node("piston", &top, {-80, 0}, {192, 16}, {1, 0.5f}));
        engine::GameObject& dots = Node("dots", &object, {0, 120}, {0, 0});
        dots.AddComponent<engine::CanvasGroup>();
        catapult._dotTraceContainer = &dots;
    }

    void WireFigure(SubmarineGameView& view, engine::GameObject& scroll)
    {
        engine::GameObject& object = Node("playerContainer", &scroll, {0, 0}, {0, 0}, {0, 0});
        auto& container = object.AddComponent<SubmarineGamePlayerContainer>();
        container._gameView = &view;
        view._playerContainer = &container;
        // A child of the scroll container, not of the player container, so moving the latter does
        // not carry the shadow along. Its centre is at y = 60.
        container._shadow = RectOf(Node("shadow", &scroll, {0, SEA_BED_Y + 20}, {60, 12}));
        engine::GameObject& figure = Node("player", &object, {0, 540}, {200, 100});
        Figure = &figure.AddComponent<SubmarineGamePlayer>();
        Figure->_normalBoxCollider = &Box(figure, {200, 100});
        // The larger box is on a child object of its own, which leaves the figure itself with just
        // the normal one.
        Figure->_upgradedBoxCollider = &Box(engine::GameObject::Create("upgraded", &figure), {240, 120});
        container._player = Figure;
        // Walks the addresses of the two pointer fields, so each gets its own node, switched off
        // at first.
        for (engine::GameObject** splash : {&container._splashAnimIn, &container._splashAnimOut}) {
            *splash = &Node("splash", &scroll, {0, 0}, {120, 60});
            (*splash)->SetActive(false);
        }
    }

    // An item of kind T, 60 x 60 with a box of that size; `more` adds its own parts.
    template <class T, class More>
    void Kind(const std::string& type, More more)
    {
        // The type serves both as the key AddPattern searches for and as the end of the template's
        // path, such as "Items/coin". The builder keeps `more` by value, as it may run after Kind
        // has returned.
        Controller->_gameItems.push_back({type, engine::Template("Items/" + type, [more](engine::GameObject& root) {
            Shape(root, {0, 0}, {60, 60}, {0.5f, 0.5f});
            auto& box = Box(root, {60, 60});
            T& item = root.AddComponent<T>();
            item.SetCollisionBounds(&box);
            // Runs last, when the item already has its rectangle, box and collision bounds.
            more(root, item);
        })});
    }
    template <class T>
    void Kind(const std::string& type)
    {
        Kind<T>(type, [](engine::GameObject&, T&) {});
    }

    // The names given here are the full set that Placed::Type can use; a new kind needs an entry
    // here before a pattern can hold it.
    void WireTemplates()
    {
        Kind<SubmarineGameCoin>("coin");
        Kind<SubmarineGameBattery>("battery");
        Kind<SubmarineGamePart1>("part_1");
        Kind<SubmarineGamePart2>("part_2");
        Kind<SubmarineGamePart3>("part_3");
        Kind<SubmarineGameItemRandom>("rand");
        Kind<SubmarineGameItemRandom2>("rand_2");
        Kind<SubmarineGameBonus>("bonus");
        Kind<SubmarineGameBoost>("boost", [](engine::GameObject& root, SubmarineGameBoost& boost) {
            boost._affectCollider = &engine::GameObject::Create("area", &root).AddComponent<engine::CircleCollider2D>();
        });
        // Two further boxes on child objects, 80 and 120 wide, beside the 60 x 60 one from Kind.
        Kind<SubmarineGameFish>("fish", [](engine::GameObject& root, SubmarineGameFish& fish) {
            fish._collider1 = &Box(engine::GameObject::Create("shape1", &root), {80, 50});
            fish._collider2 = &Box(engine::GameObject::Create("shape2", &root), {120, 50});
        });
        // Each bubble points back to the geyser built in the same call, so a copy's bubbles never
        // refer to another geyser.
        Kind<SubmarineGameGeyser>("geyser", [](engine::GameObject& root, SubmarineGameGeyser& geyser) {
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& bubble = Node("bubble", &root, {0, 0}, {20, 20});
                auto& part = bubble.AddComponent<SubmarineGameGeyserBubble>();
                part._geyser = &geyser;
                part._canvasGroup = &bubble.AddComponent<engine::CanvasGroup>();
                geyser._bubbles.push_back(&part);
            }
        });
        // A pattern with no size and no items, whose Id is left at its default.
        Controller->EmptyPatternTemplate.emplace("Items/EmptyPattern", [](engine::GameObject& root) {
            Shape(root, {0, 0}, {0, 0}, {0, 0});
            root.AddComponent<SubmarineGameItemsPattern>();
        });
        Controller->BoostHelperTemplate.emplace("Items/BoostHelper", [](engine::GameObject& root) {
            Shape(root, {0, 0}, {80, 80}, {0.5f, 0.5f});
            auto& badge = root.AddComponent<SubmarineGameBoostHelperItem>();
            badge._canvasGroup = &root.AddComponent<engine::CanvasGroup>();
            badge._text = &engine::GameObject::Create("text", &root).AddComponent<engine::Text>();
        });
    }

    SubmarineGameWindow* _window = nullptr;
    // Parent of the pattern templates; null until Wire has created it.
    engine::GameObject* _templates = nullptr;
};

} // namespace bench
