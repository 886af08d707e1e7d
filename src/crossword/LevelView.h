// The crossword level map: 200 level buttons on 9 pages of 4 x 6 that the player swipes
// sideways, with a row of page balls. Open levels show their number, later ones a lock.
// A tap on an open level starts it through the crossword loading scene, unless its
// puzzle cannot be played: then a short notice says so and the map stays. A level held
// says its number; a locked one, tapped or held, which level to finish first.
#pragma once
#include "crossword/MapButton.h"
#include "crossword/MapButtonTouches.h"
#include "scene/Layer.h"
#include "ui/Menu.h"
#include "ui/ScrollView.h"

class LevelView : public eng::Layer, public MapButtonTouches {
public:
    static constexpr int kTitleTag = 129;
    static constexpr int kHighlightTag = 10001;
    static constexpr int kPageBallsTag = 1002;
    static constexpr int kNoticeTag = 1003;  // "this level cannot be played"
    static constexpr float kNoticeSeconds = 2.5f;
    static constexpr int kLevelsPerPage = 24;
    static constexpr float kPageWidth = 720;

    // The map as a screen; the index is kept but changes nothing.
    static eng::Ptr<LevelView> create(int mapIndex);
    // A scene holding a new map.
    static eng::Ptr<eng::Scene> scene(int mapIndex);
    explicit LevelView(int mapIndex) : mapIndex(mapIndex) {}
    bool init();

    eng::Ptr<eng::Node> getContainLayer();
    eng::Ptr<MapButton> getSpriteByLevel(int index, bool locked);
    void setCurPageBall();
    void buttonTouched(MapButton* item, int phase) override;
    void adjustScrollView(float dx);
    void returnMain(eng::MenuItem* sender);
    void onBackKey(eng::KeyCode key);
    eng::ScrollView* getScrollView() const { return scrollView.get(); }
    void setScrollView(eng::ScrollView* view) { scrollView = eng::Ptr<eng::ScrollView>(view); }

    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void onTouchCancelled(const eng::Touch& touch);

    // Centre of level index i's button on its page, in page coordinates.
    static eng::Vec2 levelPosition(int index);

    std::string className() const override { return "LevelView"; }

    int mapIndex = 0;
    eng::Vec2 touchBeginPos;
    eng::Vec2 offsetBeginPos;
    int curPage = 0;
    int pageCount = 9;
    int openLevels = 1;  // levels 1 .. openLevels start; fixed for the visit

private:
    void scrollToCurPage(float duration);
    void showUnplayableNotice();
    void sayLevel(int levelNumber) const;

    bool heldLevel = false;  // the touch now down was held on a level: letting go opens nothing

    eng::Ptr<eng::ScrollView> scrollView;
};
