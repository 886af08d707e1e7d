// The worksheet PDF read back with poppler and qpdf, in every language the game speaks:
// pdftotext finds every question's text, and the answer key's answers are the generator's
// answers for the seed; pdffonts shows every face embedded (the Chinese one for Chinese);
// qpdf --check passes; every character printed in Chinese has a glyph in the printing
// face; the same sheet is the same bytes. A page of each language is rendered with
// pdftoppm into build/worksheet-shots/ to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "common/Languages.h"
#include "common/StringDictionary.h"
#include "data/LanguageChoice.h"
#include "resources/FontCoverage.h"
#include "scene/Label.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"
#include "worksheet/SheetPdf.h"
#include "worksheet/SheetQuestions.h"
#include "worksheet/WorksheetFile.h"

namespace {

constexpr long long kSeed = 777;

// Standard output of a shell command; its exit status in `status`.
std::string run(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    int s = pclose(pipe);
    if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return out;
}

// Text with every kind of space taken out (pdftotext gives a no-break space as a space).
std::string withoutSpaces(const std::string& s) {
    std::string out;
    for (char32_t c : eng::decodeUtf8(s))
        if (c != U' ' && c != U'\n' && c != U'\t' && c != U'\f' && c != U'\u00A0' && c != U'\u202F')
            out += eng::encodeUtf8(c);
    return out;
}

int pageCount(const std::string& pdf) {
    std::smatch m;
    std::string info = run("pdfinfo '" + pdf + "'");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : 0;
}

class WorksheetPdf : public test::GameFixture, public ::testing::WithParamInterface<std::string> {
protected:
    std::string writeSheet(const SheetContent& sheet, const std::string& name, bool key = true) {
        SheetLayout layout;
        layout.paper = g_paperOfRegion();
        layout.answerKey = key;
        layout.madeBy = "skills:12  seed 777  pages 1";
        std::optional<std::string> bytes = g_writeSheetPdf(sheet, layout);
        EXPECT_TRUE(bytes.has_value());
        std::string path = files_.file(name);
        std::ofstream(path, std::ios::binary) << bytes.value_or("");
        return path;
    }
    test::TempDir files_;
};

TEST_P(WorksheetPdf, ReadsBackWithEveryQuestionAndTheRightAnswers) {
    const std::string language = GetParam();
    launch();
    g_loadLanguage(language);
    SheetRequest request;
    request.grade = 3;
    request.chapter = 12;  // clocks, coins and change, stories, numbers: the region's ways
    request.seed = kSeed;
    SheetContent sheet = g_makeSheetContent(request);
    ASSERT_EQ(sheet.questions.size(), 10u);
    const std::string pdf = writeSheet(sheet, "sheet.pdf");

    int status = -1;
    run("qpdf --check '" + pdf + "'", &status);
    EXPECT_EQ(status, 0) << "qpdf --check";
    ASSERT_EQ(pageCount(pdf), 2) << "ten questions on a page, the key on its own";
    std::string info = run("pdfinfo '" + pdf + "'");
    if (language == "en") EXPECT_NE(info.find("612 x 792"), std::string::npos) << "US Letter in US English";
    else EXPECT_NE(info.find("595.276 x 841.89"), std::string::npos) << "A4 elsewhere: " << info;

    // The questions, in the order they are drawn.
    const std::string questions = withoutSpaces(run("pdftotext -raw -f 1 -l 1 '" + pdf + "' -"));
    EXPECT_NE(questions.find(withoutSpaces(sheet.title)), std::string::npos) << "the chapter's title";
    for (size_t i = 0; i < sheet.questions.size(); ++i) {
        const SheetQuestion& q = sheet.questions[i];
        SCOPED_TRACE("question " + std::to_string(i + 1) + " (" + q.kind + ")");
        EXPECT_NE(questions.find(withoutSpaces(q.prompt)), std::string::npos) << q.prompt;
        for (const SheetText& t : q.texts) EXPECT_NE(questions.find(withoutSpaces(t.text)), std::string::npos) << t.text;
        if (!q.writesNumber)
            for (const std::string& option : q.options)
                EXPECT_NE(questions.find(withoutSpaces(option)), std::string::npos) << option;
    }

    // The key: "1." and the answer, "2." and the answer ... (picture answers print no text).
    const std::string key = run("pdftotext -raw -f 2 -l 2 '" + pdf + "' -");
    size_t at = 0;
    for (size_t i = 0; i < sheet.questions.size(); ++i) {
        const std::string number = std::to_string(i + 1) + ".";
        size_t here = key.find(number, at);
        ASSERT_NE(here, std::string::npos) << number;
        size_t next = i + 1 < sheet.questions.size() ? key.find(std::to_string(i + 2) + ".", here) : key.find("Tamu", here);
        std::string printed = withoutSpaces(key.substr(here + number.size(), next - here - number.size()));
        EXPECT_EQ(printed, withoutSpaces(sheet.questions[i].answer())) << "the answer of question " << i + 1;
        at = here + number.size();
    }

    // Every picture at print resolution, as poppler measures it on the page.
    std::istringstream images(run("pdfimages -list '" + pdf + "'"));
    std::string row;
    int pictures = 0;
    while (std::getline(images, row)) {
        std::istringstream fields(row);
        std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
        if (f.size() < 14 || f[2] != "image") continue;
        ++pictures;
        EXPECT_GE(std::stoi(f[12]), kSheetPrintDpi - 1) << "x dots an inch: " << row;
        EXPECT_GE(std::stoi(f[13]), kSheetPrintDpi - 1) << "y dots an inch: " << row;
    }
    EXPECT_GE(pictures, 5) << "clocks, coins, shapes and stories have pictures";

    // Every face embedded, the Chinese one where Chinese is printed.
    const std::string fonts = run("pdffonts '" + pdf + "'");
    std::istringstream lines(fonts);
    std::string line;
    int faces = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("HPDF", 0) != 0) continue;
        ++faces;
        EXPECT_NE(line.find("yes yes yes"), std::string::npos) << "embedded, subset, with Unicode: " << line;
    }
    EXPECT_GE(faces, 2);
    EXPECT_EQ(fonts.find("NotoSansCJK") != std::string::npos, language == "zh");

    // A page to look at.
    const std::filesystem::path shots = std::filesystem::path(TAMU_WORKSHEET_SHOTS);
    std::filesystem::create_directories(shots);
    run("pdftoppm -r 80 -png -f 1 -l 1 '" + pdf + "' '" + (shots / ("sheet-" + language)).string() + "'");
    run("pdftoppm -r 80 -png -f 2 -l 2 '" + pdf + "' '" + (shots / ("key-" + language)).string() + "'");

    // Made again: the same bytes.
    g_loadLanguage(language);
    SheetContent again = g_makeSheetContent(request);
    EXPECT_EQ(files_.read("sheet.pdf"), files_.read(std::filesystem::path(writeSheet(again, "again.pdf")).filename()));
}

INSTANTIATE_TEST_SUITE_P(Languages, WorksheetPdf, ::testing::Values("en", "es", "fr", "de", "pt", "zh"),
                         [](const auto& info) { return info.param; });

class WorksheetChinese : public test::GameFixture {};

// The PDF library prints a character the face lacks as an empty box, silently.
TEST_F(WorksheetChinese, EveryCharacterPrintedHasAGlyphInThePrintingFace) {
    launch();
    g_loadLanguage("zh");
    const eng::FontCoverage& face = eng::fontCoverage("fonts/NotoSansSC-Bold-print.ttf");
    std::vector<std::string> printed = {g_getString("worksheet_name"), g_getString("worksheet_date"),
                                        g_getString("worksheet_answers")};
    for (int chapter = 1; chapter <= 27; ++chapter) {
        SheetRequest request;
        request.grade = 3;
        request.chapter = chapter;
        request.seed = kSeed;
        SheetContent sheet = g_makeSheetContent(request, 0.25f);
        printed.push_back(sheet.title);
        for (const SheetQuestion& q : sheet.questions) {
            printed.push_back(q.prompt);
            for (const SheetText& t : q.texts) printed.push_back(t.text);
            for (const std::string& o : q.options) printed.push_back(o);
        }
    }
    for (const std::string& text : printed) {
        if (!eng::hasCjkCharacters(text)) continue;  // printed in the Latin face
        for (char32_t c : eng::decodeUtf8(text))
            EXPECT_TRUE(face.covers(c)) << "U+" << std::hex << static_cast<unsigned>(c) << " in \"" << text << "\"";
    }
}

}  // namespace
