// BallStageListScene — the ball and stage lists on the real main scene: nothing in front of the
// scene (runs played, no pointer left, no affordable pair), the day count and gems set before it
// is built, the lists opened by their buttons as a player opens them.
#pragma once

#include "support/GameHarness.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/MoneyData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/front/Main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Launches a harness, writes the profile, wallet and pot values into the game's singletons, then
// replaces the running scene with a new Main that is built from them. After that a test calls
// open() with a pointer to one of Main's button members and reads the list through frame(). The
// search helpers walk the node tree below a given root and hand back raw pointers owned by that
// tree, so results must not be kept past a rebuild. main() and frame() look their node up anew on
// each call and return null when it is absent.
struct BallStageListScene {
    explicit BallStageListScene(int dayCount, int gems = 0, const std::string& language = "en")
        : h({.language = language, .country = "US", .seed = 7}) {
        h.launch();
        GameHelperData* profile = GameHelper::getInstance()->pGameHelperData;
        profile->nGameCount = 3;
        profile->nGuideNum = 9;
        profile->nDay = OrvikCommon::getInstance()->getDayMMdd();   // today is counted already
        profile->nDayCount = dayCount;
        MoneyManager::getInstance()->pMoneyData->nCoin = 0;
        MoneyManager::getInstance()->pMoneyData->nCash = gems;
        GameHeroManager::getInstance()->pGameHeroData->nAutoCoin = 0;
        // The singletons must hold their values before this call, because the scene is meant to be
        // created from them; main() then reads the running scene, hence the frame run before the
        // constructor returns.
        engine::Director::getInstance()->replaceScene(Main::createScene());
        h.frame();
    }

    Main* main() {
        engine::Scene* scene = h.runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<Main*>(child)) return layer;
        return nullptr;
    }

    // the list's button on the main scene tapped, and the frame given time to slide up
    void open(engine::MenuItemImage* Main::*button) {
        // A failed ASSERT in a void helper leaves just this helper, so the calling test runs on
        // and should check frame() before using it.
        ASSERT_NE(main(), nullptr);
        tapNode(main()->*button);
        h.advance(0.5);
    }
    engine::Node* frame() { return main() ? main()->getChildByTag(ListPopupFrame::kTagFrame) : nullptr; }

    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        h.tap(middle(node));
    }

    static engine::Rect worldBox(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 a = node->convertToWorldSpace({0, 0});
        const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
        // The corners are converted separately, so a mirrored node can swap them: a.x = 100 and
        // b.x = 60 still give x 60 and width 40.
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    static engine::Vec2 middle(const engine::Node* node) {
        const engine::Rect box = worldBox(node);
        return {box.getMidX(), box.getMidY()};
    }

    // what lies under a node, parents before children
    template <class T>
    static std::vector<T*> under(engine::Node* root, const std::function<bool(T*)>& matches = nullptr) {
        std::vector<T*> found;
        if (!root) return found;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            for (engine::Node* child : node->getChildren()) {
                if (auto* typed = dynamic_cast<T*>(child); typed && (!matches || matches(typed)))
                    found.push_back(typed);
                // The walk goes on below a node whether or not it matched, so nested matches are
                // found too; the root itself is not tested.
                walk(child);
            }
        };
        walk(root);
        return found;
    }
    static std::vector<engine::Sprite*> sprites(engine::Node* root, const std::string& image) {
        return under<engine::Sprite>(root, [&](engine::Sprite* sprite) {
            const std::string path = sprite->getTexture() ? sprite->getTexture()->getPath() : "";
            // Matches a whole file name at the end of the path: "coin.png" fits "img/coin.png" but
            // not "img/auto_coin.png". The length tests come first because the unsigned
            // subtractions would otherwise wrap.
            return path.size() >= image.size() && path.compare(path.size() - image.size(), image.size(), image) == 0 &&
                   (path.size() == image.size() || path[path.size() - image.size() - 1] == '/');
        });
    }
    // Compares the whole string and returns the first match in walk order, or null when there is
    // none or the root is null.
    static engine::Label* label(engine::Node* root, const std::string& text) {
        const auto found = under<engine::Label>(root, [&](engine::Label* l) { return l->getString() == text; });
        return found.empty() ? nullptr : found.front();
    }
    static std::vector<std::string> texts(engine::Node* root) {
        std::vector<std::string> all;
        for (engine::Label* l : under<engine::Label>(root)) all.push_back(l->getString());
        return all;
    }

    GameHarness h;
};
