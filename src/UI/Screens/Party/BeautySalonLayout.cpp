/*
 * Turns named nodes of a window into working counters and a 2048 board, adding the component on
 * first use and returning the one already there on later calls. A counter copied with CopyBeside
 * is rebuilt part by part under the same node names, which lets the same binding step and
 * TilePicture find those parts again. The board gets builder functions for its squares and tiles,
 * so their look is made in code. Nothing is kept between calls: the state lives in the scene's
 * nodes and components, which the returned pointers refer to without owning them.
 */
#include "UI/Screens/Party/BeautySalonLayout.h"

#include "Tutors/Party/PartyTutor.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconStandIn.h"
#include "UI/OffersController.h"
#include "UI/Screens/MiniGames/Play2048/Play2048Element.h"
#include "UI/Screens/MiniGames/Play2048/Play2048Field.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferParty.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace {

constexpr engine::Color SALON_SQUARE_COLOR{0.93f, 0.78f, 0.82f, 1};
constexpr engine::Color SALON_TILE_COLOR{0.85f, 0.35f, 0.55f, 1};
// This colour and the size below are fallbacks for a copied counter whose original has no text on
// its "count" node.
constexpr engine::Color SALON_COUNT_COLOR{0.25f, 0.15f, 0.05f, 1};
constexpr float SALON_COUNT_SIZE = 22;

// Anchors in opposite corners with a zero size delta make the child fill its parent and follow it
// when the parent is resized.
engine::GameObject& SalonStretched(engine::GameObject& parent, const char* name)
{
    engine::GameObject& child = engine::GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Ensure(child);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return child;
}

engine::GameObject& SalonChild(engine::GameObject& parent, const std::string& name, engine::Vector2 size)
{
    engine::GameObject& child = engine::GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Ensure(child);
    rect.SetSizeDelta(size);
    return child;
}

// Finds the parts by name at the moment of the call, so "icon" and "count" must already exist; a
// part added later stays unbound.
void BindSalonCounter(ItemCountView& view)
{
    engine::GameObject& node = view.GetGameObject();
    view.icon = WindowLayout::ImageAt(node, "icon");
    view.count = WindowLayout::TextAt(node, "count");
}

// Squares and tiles are placed from the board's lower left corner.
void BuildSalonSquare(engine::GameObject& square)
{
    engine::RectTransform::Ensure(square).SetAnchors({0, 0}, {0, 0});
    square.AddComponent<engine::Image>().SetColor(SALON_SQUARE_COLOR);
}

// Two pictures are involved: the Image on the tile itself is the plain background colour, while
// view.image is a stretched child for the art, so setting the art leaves the background as it is.
void BuildSalonTile(engine::GameObject& tile)
{
    engine::RectTransform::Ensure(tile).SetAnchors({0, 0}, {0, 0});
    tile.AddComponent<engine::Image>().SetColor(SALON_TILE_COLOR);
    auto& view = tile.AddComponent<Play2048Element>();
    view.image = &SalonStretched(tile, "image").AddComponent<engine::Image>();
    auto& text = SalonStretched(tile, "textValue").AddComponent<engine::Text>();
    text.SetFontSize(34);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    view.textValue = &text;
}

} // namespace

// Asking twice for the same name gives the same component, without a second binding.
ItemCountView* BeautySalonLayout::Counter(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* bound = node->GetComponent<ItemCountView>()) {
        return bound;
    }
    auto& view = node->AddComponent<ItemCountView>();
    BindSalonCounter(view);
    return &view;
}

// Place 0 lies exactly on the original, so a caller that starts there has to hide the original.
// Each further place adds one width and one gap: with a width of 60, place 2 is shifted by (60 +
// 8) * 2 = 136. Returns null when the original has no parent to put the copy under.
ItemCountView* BeautySalonLayout::CopyBeside(const ItemCountView& original, int place)
{
    const engine::GameObject& from = original.GetGameObject();
    engine::GameObject* parent = from.Parent();
    if (parent == nullptr) {
        return nullptr;
    }
    // The const_cast is needed because Ensure takes a mutable node; the original's rect is just
    // read from here on.
    const auto& rect = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(from));
    engine::GameObject& copy = engine::GameObject::Create(from.Name() + "_" + std::to_string(place), parent);
    auto& copyRect = engine::RectTransform::Ensure(copy);
    copyRect.SetAnchors(rect.AnchorMin(), rect.AnchorMax());
    copyRect.SetPivot(rect.Pivot());
    copyRect.SetSizeDelta(rect.SizeDelta());
    copyRect.SetAnchoredPosition(
        rect.AnchoredPosition() + engine::Vector2{(rect.SizeDelta().x + COPY_SPACING) * static_cast<float>(place), 0});
    // The copy's parts take the places and sizes of the original's.
    for (const char* part : {"tile", "icon", "count"}) {
        engine::GameObject* shape = WindowLayout::Node(const_cast<engine::GameObject&>(from), part);
        // A part the original lacks is left out of the copy too, so a copy made without a "tile"
        // later gives null from TilePicture.
        if (shape == nullptr) {
            continue;
        }
        const auto& shapeRect = engine::RectTransform::Ensure(*shape);
        engine::GameObject& made = SalonChild(copy, part, shapeRect.SizeDelta());
        engine::RectTransform::Ensure(made).SetAnchoredPosition(shapeRect.AnchoredPosition());
        if (std::string_view(part) == "count") {
            // In the original's type, so that a copy's count reads as large as the first one's.
            const auto* shown = shape->GetComponent<engine::Text>();
            auto& text = made.AddComponent<engine::Text>();
            text.SetFontSize(shown != nullptr ? shown->FontSize() : SALON_COUNT_SIZE);
            text.SetAlignment(shown != nullptr ? shown->Alignment() : engine::TextAnchor::MiddleCenter);
            text.SetColor(shown != nullptr ? shown->GetColor() : SALON_COUNT_COLOR);
            // The count node shows text, so it must not reach the Image that the other two parts
            // get below.
            continue;
        }
        made.AddComponent<engine::Image>().SetColor(std::string_view(part) == "tile" ? SALON_TILE_COLOR : engine::Color::White());
        if (std::string_view(part) == "tile") {
            // The kind's picture over the tile's colour, and its number on top, as on the board.
            SalonStretched(made, "picture").AddComponent<engine::Image>();
            auto& text = SalonStretched(made, "value").AddComponent<engine::Text>();
            text.SetFontSize(24);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
        }
    }
    // Binding comes after the loop because it looks up the "icon" and "count" made there.
    auto& view = copy.AddComponent<ItemCountView>();
    BindSalonCounter(view);
    copy.SetActive(true);
    return &view;
}

engine::Image* BeautySalonLayout::TilePicture(const ItemCountView& counter)
{
    engine::GameObject* tile = WindowLayout::Node(const_cast<engine::GameObject&>(counter.GetGameObject()), "tile");
    return tile != nullptr ? WindowLayout::ImageAt(*tile, "picture").Get() : nullptr;
}

// Id 0 gives "1", id 1 gives "2" and id 11 gives "2048". The last id with a number is 30, since
// shifting 1 by 31 would not fit a positive 32-bit int.
std::string BeautySalonLayout::TileNumber(std::int32_t id)
{
    return id >= 0 && id < 31 ? std::to_string(1 << id) : std::string();
}

// An id outside TileNumber's range still gives a coloured tile, with no number on it.
engine::Sprite BeautySalonLayout::TileStandIn(std::int32_t id)
{
    return engine::SpriteStandIn{SALON_TILE_COLOR, TileNumber(id)}.ToSprite({IconStandIn::SIZE, IconStandIn::SIZE});
}

// An existing board component is returned untouched; the layers and builders are set up just once,
// when the component is added.
Play2048Field* BeautySalonLayout::Field(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* bound = node->GetComponent<Play2048Field>()) {
        return bound;
    }
    auto& field = node->AddComponent<Play2048Field>();
    // Uses the layer already in the template or creates it, and in both cases forces the same
    // geometry: filling the board, with the pivot in the lower left corner that squares and tiles
    // are anchored to.
    const auto layer = [node](const char* layerName) -> engine::Transform& {
        engine::GameObject* found = WindowLayout::Node(*node, layerName);
        engine::GameObject& made = found != nullptr ? *found : engine::GameObject::Create(layerName, node);
        auto& rect = engine::RectTransform::Ensure(made);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetPivot({0, 0});
        return made.GetTransform();
    };
    field.backContent = &layer("backContent");
    field.content = &layer("content");
    // The keys name the prefabs, and the functions build the same objects from an empty node.
    field.backPf.emplace("Panels/BeautySalon/Play2048Back", BuildSalonSquare);
    field.elementPf.emplace("Panels/BeautySalon/Play2048Element", BuildSalonTile);
    return &field;
}

// The result of the load is not handed back, so callers can't wait for the portrait to appear.
void BeautySalonLayout::ShowTutor(engine::Image* pers, bool surprised)
{
    const auto party = OffersController::GetStoryOfferParty();
    if (pers == nullptr || party == nullptr || party->Tutor == nullptr) {
        return;
    }
    const PartyTutor& tutor = *party->Tutor;
    tutor.LoadTutorPers(*pers, surprised ? tutor.EMO_SURPRISED() : tutor.EMO_JOY()).Done();
}
