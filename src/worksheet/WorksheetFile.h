// Making a worksheet file from start to end: the questions, the PDF, the file written
// whole (a temporary file renamed into place, so a failed run never leaves half a sheet).
// What the command line (tamu --worksheet) and the parents' corner share. The game must
// be launched (dictionaries, profiles, the answer history) and a drawing device set.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "worksheet/SheetPdf.h"
#include "worksheet/SheetQuestions.h"

struct WorksheetOrder {
    int grade = 1;             // 1, 2, or 3 (skills); 0 with missedProfile: the first with misses
    int chapter = 1;           // ignored for a sheet of missed kinds
    int pages = 1;             // ten questions a page
    long long seed = 0;
    int missedProfile = -1;    // >= 0: the kinds this child missed most lately
    bool answerKey = true;
    std::string language;      // "": the language loaded
};

// Letter for the US region, A4 everywhere else.
PaperSize g_paperOfRegion();

// The kinds of `grade` the child missed most lately (the practice round's rule); with
// grade 0 the first section that has any, whose number is put into `grade`.
std::vector<std::string> g_missedKindsFor(int profile, int& grade, int64_t now);

// The words in the footer that make the same sheet again: "1:5 seed 42 pages 1".
std::string g_worksheetRemakeWords(const WorksheetOrder& order);

// The two ends of making a sheet, for a caller that makes its questions itself (frame by
// frame, with SheetMaker): the request for an order, its language loaded and its grade
// settled (for a sheet of missed kinds); then the PDF of the questions made. Each ""
// when done, else why not.
std::string g_worksheetRequest(WorksheetOrder& order, int64_t now, SheetRequest& request);
std::string g_worksheetPdfOf(const SheetContent& sheet, const WorksheetOrder& order, std::string& pdf);

// The sheet's PDF bytes into `pdf`; "" when it was made, else why not (one line, for the
// caller to print or log).
std::string g_makeWorksheetPdf(const WorksheetOrder& order, int64_t now, std::string& pdf);

// A file name made only of what the sheet is and its seed: "tamu-worksheet-1-5-42.pdf",
// "tamu-worksheet-child2-skills-42.pdf" for a sheet of what child 2 missed.
std::string g_worksheetFileName(const WorksheetOrder& order);

// Writes the sheet to `path`; "" when it was written, else why not (as above).
std::string g_writeWorksheetFile(const WorksheetOrder& order, const std::string& path, int64_t now);
