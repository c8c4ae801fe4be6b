// HeroListTest — the real game on a quiet main scene (no nudge, no pointer, no pot tutorial),
// with the hero list a tap away and its parts found the way the popup names them.
#pragma once

#include "support/GameHarness.h"

#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace engine {
class Label;
class Node;
class ScrollView;
class Sprite;
}
class Main;
class ScrollButtonLayer;

class HeroListTest : public ::testing::Test {
public:
    void                SetUp() override { Boot("en"); }
    void                Boot(const std::string& language);

    // the profile: the wallet, pairs bought (with their balls unlocked or not), the pot
    void                SetCoins(double coins);
    void                OpenPairs(std::initializer_list<int> ids, bool withBalls);
    void                SetPot(double coins, double cap);

    // the scene, and the list opened by its Friends button (the slide finished)
    void                StartMain();
    void                OpenList();
    Main*               main();

    // the list's parts: the frame, its scroll view, a pair's block content (tag 200) and button
    engine::Node*       Frame();
    engine::ScrollView* View();
    engine::Sprite*     BlockContent(int heroId);
    ScrollButtonLayer*  BlockButton(int heroId);
    // under a node: the first label with the text, the first sprite showing the image, how many
    // sprites show it; null or 0 when none
    engine::Label*      LabelIn(engine::Node* root, const std::string& text);
    static bool         Shows(const engine::Node* node, const std::string& image);
    engine::Sprite*     SpriteIn(engine::Node* root, const std::string& image);
    int                 CountSpritesIn(engine::Node* root, const std::string& image);

    // a tap on the middle of a node, in world space
    void                TapNode(const engine::Node* node);

    GameHarness&        h() { return *harness_; }

private:
    std::unique_ptr<GameHarness> harness_;
};
