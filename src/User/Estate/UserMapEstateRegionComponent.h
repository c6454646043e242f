#pragma once
// One region of an estate, known by its number (from 1).

class UserMapEstateRegionComponent {
public:
    explicit UserMapEstateRegionComponent(int region) : Region(region) {}

    int Region = 0;
};
