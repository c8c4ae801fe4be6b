// StageItem — one stage.
// Only the id and the open flag are stored; the rest comes from the list built in code.
#pragma once

#include "data/StoredItem.h"

#include <string>

class StageItem : public StoredItem {
public:
    int             nStageId = 0;
    std::string     STAGE_NAME;                    // text key
    int             STAGE_DAY = 0;                 // day of play on which it opens
    bool            bIsOpen = false;
    bool            STAGE_NEW = false;
};
