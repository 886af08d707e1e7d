// A worksheet as a PDF: portrait A4, or US Letter where the game counts US money; ten
// questions a page in two columns, each with its number, its question in a child's type
// size, its picture and a place to answer (the options to circle, or a box for the
// number); a header with lines for the child's name and the date and the chapter's title,
// a footer with what made the sheet (so it can be made again); and, when asked for, the
// answer key on a last page of its own. Texts in the language loaded, in the game's own
// faces, embedded.
#pragma once
#include <optional>
#include <string>

#include "worksheet/SheetQuestions.h"

enum class PaperSize { A4, Letter };

// The Chinese face the sheets print with (TrueType outlines, tools/text/print_cjk_font.py:
// the library cannot read the game's CFF copy). The browser fetches it when a sheet is
// made in Chinese, under this file name at the site's root.
constexpr const char* kSheetChineseFace = "fonts/NotoSansSC-Bold-print.ttf";
constexpr const char* kSheetChineseFaceOnSite = "NotoSansSC-Bold-print.ttf";
constexpr const char* kSheetLatinFace = "fonts/LiberationSans-Bold.ttf";
constexpr const char* kSheetLatinRegularFace = "fonts/LiberationSans-Regular.ttf";

// In the browser the PDF is written by a program of the site of its own (tamu_pdf.js,
// fetched when a sheet is made, so that a first visit does not download the PDF
// library): loaded before g_writeSheetPdf is called. On the desktop it is the game.
constexpr const char* kSheetPdfProgram = "tamu_pdf";
constexpr const char* kSheetPdfProgramExport = "TamuPdfWriter";
bool g_sheetPdfNeedsProgram();


struct SheetLayout {
    PaperSize paper = PaperSize::A4;
    bool answerKey = true;
    std::string madeBy;  // the footer's words that remake the sheet ("1:5 seed 42")
};

// The PDF file's bytes, or nullopt (logged) when the library failed.
std::optional<std::string> g_writeSheetPdf(const SheetContent& sheet, const SheetLayout& layout);
