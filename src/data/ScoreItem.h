// ScoreItem — one stage's scores: the running game, the previous game and the best.
#pragma once

#include "data/StoredItem.h"

#include <string>

class ScoreItem : public StoredItem {
public:
    std::string     Score_Id;
    double          Now_Score = 0;
    double          Prev_Score = 0;
    double          Best_Score = 0;
};
