// FrontHarness — the intro and main scenes through the real game: launch, start a scene, find and
// tap the nodes a player would touch.
#pragma once

#include "support/GameHarness.h"

#include <memory>
#include <string>

class GameHelperData;
class Intro;
class Main;

class FrontHarness {
public:
    explicit            FrontHarness(const std::string& country, const std::string& language = "en");

    // the game launched; the profile can be set before a scene starts
    GameHarness&        h() { return *harness_; }
    GameHelperData&     profile();

    // a scene made current (one frame for the replacement to take effect)
    void                startIntro();
    void                startMain();

    // the layer of the running scene, when it is of that kind
    Intro*              intro();
    Main*               main();

    // a tap on the centre of a node, in world space
    void                tapNode(const engine::Node* node);
    // where a screenshot goes: $QUORVEL_SHOT_DIR when set, else the test's temporary folder
    static std::string  shotPath(const std::string& name);
    // the last "Data_OK" answer the host was given, empty when none
    std::string         lastDataOk();

private:
    std::unique_ptr<GameHarness> harness_;
};
