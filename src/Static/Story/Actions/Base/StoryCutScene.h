#pragma once
// The cut-scene keys story actions hold on the current map while they stage a
// scene; the map's deferreds are attached when missing.

#include <string>

class StoryCutScene {
public:
    StoryCutScene() = delete;

    static void Start(const std::string& key);
    static void End(const std::string& key);
};
