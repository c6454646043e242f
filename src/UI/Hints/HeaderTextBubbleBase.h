#pragma once
// A bubble with a header and a description, each hidden when empty; only the
// description's width is capped. The bubbles differ in their data record.

#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/HintViews.h"

#include "engine/scene/Handle.h"

#include <optional>
#include <utility>

namespace engine {
class Text;
} // namespace engine

template <class Data>
class HeaderTextBubbleBase : public HintGeneric<std::optional<Data>> {
public:
    engine::Handle<engine::Text> header;
    engine::Handle<engine::Text> description;

    void SetData(std::optional<Data> data) override
    {
        this->MakeTransparent();
        if (!data) {
            return;
        }
        HintViews::SetHeaderAndDescription(header.Get(), description.Get(), data->HeaderText, data->DescHint,
            static_cast<float>(data->HintWindowMaxWidth));
        HintGeneric<std::optional<Data>>::SetData(std::move(data));
        HintViews::Rebuild(*this);
    }
};
