// HeroItem — one pair of characters.
// Only the id and the open flag are stored; the rest comes from the list built in code.
#pragma once

#include "data/StoredItem.h"

#include <string>

class HeroItem : public StoredItem {
public:
    int             nHeroId = 0;
    std::string     HERO_NAME;                     // text key
    double          HERO_PRICE = 0;                // coins
    int             HERO_BALL = 0;                 // linked ball id
    int             HERO_AUTOCOIN = 0;             // idle-coin base value
    bool            bIsOpen = false;
    bool            HERO_AFFORDABLE = false;       // the "can buy" mark of the list
};
