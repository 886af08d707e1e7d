// The browser's PDF writer: a program of the site of its own, so that the PDF library is
// downloaded only when a sheet is made. The game hands it a packed sheet (SheetTransfer)
// with the words the page prints, and its faces copied into this program's files; it
// answers with the PDF's bytes, written as on the desktop.
#include <cstdlib>
#include <cstring>
#include <map>

#include "base/Log.h"
#include "common/StringDictionary.h"
#include "resources/Assets.h"
#include "worksheet/SheetPdf.h"
#include "worksheet/SheetTransfer.h"

namespace {
std::map<std::string, std::string> g_words;
}

// The words of the sheet being written: this program's whole dictionary.
std::string g_getString(const std::string& key) {
    auto it = g_words.find(key);
    return it == g_words.end() ? key : it->second;
}

// The PDF of the packed sheet at `input` into a buffer of its own at *output (the caller
// frees it); its size, or -1 when the sheet is damaged or the PDF could not be made.
extern "C" int tamuRun(const char* input, int size, char** output) {
    *output = nullptr;
    if (size < 0) return -1;
    std::optional<SheetTransfer> transfer = g_unpackSheet(std::string(input, static_cast<size_t>(size)));
    if (!transfer) return -1;
    g_words = transfer->words;
    eng::Assets::setRoot(transfer->assetRoot);
    std::optional<std::string> pdf = g_writeSheetPdf(transfer->sheet, transfer->layout);
    if (!pdf) return -1;
    *output = static_cast<char*>(std::malloc(pdf->size()));
    if (!*output) return -1;
    std::memcpy(*output, pdf->data(), pdf->size());
    return static_cast<int>(pdf->size());
}
