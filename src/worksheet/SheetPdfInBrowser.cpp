// The browser's g_writeSheetPdf: the sheet handed to the site's PDF writer program
// (SheetPdfProgram.cpp), with the words it prints and the faces it embeds.
#include "base/Log.h"
#include "common/StringDictionary.h"
#include "resources/Assets.h"
#include "storage/SiteFile.h"
#include "worksheet/SheetPdf.h"
#include "worksheet/SheetTransfer.h"

bool g_sheetPdfNeedsProgram() { return true; }

std::optional<std::string> g_writeSheetPdf(const SheetContent& sheet, const SheetLayout& layout) {
    SheetTransfer transfer;
    transfer.sheet = sheet;
    transfer.layout = layout;
    transfer.assetRoot = eng::Assets::root();
    for (const char* key : kSheetWordKeys) transfer.words[key] = g_getString(key);
    std::vector<std::string> faces;
    for (const char* face : {kSheetLatinFace, kSheetLatinRegularFace, kSheetChineseFace})
        if (eng::Assets::exists(face)) faces.push_back(eng::Assets::fullPath(face));
    return eng::runSiteProgram(kSheetPdfProgram, g_packSheet(transfer), faces);
}
