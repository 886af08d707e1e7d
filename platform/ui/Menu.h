// Menus of buttons. A menu is a layer at the origin of its parent (so its items use the
// parent's coordinates) that claims a touch starting on one of its items, shows that
// item pressed while the finger stays on it, and fires the item when the touch is
// released inside it. An item with a hold callback that is pressed and held for
// kHoldSeconds calls it instead, and is not fired when let go (the game says the
// button's name: a child who cannot read finds out what it does). Modal dialogs can feed
// touches to a menu themselves (handleTouchBegan ...) after turning its own listener off.
#pragma once
#include <functional>
#include <string>

#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "ui/Hold.h"

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;
    MenuItem();
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    void activate();
    // Called when the item is pressed and held (see Menu); none by default.
    void setHoldCallback(Callback cb) { holdCallback_ = std::move(cb); }
    bool hasHoldCallback() const { return holdCallback_ != nullptr; }
    void hold();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool e) { enabled_ = e; }
    // Every item can take the keyboard's focus while it is enabled.
    bool takesFocus() const override { return Node::takesFocus() && enabled_; }
    // Does a point in world (design) coordinates fall on this item?
    bool containsWorldPoint(Vec2 p) const;

private:
    Callback callback_, holdCallback_;
    bool selected_ = false, enabled_ = true;
};

// An item shown by sprites: normal, selected (pressed) and optionally disabled.
class SpriteMenuItem : public MenuItem {
public:
    static Ptr<SpriteMenuItem> create(Sprite* normal, Sprite* selected, Callback cb = nullptr);
    SpriteMenuItem() = default;
    void setImages(Sprite* normal, Sprite* selected, Sprite* disabled = nullptr);
    Sprite* normalImage() const { return normal_.get(); }
    Sprite* selectedImage() const { return selected_.get(); }
    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    std::string dumpFrame() const override { return normal_ ? normal_->frameName() : std::string(); }

private:
    void updateImages();
    Ptr<Sprite> normal_, selected_, disabled_;
};

// Buttons from two pictures, given as plain files or as sprite-sheet frames.
enum class PictureSource { File, Frame };
class ImageMenuItem : public SpriteMenuItem {
public:
    static Ptr<ImageMenuItem> create(const std::string& normal, const std::string& selected,
                                     Callback cb = nullptr, PictureSource source = PictureSource::File);
    // Replaces both pictures (the sound switch).
    void setPictures(const std::string& normal, const std::string& selected,
                     PictureSource source = PictureSource::File);
};

class Menu : public Layer {
public:
    static Ptr<Menu> create();
    Menu();
    void addItem(MenuItem* item, int z = 0, int tag = -1) { addChild(item, z, tag); }
    void alignItemsVertically(float padding = 5);
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener() != nullptr; }

    bool handleTouchBegan(const Touch& t);
    void handleTouchMoved(const Touch& t);
    void handleTouchEnded(const Touch& t);
    void handleTouchCancelled(const Touch& t);

private:
    MenuItem* itemAt(Vec2 worldPoint) const;
    void startHold();
    Ptr<MenuItem> active_;
    bool held_ = false;  // the active item was held: letting go does not fire it
};

}  // namespace eng
