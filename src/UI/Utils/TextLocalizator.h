#pragma once
// Replaces its text element's text, taken as a localisation key, by the
// localised text when it starts.

#include "engine/scene/Component.h"

class TextLocalizator : public engine::Component {
protected:
    void Start() override;
};
