// Where a screen sends the child when the next screen belongs to another folder: the
// quiz, the crossword and the menus never include each other's screens, they ask here.
// app/Navigation.cpp, the one place that knows every screen, defines these.
#pragma once
#include <functional>

#include "common/PassPara.h"
#include "scene/Director.h"

namespace eng {
class Node;
}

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
void g_startChapter(PassPara para);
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
