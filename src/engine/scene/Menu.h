// Menu — holds image buttons and turns touches into their presses.
//
// Items are children placed relative to the menu; the menu's anchor is (0, 0) and it starts at
// (0, 0). A touch that begins on an enabled item is claimed and swallowed; the item shows its
// selected image while the finger stays on it and fires on a release inside it. A hidden or
// disabled menu, or one whose ancestor is hidden, ignores touches. Inside a scroll view a touch
// must start within the visible part, and a drag of the list lets go of the item.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class EventListenerTouchOneByOne;
class MenuItemImage;
class Touch;

class Menu : public Node {
public:
    // making
    static Menu*        create();
    template <class... Items>
    static Menu*        create(MenuItemImage* first, Items*... rest) { return createWithArray({first, rest...}); }
    static Menu*        createWithArray(const std::vector<MenuItemImage*>& items);
    bool                init(const std::vector<MenuItemImage*>& items);

    // switching
    void                setEnabled(bool enabled);
    bool                isEnabled() const { return enabled_; }

    // layout helpers: items side by side around the menu's origin
    void                alignItemsVertically(float padding = 5);
    void                alignItemsHorizontally(float padding = 5);

    // looks pass to the items
    void                setColor(const Color3B& color) override;
    void                setOpacity(uint8_t opacity) override;

    void                onEnter() override;
    void                onExit() override;

                        Menu();
                        ~Menu() override;
private:
    bool                touchBegan(Touch* touch);
    void                touchMoved(Touch* touch);
    void                touchEnded(Touch* touch);
    void                touchCancelled();
    MenuItemImage*      itemAt(Vec2 worldPoint) const;
    bool                canTakeTouches() const;
    bool                insideScrollViews(Vec2 worldPoint) const;
    bool                scrollViewDragging() const;

    EventListenerTouchOneByOne* listener_ = nullptr;         // retained
    MenuItemImage*      pressed_ = nullptr;                  // retained while pressed
    bool                enabled_ = true;
};

} // namespace engine
