#include "common/Navigation.h"

#include <string>

#include "base/Log.h"

namespace {
Navigation* g_installed = nullptr;

// The installed navigation, or null after logging which screen change found none.
Navigation* installed(const char* what) {
    if (!g_installed) eng::logError(std::string("navigation: ") + what + " asked before the app installed its screens; staying");
    return g_installed;
}
}  // namespace

void g_setNavigation(Navigation* navigation) { g_installed = navigation; }
Navigation* g_navigation() { return g_installed; }

void g_showAfterTitle() {
    if (Navigation* n = installed("the screen after the title")) n->showAfterTitle();
}
void g_playAsProfile(int id) {
    if (Navigation* n = installed("playing as a profile")) n->playAsProfile(id);
}
void g_showGradeSelect(eng::TransitionKind transition) {
    if (Navigation* n = installed("the grade selection")) n->showGradeSelect(transition);
}
void g_showChapterList(int grade) {
    if (Navigation* n = installed("a chapter list")) n->showChapterList(grade);
}
void g_showLevelMap() {
    if (Navigation* n = installed("the level map")) n->showLevelMap();
}
void g_startChapter(PlayChoice para) {
    if (Navigation* n = installed("a quiz chapter")) n->startChapter(para);
}
void g_showRatingPrompt(eng::Node* screen) {
    if (Navigation* n = installed("the rating prompt")) n->showRatingPrompt(screen);
}
void g_askParent(std::function<void()> onPassed) {
    if (Navigation* n = installed("the parental gate")) n->askParent(std::move(onPassed));
}
void g_showParentsCorner() {
    if (Navigation* n = installed("the parents' corner")) n->showParentsCorner();
}
bool g_worksheetsOffered() {
    Navigation* n = g_navigation();
    return n && n->worksheetsOffered();
}
void g_showWorksheetMaker(int profile) {
    if (Navigation* n = installed("the worksheet maker")) n->showWorksheetMaker(profile);
}
void g_practiseAsProfile(int profile, PlayChoice para) {
    if (Navigation* n = installed("a practice round")) n->practiseAsProfile(profile, std::move(para));
}
void g_leaveParentsCorner() {
    if (Navigation* n = installed("leaving the parents' corner")) n->leaveParentsCorner();
}
