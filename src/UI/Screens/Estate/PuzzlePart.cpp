#include "UI/Screens/Estate/PuzzlePart.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Items/PuzzleItem.h"
#include "UI/Screens/Estate/EstatePuzzleLoader.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <memory>
#include <optional>

namespace {

// The template's parts by name; a bare template shows the picture on its root.
void BindPuzzlePartNodes(PuzzlePart& part)
{
    engine::GameObject& root = part.GetGameObject();
    engine::GameObject* pictureNode = root.Find("picture");
    engine::GameObject& pictureTarget = pictureNode != nullptr ? *pictureNode : root;
    // A target without an Image gets one here, so picture is set after binding, while back stays
    // empty if the template lacks it.
    auto* image = pictureTarget.GetComponent<engine::Image>();
    part.picture = image != nullptr ? image : &pictureTarget.AddComponent<engine::Image>();
    if (engine::GameObject* backNode = root.Find("back"); backNode != nullptr) {
        part.back = backNode->GetComponent<engine::Image>();
    }
}

} // namespace

std::string PuzzlePart::AssetPath(const PuzzleItem& puzzle, int pos)
{
    return "Windows/Estate/Puzzles/" + puzzle.PuzzleType() + "/puzzle_" + std::to_string(pos);
}

engine::Promise<PuzzlePart*> PuzzlePart::Of(engine::GameObject* parent, const PuzzleItem& puzzle, int pos)
{
    // The caller's reference may be gone when creation finishes, so the callback keeps its own
    // copy.
    auto shown = std::make_shared<PuzzleItem>(puzzle);
    const std::string path = AssetPath(puzzle, pos);
    // The piece templates ship as layout files; the loader finds one once it is registered.
    WindowTemplates::Load(path);
    return AssetsManager::Create()
        .Create(path, parent)
        .Then([shown, pos](const engine::Handle<engine::GameObject>& made) -> engine::Promise<PuzzlePart*> {
            if (!made.IsAlive()) {
                return engine::Promise<PuzzlePart*>::Resolved(nullptr);
            }
            PuzzlePart* part = &On(*made);
            part->Number = pos;
            engine::Handle<PuzzlePart> alive(part);
            // A piece destroyed during the load gives null, the same answer as a missing template.
            return part->LoadImage(*shown).Then([alive]() -> PuzzlePart* { return alive.IsAlive() ? alive.Get() : nullptr; });
        });
}

PuzzlePart& PuzzlePart::On(engine::GameObject& node)
{
    auto* part = node.GetComponent<PuzzlePart>();
    if (part == nullptr) {
        part = &node.AddComponent<PuzzlePart>();
    }
    if (!part->picture) {
        BindPuzzlePartNodes(*part);
    }
    return *part;
}

engine::Promise<void> PuzzlePart::LoadImage(const PuzzleItem& puzzle)
{
    engine::Handle<PuzzlePart> alive(this);
    // Hidden first, so a reused piece does not show its former picture meanwhile; a failed load
    // leaves it hidden.
    GetGameObject().SetActive(false);
    return EstatePuzzleLoader::GetPuzzle(picture.Get(), puzzle).Then([alive]() {
        if (alive.IsAlive()) {
            alive->NumberStandIn();
            alive->GetGameObject().SetActive(true);
        }
    });
}

void PuzzlePart::NumberStandIn()
{
    engine::Image* image = picture.Get();
    if (image == nullptr || Number < 1 || !image->GetSprite()) {
        return;
    }
    const engine::Sprite& shown = *image->GetSprite();
    std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(shown.PicturePath);
    if (!standIn) {
        return;
    }
    standIn->Label = std::to_string(Number);
    standIn->Name.clear();
    image->SetSprite(standIn->ToSprite(shown.Size));
}
