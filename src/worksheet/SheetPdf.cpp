#include "worksheet/SheetPdf.h"

#include <hpdf.h>

#include <algorithm>
#include <cstdio>

#include "base/LineBreak.h"
#include "base/Log.h"
#include "common/StringDictionary.h"
#include "resources/Assets.h"
#include "resources/FontCoverage.h"
#include "scene/Label.h"

namespace {
// Points (1/72 inch).
constexpr float kMargin = 36;
constexpr float kHeaderHeight = 78;
constexpr float kFooterHeight = 24;
constexpr int kColumns = 2;
constexpr int kRows = 5;
constexpr int kQuestionsPerPage = kColumns * kRows;
constexpr float kCellGap = 10;
constexpr float kTitleSize = 20;
constexpr float kHeaderTextSize = 13;
constexpr float kNumberSize = 15;
constexpr float kPromptSize = 13;
constexpr float kLonePromptSize = 22;
constexpr float kOptionSize = 15;
constexpr float kFooterSize = 8;
constexpr float kNumberBoxWidth = 64;
constexpr float kNumberBoxHeight = 34;
constexpr float kOptionPadding = 8;
// Texts on a picture print at its scale (about their size on a phone), never smaller than this.
constexpr float kSmallestPictureText = 7.5f;
constexpr float kLargestPictureScale = kSheetLargestPictureScale;
constexpr float kKeySize = 14;
constexpr float kKeyPictureWidth = kSheetOptionPictureRoom.width;
constexpr float kPictureOptionWidth = kSheetOptionPictureRoom.width;

const char* const kLatinFace = kSheetLatinFace;
const char* const kLatinRegularFace = kSheetLatinRegularFace;
const char* const kChineseFace = kSheetChineseFace;

struct Ink {
    float r, g, b;
};
constexpr Ink kBlack{0.1f, 0.1f, 0.12f};
constexpr Ink kGrey{0.45f, 0.45f, 0.5f};
constexpr Ink kLightGrey{0.72f, 0.72f, 0.76f};

void onLibraryError(HPDF_STATUS error, HPDF_STATUS detail, void* user) {
    char line[96];
    std::snprintf(line, sizeof line, "the PDF library failed: error 0x%04X (detail %u)", static_cast<unsigned>(error),
                  static_cast<unsigned>(detail));
    eng::logError(line);
    *static_cast<bool*>(user) = true;
}

// Texts on the plate are light on its dark board; on white paper they print dark.
Ink inkOf(eng::Color3 c) {
    float light = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) / 255.0f;
    if (light > 0.6f) return kBlack;
    return Ink{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
}

bool isBlank(const eng::PixelPicture& p) {
    return std::all_of(p.rgb.begin(), p.rgb.end(), [](uint8_t v) { return v == 255; });
}

class SheetWriter {
public:
    SheetWriter(const SheetContent& sheet, const SheetLayout& layout) : sheet_(sheet), layout_(layout) {}
    ~SheetWriter() {
        if (pdf_) HPDF_Free(pdf_);
    }

    std::optional<std::string> write();

private:
    bool loadFonts();
    HPDF_Font faceFor(const std::string& text, bool bold) const;
    float textWidth(const std::string& text, HPDF_Font font, float size);
    std::vector<std::string> wrap(const std::string& text, HPDF_Font font, float size, float width);
    void text(float x, float y, const std::string& s, float size, Ink ink, bool bold = true);
    void centredText(float cx, float y, const std::string& s, float size, Ink ink, bool bold = true);
    void rule(float x0, float y, float x1);
    void box(float x, float y, float w, float h, Ink ink, float lineWidth);

    void newPage();
    void header(const std::string& title, bool withNameLine);
    void footer(int pageNumber, int pageCount);
    void question(const SheetQuestion& q, int number, float x, float top, float w, float h);
    void picture(const SheetQuestion& q, float x, float y, float w, float h);
    float answerColumn(const SheetQuestion& q, float right, float top, float bottom);
    void answerKey(int pageNumber, int pageCount);
    float fittedPicture(const eng::PixelPicture& p, eng::Size size, float x, float y, float w, float h, float largest);

    const SheetContent& sheet_;
    const SheetLayout& layout_;
    HPDF_Doc pdf_ = nullptr;
    HPDF_Page page_ = nullptr;
    bool failed_ = false;
    HPDF_Font latin_ = nullptr, latinRegular_ = nullptr, chinese_ = nullptr;
    float width_ = 0, height_ = 0;
};

bool SheetWriter::loadFonts() {
    auto load = [&](const char* asset) -> HPDF_Font {
        if (!eng::Assets::exists(asset)) {
            eng::reportMissingAsset("font", asset);
            return nullptr;
        }
        const char* name = HPDF_LoadTTFontFromFile(pdf_, eng::Assets::fullPath(asset).c_str(), HPDF_TRUE);
        return name ? HPDF_GetFont(pdf_, name, "UTF-8") : nullptr;
    };
    latin_ = load(kLatinFace);
    latinRegular_ = load(kLatinRegularFace);
    chinese_ = load(kChineseFace);
    if (!latinRegular_) latinRegular_ = latin_;
    return latin_ != nullptr;
}

// The game's rule: a text with Chinese characters is drawn whole in the Chinese face.
HPDF_Font SheetWriter::faceFor(const std::string& text, bool bold) const {
    if (chinese_ && eng::hasCjkCharacters(text)) return chinese_;
    return bold ? latin_ : latinRegular_;
}

float SheetWriter::textWidth(const std::string& text, HPDF_Font font, float size) {
    HPDF_Page_SetFontAndSize(page_, font, size);
    return HPDF_Page_TextWidth(page_, text.c_str());
}

// Lines no wider than `width`: broken at spaces, and inside Chinese text where the game's
// rule allows; a word longer than a line stands alone on its line.
std::vector<std::string> SheetWriter::wrap(const std::string& text, HPDF_Font font, float size, float width) {
    std::vector<char32_t> chars = eng::decodeUtf8(text);
    std::vector<std::string> lines;
    auto join = [&](size_t from, size_t to) {
        while (from < to && chars[from] == U' ') ++from;
        while (to > from && chars[to - 1] == U' ') --to;
        std::string s;
        for (size_t i = from; i < to; ++i) s += eng::encodeUtf8(chars[i]);
        return s;
    };
    size_t start = 0, lastBreak = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'\n') {
            lines.push_back(join(start, i));
            start = lastBreak = i + 1;
            continue;
        }
        if (i > start && (chars[i] == U' ' || eng::isCjkBreakBetween(chars[i - 1], chars[i]))) lastBreak = i;
        if (lastBreak > start && textWidth(join(start, i + 1), font, size) > width) {
            lines.push_back(join(start, lastBreak));
            start = lastBreak;
        }
    }
    if (start < chars.size()) lines.push_back(join(start, chars.size()));
    lines.erase(std::remove(lines.begin(), lines.end(), std::string()), lines.end());
    return lines;
}

void SheetWriter::text(float x, float y, const std::string& s, float size, Ink ink, bool bold) {
    if (s.empty()) return;
    HPDF_Page_SetRGBFill(page_, ink.r, ink.g, ink.b);
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, faceFor(s, bold), size);
    HPDF_Page_TextOut(page_, x, y, s.c_str());
    HPDF_Page_EndText(page_);
}

void SheetWriter::centredText(float cx, float y, const std::string& s, float size, Ink ink, bool bold) {
    text(cx - textWidth(s, faceFor(s, bold), size) / 2, y, s, size, ink, bold);
}

void SheetWriter::rule(float x0, float y, float x1) {
    HPDF_Page_SetRGBStroke(page_, kGrey.r, kGrey.g, kGrey.b);
    HPDF_Page_SetLineWidth(page_, 0.8f);
    HPDF_Page_MoveTo(page_, x0, y);
    HPDF_Page_LineTo(page_, x1, y);
    HPDF_Page_Stroke(page_);
}

void SheetWriter::box(float x, float y, float w, float h, Ink ink, float lineWidth) {
    HPDF_Page_SetRGBStroke(page_, ink.r, ink.g, ink.b);
    HPDF_Page_SetLineWidth(page_, lineWidth);
    HPDF_Page_Rectangle(page_, x, y, w, h);
    HPDF_Page_Stroke(page_);
}

void SheetWriter::newPage() {
    page_ = HPDF_AddPage(pdf_);
    HPDF_Page_SetSize(page_, layout_.paper == PaperSize::Letter ? HPDF_PAGE_SIZE_LETTER : HPDF_PAGE_SIZE_A4,
                      HPDF_PAGE_PORTRAIT);
    width_ = HPDF_Page_GetWidth(page_);
    height_ = HPDF_Page_GetHeight(page_);
}

void SheetWriter::header(const std::string& title, bool withNameLine) {
    const float top = height_ - kMargin;
    text(kMargin, top - kTitleSize, title, kTitleSize, kBlack);
    if (!withNameLine) return;
    const float y = top - kTitleSize - 34;
    const std::string name = g_getString("worksheet_name"), date = g_getString("worksheet_date");
    const float split = kMargin + (width_ - 2 * kMargin) * 0.62f;
    text(kMargin, y, name, kHeaderTextSize, kBlack, false);
    rule(kMargin + textWidth(name, faceFor(name, false), kHeaderTextSize) + 6, y - 3, split - 16);
    text(split, y, date, kHeaderTextSize, kBlack, false);
    rule(split + textWidth(date, faceFor(date, false), kHeaderTextSize) + 6, y - 3, width_ - kMargin);
}

void SheetWriter::footer(int pageNumber, int pageCount) {
    const float y = kMargin - kFooterSize;
    rule(kMargin, kMargin + 6, width_ - kMargin);
    text(kMargin, y, "Tamu  " + layout_.madeBy, kFooterSize, kGrey, false);
    const std::string count = std::to_string(pageNumber) + " / " + std::to_string(pageCount);
    text(width_ - kMargin - textWidth(count, latinRegular_, kFooterSize), y, count, kFooterSize, kGrey, false);
}

// Draws `p` (of `size` design units) as large as fits in the box, at most `largest` points
// a unit, centred; the scale used.
float SheetWriter::fittedPicture(const eng::PixelPicture& p, eng::Size size, float x, float y, float w, float h,
                                 float largest) {
    if (size.width <= 0 || size.height <= 0 || w <= 0 || h <= 0) return 0;
    const float scale = std::min({w / size.width, h / size.height, largest});
    const float pw = size.width * scale, ph = size.height * scale;
    if (!p.empty() && !isBlank(p)) {
        HPDF_Image image = HPDF_LoadRawImageFromMem(pdf_, p.rgb.data(), p.width, p.height, HPDF_CS_DEVICE_RGB, 8);
        if (image) HPDF_Page_DrawImage(page_, image, x + (w - pw) / 2, y + (h - ph) / 2, pw, ph);
    }
    return scale;
}

void SheetWriter::picture(const SheetQuestion& q, float x, float y, float w, float h) {
    if (q.pictureSize.width <= 0 || q.pictureSize.height <= 0 || w <= 0 || h <= 0) return;
    const float scale = fittedPicture(q.picture, q.pictureSize, x, y, w, h, kLargestPictureScale);
    const float left = x + (w - q.pictureSize.width * scale) / 2, bottom = y + (h - q.pictureSize.height * scale) / 2;
    // The plate's texts where they stood, large enough to read.
    for (const SheetText& t : q.texts) {
        const float size = std::max(t.fontSize * scale, kSmallestPictureText);
        const float cy = bottom + (t.box.midY()) * scale;
        float cx = left + t.box.midX() * scale;
        centredText(cx, cy - size * 0.35f, t.text, size, inkOf(t.color));
    }
}

// Beside the picture: the options to circle one below the other, or a box to write the
// number in. Returns the column's width.
float SheetWriter::answerColumn(const SheetQuestion& q, float right, float top, float bottom) {
    if (q.options.empty()) return 0;
    if (q.writesNumber) {
        const float bw = kNumberBoxWidth, bh = kNumberBoxHeight;
        box(right - bw, bottom + (top - bottom - bh) / 2, bw, bh, kBlack, 1.2f);
        return bw;
    }
    const bool pictures = std::any_of(q.options.begin(), q.options.end(), [](const std::string& o) { return o.empty(); });
    if (pictures) {
        // Picture buttons: their pictures in a grid of two columns, each in its frame.
        const int count = static_cast<int>(q.options.size());
        const int columns = count > 2 ? 2 : 1, rows = (count + columns - 1) / columns;
        const float cellH = (top - bottom) / static_cast<float>(rows);
        const float cellW = std::min(kPictureOptionWidth, cellH * 1.6f);
        const float left = right - columns * cellW;
        for (int i = 0; i < count; ++i) {
            const float cx = left + (i % columns) * cellW, cy = top - (i / columns + 1) * cellH;
            box(cx + 2, cy + 2, cellW - 4, cellH - 4, kLightGrey, 0.6f);
            fittedPicture(q.optionPictures[i], q.optionPictureSizes[i], cx + 5, cy + 5, cellW - 10, cellH - 10,
                          kLargestPictureScale);
        }
        return columns * cellW;
    }
    float widest = 0;
    for (const std::string& option : q.options) widest = std::max(widest, textWidth(option, faceFor(option, true), kOptionSize));
    const float w = widest + 2 * kOptionPadding;
    const float slot = (top - bottom) / static_cast<float>(q.options.size());
    for (size_t i = 0; i < q.options.size(); ++i) {
        const std::string option = q.options[i].empty() ? std::string(1, static_cast<char>('A' + i)) : q.options[i];
        const float cy = top - slot * (static_cast<float>(i) + 0.5f);
        const float h = std::min(slot - 3, kOptionSize + 8);
        box(right - w, cy - h / 2, w, h, kLightGrey, 0.6f);
        centredText(right - w / 2, cy - kOptionSize * 0.35f, option, kOptionSize, kBlack);
    }
    return w;
}

void SheetWriter::question(const SheetQuestion& q, int number, float x, float top, float w, float h) {
    const std::string numberText = std::to_string(number) + ".";
    const float indent = 26;
    const float bottom = top - h;
    const bool pictured = (!q.picture.empty() && !isBlank(q.picture)) || !q.texts.empty();
    if (!pictured) {
        // A question that is all words and numbers ("8 + 13 = ?"): large, in the middle.
        const float column = answerColumn(q, x + w, top, bottom);
        const float room = w - indent - column - 8;
        std::vector<std::string> lines = wrap(q.prompt, faceFor(q.prompt, true), kLonePromptSize, room);
        float y = bottom + h / 2 + lines.size() * kLonePromptSize * 0.6f - kLonePromptSize * 0.8f;
        text(x, y, numberText, kNumberSize, kBlack);
        for (const std::string& line : lines) {
            text(x + indent, y, line, kLonePromptSize, kBlack);
            y -= kLonePromptSize * 1.2f;
        }
        return;
    }
    text(x, top - kNumberSize, numberText, kNumberSize, kBlack);
    float y = top;
    for (const std::string& line : wrap(q.prompt, faceFor(q.prompt, true), kPromptSize, w - indent)) {
        y -= kPromptSize * 1.25f;
        text(x + indent, y + 2, line, kPromptSize, kBlack);
    }
    y = std::min(y, top - kNumberSize) - 4;
    const float column = answerColumn(q, x + w, y, bottom);
    picture(q, x + indent, bottom, w - indent - column - (column > 0 ? 8 : 0), y - bottom);
}

void SheetWriter::answerKey(int pageNumber, int pageCount) {
    newPage();
    header(sheet_.title + "  \xE2\x80\x94  " + g_getString("worksheet_answers"), false);
    const float top = height_ - kMargin - kTitleSize - 30;
    const int perColumn = (static_cast<int>(sheet_.questions.size()) + 1) / 2;
    const float columnWidth = (width_ - 2 * kMargin) / 2;
    for (size_t i = 0; i < sheet_.questions.size(); ++i) {
        const int column = static_cast<int>(i) / std::max(1, perColumn), row = static_cast<int>(i) % std::max(1, perColumn);
        const float x = kMargin + column * columnWidth, y = top - row * kKeySize * 2.2f;
        text(x, y, std::to_string(i + 1) + ".", kKeySize, kGrey);
        const SheetQuestion& q = sheet_.questions[i];
        if (!q.answer().empty() || q.rightIndex < 0 || q.rightIndex >= static_cast<int>(q.optionPictures.size()))
            text(x + 30, y, q.answer(), kKeySize, kBlack);
        else  // a picture button: its picture, small
            fittedPicture(q.optionPictures[q.rightIndex], q.optionPictureSizes[q.rightIndex], x + 30, y - 8,
                          kKeyPictureWidth, kKeySize * 2, kLargestPictureScale);
    }
    footer(pageNumber, pageCount);
}

std::optional<std::string> SheetWriter::write() {
    pdf_ = HPDF_New(onLibraryError, &failed_);
    if (!pdf_) return std::nullopt;
    HPDF_SetCompressionMode(pdf_, HPDF_COMP_ALL);
    HPDF_UseUTFEncodings(pdf_);
    HPDF_SetCurrentEncoder(pdf_, "UTF-8");
    if (!loadFonts() || failed_) return std::nullopt;
    HPDF_SetInfoAttr(pdf_, HPDF_INFO_TITLE, sheet_.title.c_str());
    HPDF_SetInfoAttr(pdf_, HPDF_INFO_CREATOR, "Tamu");

    const int questionPages = std::max(1, (static_cast<int>(sheet_.questions.size()) + kQuestionsPerPage - 1) /
                                              kQuestionsPerPage);
    const int pageCount = questionPages + (layout_.answerKey ? 1 : 0);
    for (int p = 0; p < questionPages; ++p) {
        newPage();
        header(sheet_.title, true);
        const float areaTop = height_ - kMargin - kHeaderHeight;
        const float cellW = (width_ - 2 * kMargin - kCellGap) / kColumns;
        const float cellH = (areaTop - kMargin - kFooterHeight) / kRows;
        for (int i = 0; i < kQuestionsPerPage; ++i) {
            const size_t index = static_cast<size_t>(p * kQuestionsPerPage + i);
            if (index >= sheet_.questions.size()) break;
            // Down the left column, then down the right: 1-5 and 6-10.
            const int column = i / kRows, row = i % kRows;
            const float x = kMargin + column * (cellW + kCellGap), top = areaTop - row * cellH;
            question(sheet_.questions[index], static_cast<int>(index) + 1, x, top, cellW, cellH - kCellGap);
        }
        footer(p + 1, pageCount);
    }
    if (layout_.answerKey) answerKey(pageCount, pageCount);
    if (failed_) return std::nullopt;

    if (HPDF_SaveToStream(pdf_) != HPDF_OK || failed_) return std::nullopt;
    std::string bytes(HPDF_GetStreamSize(pdf_), '\0');
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
    // Reading the whole stream may report its end (HPDF_STREAM_EOF) with every byte read.
    HPDF_ReadFromStream(pdf_, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (size != bytes.size()) {
        eng::logError("the PDF library gave back " + std::to_string(size) + " of " + std::to_string(bytes.size()) +
                      " bytes");
        return std::nullopt;
    }
    return bytes;
}
}  // namespace

bool g_sheetPdfNeedsProgram() { return false; }

std::optional<std::string> g_writeSheetPdf(const SheetContent& sheet, const SheetLayout& layout) {
    return SheetWriter(sheet, layout).write();
}
