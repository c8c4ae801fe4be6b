/*
 * Builds a small scene that shows the engine's sprites, actions, scroll list, menu and particles
 * without any image files. Its pictures are painted in memory by one helper and kept in the
 * texture cache under names, which the sprites share and the menu button looks up. The scene is
 * put together from back to front by draw order: backdrop at -10, menu at 5, captions at 10,
 * bursts at 20. Positions are fixed numbers, while the backdrop alone is fitted to the visible
 * size.
 */
#include "sample/SampleScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <string>
#include <vector>

namespace sample {

using namespace engine;

namespace {

// a rounded-corner tile of one colour, cached under `name` so image names find it
Texture* tile(const std::string& name, int w, int h, Color4B color) {
    // A known name returns its first texture whatever size and colour are asked for now, so each
    // different tile needs a name of its own.
    if (Texture* known = TextureCache::shared().getTextureForKey(name)) return known;
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device) return nullptr;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    // The radius is a fifth of the shorter side: 16 for an 80 x 80 tile, 18 for 240 x 90. Below 16
    // pixels it is 0 and the corners stay square.
    const int r = std::min(w, h) >= 16 ? std::min(w, h) / 5 : 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // How far the pixel lies beyond the straight part of its side, 0 in between. With w =
            // 80 and r = 16, x = 0 gives 16, x = 16 to 63 gives 0 and x = 79 gives 16.
            const int dx = std::max({r - x, x - (w - 1 - r), 0});
            const int dy = std::max({r - y, y - (h - 1 - r), 0});
            // Only a corner has both distances above 0. Pixel (0, 0) gives 256 + 256, more than
            // 256, and is cut away; (0, 40) gives 256 + 0 and stays.
            const bool inside = dx * dx + dy * dy <= r * r;
            uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = inside ? color.a : 0;
        }
    Texture* texture = device->createTexture(w, h, rgba.data());
    TextureCache::shared().addTexture(texture, name);
    return texture;
}

Label* caption(const std::string& text, float size, Vec2 at, Node* parent) {
    Label* label = Label::createWithSystemFont(text, "", size);
    label->setPosition(at);
    parent->addChild(label, 10);
    return label;
}

// The three sprites stand at x = 90, 197 and 304, and take 2, 3 and 4 seconds a turn.
void addSpinners(Scene* scene) {
    const Color4B colours[] = {{230, 80, 80, 255}, {80, 200, 120, 255}, {80, 130, 230, 255}};
    for (int i = 0; i < 3; ++i) {
        Sprite* sprite = Sprite::createWithTexture(tile("sample_tile_" + std::to_string(i), 80, 80, colours[i]));
        if (!sprite) continue;
        sprite->setPosition(90 + 107 * static_cast<float>(i), 590);
        scene->addChild(sprite);
        sprite->runAction(RepeatForever::create(RotateBy::create(2.0f + static_cast<float>(i), 360)));
        // The two moves cancel out, so the sprite does not drift however often they repeat. Both
        // actions run at once, as one turns and the other moves.
        sprite->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.0f, {0, -40}),
                                                                 MoveBy::create(1.0f, {0, 40}))));
    }
}

void addList(Scene* scene) {
    const Size view{300, 220};
    ScrollView* list = ScrollView::create(view);
    list->setDirection(ScrollView::Direction::VERTICAL);
    list->setPosition(47, 230);
    const int rows = 12;
    const float rowHeight = 44;
    list->setContentSize({view.width, rows * rowHeight});
    // Set after the content size, on which the offset depends: 12 rows of 44 make 528, of which a
    // view of 220 leaves 308 outside.
    list->setContentOffset(list->minContainerOffset());   // the first row at the top
    for (int i = 0; i < rows; ++i) {
        // The rows alternate between two names, so all twelve share two textures.
        Sprite* row = Sprite::createWithTexture(
            tile(i % 2 ? "sample_row_a" : "sample_row_b", 580, 80, i % 2 ? Color4B{60, 60, 90, 255} : Color4B{90, 90, 130, 255}));
        if (!row) continue;
        // y grows upwards, so the first row gets the highest centre: row 0 lies at 11.5 * 44 = 506
        // and row 11 at 22.
        const float y = (rows - i - 0.5f) * rowHeight;
        row->setPosition(view.width / 2, y);
        list->addChild(row);
        // The caption goes into the container, not the scene, so it scrolls with its row.
        caption("Row " + std::to_string(i + 1), 16, {view.width / 2, y}, list->getContainer());
    }
    scene->addChild(list);
}

void addMenu(Scene* scene, Label* status) {
    // Both tiles must be in the cache before the button is created, because it asks for them by
    // these names and no such files are needed.
    tile("sample_button.png", 240, 90, {240, 170, 40, 255});
    tile("sample_button_down.png", 240, 90, {200, 120, 20, 255});
    // The callback holds plain pointers to the scene and the label. Both must live as long as the
    // button can be pressed, which holds while all of them are in the same scene.
    MenuItemImage* button = MenuItemImage::create("sample_button.png", "sample_button_down.png", [scene, status](Ref*) {
        ParticleSystem::Config burst;
        burst.maxParticles = 60;
        burst.duration = 0.3f;
        burst.life = 0.8f;
        burst.lifeVar = 0.3f;
        burst.startSize = 18;
        burst.endSize = 4;
        // A spread of 180 degrees to either side covers the full circle, so the particles fly out
        // in every direction.
        burst.angleVar = 180;
        burst.speed = 160;
        burst.speedVar = 50;
        burst.gravity = {0, -200};
        burst.startColor[1] = 0.8f;
        burst.startColor[2] = 0.3f;
        burst.blend = BlendMode::Additive;
        if (ParticleSystem* particles = ParticleSystem::createWithConfig(burst)) {
            particles->setPosition(197, 130);
            // Every press adds a new particle system; without this the finished ones would pile up
            // in the scene.
            particles->setAutoRemoveOnFinish(true);
            scene->addChild(particles, 20);
        }
        status->setString("Burst!");
    });
    if (!button) return;
    button->setPosition(197, 130);
    scene->addChild(Menu::create(button), 5);
    // Drawn at 10 over the menu's 5, so the word shows on top of the button.
    caption("Press", 20, {197, 130}, scene);
}

} // namespace

Scene* createSampleScene() {
    Scene* scene = Scene::create();
    // At 8 x 8 the tile has square corners, so stretching it leaves no gaps at the edges of the
    // screen.
    Sprite* backdrop = Sprite::createWithTexture(tile("sample_backdrop", 8, 8, {24, 28, 40, 255}));
    if (backdrop) {
        const Size size = Director::getInstance()->getVisibleSize();
        // Anchored at its lower left corner, the sprite grows from the origin to cover the visible
        // size.
        backdrop->setAnchorPoint({0, 0});
        backdrop->setScale(size.width / backdrop->getContentSize().width, size.height / backdrop->getContentSize().height);
        scene->addChild(backdrop, -10);
    }
    addSpinners(scene);
    Label* title = caption("Engine sample", 30, {197, 665}, scene);
    title->enableShadow({0, 0, 0, 160}, {2, -2});
    addList(scene);
    // Made before the menu, whose callback changes this label's text.
    Label* status = caption("Tap the button", 18, {197, 190}, scene);
    status->setColor({255, 220, 120});
    addMenu(scene, status);
    return scene;
}

} // namespace sample
