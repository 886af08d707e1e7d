// A sheet's content and layout as bytes, and back: how the browser hands a sheet made by
// the game to the PDF writer, which is a program of its own there (fetched when a sheet
// is made, so a first visit does not download it). With the sheet go the words the page
// prints beside it (the name and date lines, the key's title).
#pragma once
#include <map>
#include <optional>
#include <string>

#include "worksheet/SheetPdf.h"
#include "worksheet/SheetQuestions.h"

struct SheetTransfer {
    SheetContent sheet;
    SheetLayout layout;
    std::map<std::string, std::string> words;  // dictionary key -> text
    std::string assetRoot;                     // where the faces are (the game's files shared)
};

// The keys of the words a sheet prints.
extern const char* const kSheetWordKeys[3];

std::string g_packSheet(const SheetTransfer& transfer);
// nullopt (logged) when the bytes are cut short or damaged.
std::optional<SheetTransfer> g_unpackSheet(const std::string& bytes);
