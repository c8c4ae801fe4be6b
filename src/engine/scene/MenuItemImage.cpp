/*
 * Shows one of up to three child sprites, chosen by an enabled flag and a pressed flag. Changes to
 * either flag, and new images, end in showState, which shows the chosen sprite and hides the
 * others. The child list owns the sprites and the fields only point into it, so a sprite is
 * replaced through placeImage and removeChild. Colour and opacity are kept on the item and copied
 * to the sprites.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Create.h"
#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback) {
    return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
    return createAutoreleased<MenuItemImage>(normalImage, selectedImage, disabledImage, callback);
}

bool MenuItemImage::init(const std::string& normalImage, const std::string& selectedImage,
                         const std::string& disabledImage, const Callback& callback) {
    setAnchorPoint({0.5f, 0.5f});
    normal_ = placeImage(nullptr, normalImage);
    if (!normal_) return false;   // the texture cache reported the image, once
    setContentSize(normal_->getContentSize());
    selectedImage_ = placeImage(nullptr, selectedImage);
    disabled_ = placeImage(nullptr, disabledImage);
    callback_ = callback;
    showState();
    return true;
}

// the images sit at the item's origin
Sprite* MenuItemImage::placeImage(Sprite* old, const std::string& file) {
    // Runs before the file checks: given an old image, an empty or unloadable name still removes
    // it, and the caller must store the null that comes back.
    if (old) removeChild(old);
    if (file.empty()) return nullptr;
    Sprite* image = Sprite::create(file);
    if (!image) return nullptr;
    image->setAnchorPoint({0, 0});
    // Node does not hand colour and opacity down, so an image made later copies the current ones
    // here.
    image->setColor(getColor());
    image->setOpacity(getOpacity());
    addChild(image);
    return image;
}

void MenuItemImage::setNormalImage(const std::string& file) {
    // a missing image leaves the old one in place
    Sprite* image = placeImage(nullptr, file);
    if (!image) return;
    // Dropped only once the new image exists, so a failed load does not leave the item without a
    // normal image.
    removeChild(normal_);
    normal_ = image;
    setContentSize(normal_->getContentSize());
    showState();
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    selectedImage_ = placeImage(selectedImage_, file);
    showState();
}

void MenuItemImage::showState() {
    // the normal image stands in for a missing state image
    Sprite* shown = normal_;
    // Disabled wins over pressed.
    if (!enabled_ && disabled_) shown = disabled_;
    else if (enabled_ && selected_ && selectedImage_) shown = selectedImage_;
    for (Sprite* image : {normal_, selectedImage_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Without this, an item disabled while pressed would still look pressed when enabled again.
    if (!enabled) selected_ = false;
    showState();
}

void MenuItemImage::selected() {
    if (!enabled_) return;
    selected_ = true;
    showState();
}

void MenuItemImage::unselected() {
    selected_ = false;
    showState();
}

void MenuItemImage::activate() {
    if (!enabled_) return;
    // the callback may remove the item; keep it alive until it returns
    RefPtr<MenuItemImage> keep(this);
    if (callback_) {
        // A copy, because the callback may call setCallback and replace callback_ while it runs.
        const Callback callback = callback_;
        callback(this);
    }
}

void MenuItemImage::setColor(const Color3B& color) {
    Node::setColor(color);
    for (Sprite* image : {normal_, selectedImage_, disabled_})
        if (image) image->setColor(color);
}

void MenuItemImage::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Sprite* image : {normal_, selectedImage_, disabled_})
        if (image) image->setOpacity(opacity);
}

} // namespace engine
