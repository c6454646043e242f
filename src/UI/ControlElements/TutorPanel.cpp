#include "UI/ControlElements/TutorPanel.h"

#include "UI/IconPlacer.h"
#include "Utils/Utils.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TutorPanel::Init(const std::string& picturePath, const std::string& textKey)
{
    if (label) {
        label->SetText(Utils::Localize(textKey));
    }
    if (image) {
        IconPlacer::LoadFromAssets(image.Get(), picturePath).Done();
    }
}
