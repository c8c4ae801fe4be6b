// SceneFixture — a fresh director with a running 394 x 700 scene, stepped at 60 Hz.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        director()->reset();
        director()->setDesignResolutionSize(394, 700);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override { director()->reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) director()->mainLoop(dt);
    }
    // a node added to the running scene
    engine::Node* addNode(engine::Vec2 position = {}) {
        engine::Node* node = engine::Node::create();
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    engine::Scene* scene = nullptr;
};
