// AutoplaySpending — what the bot does on the main scene between runs, as a player would: it lets
// the scene show what it has to show, watches the free-gem video when it is ready, goes to the
// friends list when its badge calls (collecting the idle coins and buying the dearest pair it can
// afford), buys the next stage once it plays the current one well, looks at a new ball, visits the
// shop now and then, buys a shield with gems to spare, and presses Start.
//
// It reads prices and balances from the labels on the screen.
#pragma once

#include "app/AutoplayAction.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <map>
#include <random>

class Main;

class AutoplaySpending {
public:
                            AutoplaySpending();
                            ~AutoplaySpending();

    // the next thing to do on the main scene, lists included (`now` is the bot's clock)
    AutoplayAction          Next(Main& main, double now, std::mt19937& chance);
    // what a run showed: its stage and score
    void                    RunEnded(int stage, double score);

private:
    AutoplayAction          InList(Main& main, engine::Node* frame, double now, std::mt19937& chance);
    AutoplayAction          InFriends(Main& main, engine::Node* frame);
    AutoplayAction          InStages(Main& main, engine::Node* frame);
    AutoplayAction          InShop(Main& main, engine::Node* frame);
    AutoplayAction          Close(engine::Node* frame);
    // the stage it plays well enough to buy the next one
    bool                    WantsNextStage() const;

    // this visit of the main scene
    engine::RefPtr<Main>    visiting;           // held, as the list below: a new one cannot take its
                                                // place in memory
    double                  enteredAt = 0;
    int                     visits = 0;
    bool                    triedVideo = false;
    bool                    openedFriends = false;
    bool                    openedStages = false;
    bool                    openedBalls = false;
    bool                    openedShop = false;
    bool                    choseShield = false;

    // this opening of a list
    engine::RefPtr<engine::Node> openList;
    double                  listOpenedAt = 0;
    bool                    collected = false;
    bool                    bought = false;
    bool                    upgraded = false;
    int                     drags = 0;

    // what the runs showed
    int                     lastStage = 1;
    std::map<int, double>   best;               // by stage
    double                  stagePrice;         // gems the next locked stage cost when last seen
};
