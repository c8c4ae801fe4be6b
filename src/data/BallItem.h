// BallItem — one ball.
// Only the id and the open flag are stored; the rest comes from the list built in code.
#pragma once

#include "data/StoredItem.h"

#include <string>

class BallItem : public StoredItem {
public:
    int             nBallId = 0;
    std::string     BALL_NAME;                     // text key
    int             BALL_STAGE = 0;
    int             BALL_THRESHOLD = 0;            // best score that unlocks it
    bool            bIsOpen = false;
    bool            BALL_NEW = false;
    int             BALL_COIN = 0;                 // coin value of a pass
};
