// PlainImages — images the texture cache hands out by name with no backend to load files, so
// sprites can be made in rule tests; and a node that counts as on screen, so actions run.
#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <string>

class PlainTexture : public engine::Texture {
public:
    explicit PlainTexture(int pixelWidth = 32) : engine::Texture(pixelWidth, 32) {}
};

inline engine::Texture* AddPlainImage(const std::string& name, int pixelWidth = 32) {
    engine::RefPtr<engine::Texture> texture(new PlainTexture(pixelWidth));
    texture->release();   // the cache keeps the one reference
    engine::TextureCache::shared().addTexture(texture.get(), name);
    return texture.get();
}

// a node that acts as if on screen until it goes
class ShownNode {
public:
    ShownNode() : node_(engine::Node::create()) { node_->onEnter(); }
    ~ShownNode() { node_->onExit(); }
    engine::Node* get() const { return node_.get(); }
    engine::Node* operator->() const { return node_.get(); }

private:
    engine::RefPtr<engine::Node> node_;
};

// steps every running action by frames of 1/60 s
inline void RunActions(float seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->getActionManager()->update(1.0f / 60);
}
