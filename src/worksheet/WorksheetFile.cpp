#include "worksheet/WorksheetFile.h"

#include <cstdio>
#include <fstream>

#include "common/Languages.h"
#include "common/MoneyRegion.h"
#include "data/AnswerHistory.h"
#include "data/LanguageChoice.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "quiz/PracticeRound.h"
#include "worksheet/SheetPdf.h"
#include "worksheet/SheetQuestions.h"

namespace {
std::string sectionName(int grade) { return grade == kSkillsGrade ? "skills" : std::to_string(grade); }

bool profileExists(int id) {
    for (const Profile& p : g_profiles())
        if (p.id == id) return true;
    return false;
}

std::string failure(const std::string& why) { return why; }
}  // namespace

PaperSize g_paperOfRegion() { return g_moneyRegion() == MoneyRegion::UnitedStates ? PaperSize::Letter : PaperSize::A4; }

std::vector<std::string> g_missedKindsFor(int profile, int& grade, int64_t now) {
    for (int g = grade > 0 ? grade : 1; g <= (grade > 0 ? grade : kGradeCount); ++g) {
        std::vector<std::string> kinds = g_practiceKinds(g_answerHistory(), profile, g, now);
        if (!kinds.empty()) {
            grade = g;
            return kinds;
        }
    }
    return {};
}

std::string g_worksheetRemakeWords(const WorksheetOrder& order) {
    std::string words = order.missedProfile >= 0 ? "missed " + std::to_string(order.missedProfile) + " " +
                                                        sectionName(order.grade)
                                                  : sectionName(order.grade) + ":" + std::to_string(order.chapter);
    words += "  seed " + std::to_string(order.seed) + "  pages " + std::to_string(order.pages);
    return words;
}

std::string g_worksheetFileName(const WorksheetOrder& order) {
    std::string what = order.missedProfile >= 0 ? "child" + std::to_string(order.missedProfile) + "-" +
                                                      (order.grade > 0 ? sectionName(order.grade) : "all")
                                                : sectionName(order.grade) + "-" + std::to_string(order.chapter);
    return "tamu-worksheet-" + what + "-" + std::to_string(order.seed) + ".pdf";
}

std::string g_worksheetRequest(WorksheetOrder& order, int64_t now, SheetRequest& request) {
    if (!order.language.empty()) {
        if (!g_isKnownLanguage(order.language)) return failure("the game does not speak '" + order.language + "'");
        if (order.language != g_currentLanguage()) g_loadLanguage(order.language);
    }
    request.seed = order.seed;
    request.pages = order.pages;
    if (order.missedProfile >= 0) {
        if (!profileExists(order.missedProfile))
            return failure("there is no child number " + std::to_string(order.missedProfile));
        request.missedKinds = g_missedKindsFor(order.missedProfile, order.grade, now);
        if (request.missedKinds.empty())
            return failure("child " + std::to_string(order.missedProfile) +
                           " has missed nothing lately (or has answered fewer than " +
                           std::to_string(kPracticeMinimumAnswers) + " questions)");
        request.grade = order.grade;
    } else {
        if (!g_sheetChapterExists(order.grade, order.chapter))
            return failure("there is no chapter " + sectionName(order.grade) + ":" + std::to_string(order.chapter));
        request.grade = order.grade;
        request.chapter = order.chapter;
    }
    return "";
}

std::string g_worksheetPdfOf(const SheetContent& sheet, const WorksheetOrder& order, std::string& bytes) {
    if (sheet.questions.empty()) return failure("no questions could be made");
    SheetLayout layout;
    layout.paper = g_paperOfRegion();
    layout.answerKey = order.answerKey;
    layout.madeBy = g_worksheetRemakeWords(order);
    std::optional<std::string> pdf = g_writeSheetPdf(sheet, layout);
    if (!pdf) return failure("the PDF could not be made");
    bytes = std::move(*pdf);
    return "";
}

std::string g_makeWorksheetPdf(const WorksheetOrder& given, int64_t now, std::string& bytes) {
    WorksheetOrder order = given;
    SheetRequest request;
    if (std::string why = g_worksheetRequest(order, now, request); !why.empty()) return why;
    return g_worksheetPdfOf(g_makeSheetContent(request), order, bytes);
}

std::string g_writeWorksheetFile(const WorksheetOrder& order, const std::string& path, int64_t now) {
    std::string pdf;
    if (std::string why = g_makeWorksheetPdf(order, now, pdf); !why.empty()) return why;
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return failure("cannot write " + path);
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return failure("cannot write " + path);
    }
    return "";
}
