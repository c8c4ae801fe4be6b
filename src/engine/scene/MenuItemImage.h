// MenuItemImage — a button of images: normal, pressed ("selected") and disabled.
//
// The menu that holds it drives it: pressed shows the selected image, a release inside the item
// it was pressed on activates it and calls the callback with the item. Anchor (0.5, 0.5).
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Sprite;

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // making: null (and a log line) when the normal image is missing
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const Callback& callback);
    bool                init(const std::string& normalImage, const std::string& selectedImage,
                             const std::string& disabledImage, const Callback& callback);

    // state
    void                setEnabled(bool enabled);
    bool                isEnabled() const { return enabled_; }
    bool                isSelected() const { return selected_; }
    void                setCallback(const Callback& callback) { callback_ = callback; }

    // driven by the menu
    virtual void        selected();
    virtual void        unselected();
    virtual void        activate();
    Rect                rect() const { return getBoundingBox(); }   // in the menu's space

    // images (colour and opacity pass to them)
    Sprite*             getNormalImage() const { return normal_; }
    Sprite*             getSelectedImage() const { return selectedImage_; }
    Sprite*             getDisabledImage() const { return disabled_; }
    void                setNormalImage(const std::string& file);
    void                setSelectedImage(const std::string& file);
    void                setColor(const Color3B& color) override;
    void                setOpacity(uint8_t opacity) override;

                        MenuItemImage() = default;
private:
    Sprite*             placeImage(Sprite* old, const std::string& file);
    void                showState();

    Sprite*             normal_ = nullptr;                  // children of the item
    Sprite*             selectedImage_ = nullptr;
    Sprite*             disabled_ = nullptr;
    Callback            callback_;
    bool                enabled_ = true;
    bool                selected_ = false;
};

} // namespace engine
