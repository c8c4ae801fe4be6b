// AutoplayPopups — how the bot answers whatever opens in front of it: the consent question, the
// nudges after a run, the revive offer, notices, the settings, pause and quit panels, the games
// service's pages.
//
// Like a player it closes notices, shares for the gems, sometimes writes the review or visits the
// shop it is pointed to, sometimes watches the video that revives a run, and never quits.
#pragma once

#include "app/AutoplayAction.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <optional>
#include <random>

namespace AutoplayScreen {
struct Button;
}

class AutoplayPopups {
public:
    enum class Where { Intro, Main, Game };

    // the answer to the popup in front on the scene layer, or none when nothing is open there
    std::optional<AutoplayAction> Answer(engine::Node* layer, Where where, double now, std::mt19937& chance);

private:
    AutoplayAction          AnswerKitPopup(engine::Node* popup, Where where, double now, std::mt19937& chance);
    AutoplayAction          Press(const AutoplayScreen::Button& button, double settle);   // counted

    engine::RefPtr<engine::Node> answering;         // the popup the choices below are about (held, so
                                                    // a new one cannot take its place in memory)
    double                  since = 0;              // when it was first seen (the bot's clock)
    int                     presses = 0;            // taps made on it
    bool                    tookOffer = false;      // the share or the revive video was asked for
};
