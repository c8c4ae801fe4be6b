// Journey — a player's way through the real game, booted by the harness: waiting for what comes,
// pressing what shows on the screen at its place, playing a run, reading the texts shown.
//
// Presses go where a finger would: the centre of the button as it is on the screen, so a popup in
// front, a list scrolled away or a button that does not show makes them fail like a player's.
#pragma once

#include "support/GameHarness.h"

#include <functional>
#include <string>
#include <vector>

class Game;
class Intro;
class Main;

class Journey {
public:
    explicit                Journey(GameHarnessOptions options) : h(std::move(options)) {}

    // time passes a frame at a time until the condition holds; false when the seconds ran out
    bool                    Until(const std::function<bool()>& done, double seconds);

    // the layer of the running scene, when it is of that kind
    Intro*                  OnIntro();
    Main*                   OnMain();
    Game*                   InRun();

    // a tap on the shown button with that image (and tag, when one is given) under the node (the
    // running scene when none); false when no such button shows
    bool                    Press(const std::string& image, int tag = -1, engine::Node* within = nullptr);
    // plays the run in front as the bot's judgement would, until its score reaches the points; false
    // when the run ended first
    bool                    PlayUntilScore(int points, double seconds);

    // what the screen says: every label that shows; whether one reads the text
    std::vector<std::string> Texts();
    bool                    Shows(const std::string& text);
    // the game's text for a key, in the player's language
    static std::string      Text(const std::string& key);

    GameHarness             h;
};
