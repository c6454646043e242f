/*
 * Sets the title, starts loading the picture and rebuilds the layout without waiting for it.
 */
#include "UI/Hints/TextImageHintBase.h"

#include "UI/Hints/HintViews.h"
#include "UI/IconPlacer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TextImageHintBase::SetData(std::pair<std::string, std::string> data)
{
    MakeTransparent();
    HintViews::SetText(title.Get(), data.first);
    if (image) {
        // The path is read before the pair is moved away below.
        IconPlacer::LoadFromAssets(image.Get(), data.second, true).Done();
    }
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}
