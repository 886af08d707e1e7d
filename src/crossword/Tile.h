// A tappable crossword square: a menu item of two sprite-sheet pictures with a centred
// text label (tag 111). The tray's option buttons are plain Boxes; board cells derive
// from it (BoardCell). A tap on an option fills the play screen's selected blank.
#pragma once
#include "crossword/TileRecord.h"
#include "ui/Menu.h"

class CrosswordScreen;

class Tile : public eng::SpriteMenuItem {
public:
    static constexpr int kLabelTag = 111;
    static constexpr int kSelectionFrameTag = 1228;

    static eng::Ptr<Tile> create(const TileRecord& para);
    explicit Tile(const TileRecord& para);

    // Builds the item from two frames, hooks the tap to touched() and shows para.text.
    bool setFramePictures(const char* normalPic, const char* selectedPic);

    virtual void showText(const char* text);
    virtual void setTextVisible(bool visible);
    // The tap handler; sender is null when code makes the call.
    virtual void touched(eng::MenuItem* sender);

    void setSelectedState(bool selected);
    // Tints the pictures (not the label), as the board colours lines.
    void setColor(eng::Color3 c) override;

    std::string className() const override { return "Box"; }

    // The text as shown: '*' and '/' become the multiplication and division signs.
    static std::string displayTextOf(const char* text);

    TileRecord para;
    bool bSelected = false;

protected:
    void replaceLabel(const char* text, float size, eng::Color3 colour);
    // The play screen holding this item: the parent of its menu.
    CrosswordScreen* gameLayer() const;
};
