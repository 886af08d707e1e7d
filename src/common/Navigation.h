// Where a screen sends the child when the next screen belongs to another folder: the
// quiz, the crossword and the menus never include each other's screens, they ask the
// navigation the app hands down at its start (app/Navigation.h, the one place that knows
// every screen). The free functions below are what the screens call; each forwards to the
// navigation installed.
#pragma once
#include <functional>

#include "common/PlayChoice.h"
#include "scene/Director.h"

namespace eng {
class Node;
}

class Navigation {
public:
    virtual ~Navigation() = default;

    virtual void showAfterTitle() = 0;
    virtual void playAsProfile(int id) = 0;
    virtual void showGradeSelect(eng::TransitionKind transition) = 0;
    virtual void showChapterList(int grade) = 0;
    virtual void showLevelMap() = 0;
    virtual void startChapter(PlayChoice para) = 0;
    virtual void showRatingPrompt(eng::Node* screen) = 0;
    virtual void askParent(std::function<void()> onPassed) = 0;
    virtual void showParentsCorner() = 0;
    virtual bool worksheetsOffered() = 0;
    virtual void showWorksheetMaker(int profile) = 0;
    virtual void leaveParentsCorner() = 0;
    virtual void practiseAsProfile(int profile, PlayChoice para) = 0;
};

// The app installs its navigation before the first screen; nullptr takes it away. A screen
// asking before one is installed is logged and stays where it is.
void g_setNavigation(Navigation* navigation);
Navigation* g_navigation();

// What follows the title's Start: the profile picker when several children play on this
// device, else the grade selection.
void g_showAfterTitle();
// Plays on as profile `id` (its progress and its switches), from the grade selection.
void g_playAsProfile(int id);
// The grade selection (puzzles, grade 1, grade 2).
void g_showGradeSelect(eng::TransitionKind transition);
// A grade's chapter list, fading in.
void g_showChapterList(int grade);
// The crossword's level map at its first page, turning the page forward.
void g_showLevelMap();
// The quiz chapter `para` names, through the logo scene.
void g_startChapter(PlayChoice para);
// The rating prompt over `screen`, unless `screen` is null.
void g_showRatingPrompt(eng::Node* screen);
// The parental gate over the running screen; `onPassed` runs once a grown-up has passed
// it, and never when it is closed or failed.
void g_askParent(std::function<void()> onPassed);
// The parents' corner (behind the gate: the title asks g_askParent first).
void g_showParentsCorner();
// Whether this build makes printable worksheets, and their screen in the parents' corner
// for child `profile` (its back button returns to the child's report).
bool g_worksheetsOffered();
void g_showWorksheetMaker(int profile);
// Back to the title from the corner, with the current child's switches applied again
// (a parent may have changed them, or deleted the child who was playing).
void g_leaveParentsCorner();
// From the parents' corner straight into a practice round `para` as child `profile` (its
// progress and its switches), as the skills page offers.
void g_practiseAsProfile(int profile, PlayChoice para);
