// The modal pattern the dialogs share: a full-screen colour layer that claims every touch
// that begins while it is open, so nothing below reacts, and passes touches to its own
// menu first. A touch the menu took keeps going to the menu until it ends.
#pragma once
#include "scene/Layer.h"
#include "ui/Menu.h"

class ModalDialogLayer : public eng::ColorLayer {
protected:
    // Makes `dialogMenu` the dialog's menu and starts claiming touches (and the keys'
    // focus, which stays on the dialog while it is open).
    void setUpModalTouches(eng::Menu* dialogMenu);

    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void onTouchCancelled(const eng::Touch& touch);

    eng::Ptr<eng::Menu> menu;
    bool bMenuTouched = false;
};
