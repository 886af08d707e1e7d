// The skills section's chapters were once in another order (odd and even before half
// hours, the hundreds before ten more and ten less). Progress is stored by chapter number,
// so a child's stars, best score and calm stars are moved, once, from each chapter's old
// number to its new one when the progress is read, and every chapter that was open stays
// open. A marker in the store ("3_ChapterOrder") says which order the numbers follow.
#pragma once

// The order progress is stored in today; 1 was the first.
constexpr int kSkillsChapterOrder = 2;

// The chapter's number in today's order for a chapter numbered `oldChapter` in the first
// order (0 for a number the section never had).
int g_skillsChapterToday(int oldChapter);

// Moves stored skills progress of the current profile from the first order to today's,
// unless it already follows today's order; marks it as following today's order. Called
// before the progress is read; does not flush (the next save writes it).
void g_repairSkillsChapterOrder();

// Marks the current profile's skills progress as kept in today's order (on every save).
void g_markSkillsChapterOrder();
