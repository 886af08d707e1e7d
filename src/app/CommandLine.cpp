#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

#ifndef TAMU_VERSION
#define TAMU_VERSION "1.0.0"
#endif

namespace {

bool parseSeed(const std::string& text, long long& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

// Why a script path cannot be read, or "" when it can.
std::string scriptProblem(const std::string& path) {
    if (path == "-") return "";
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return "cannot read script " + path + ": no such file";
    if (S_ISDIR(st.st_mode)) return "--script " + path + " is a folder, not a script file";
    return "";
}

bool parseSmallNumber(const std::string& text, int low, int high, int& out) {
    long long v = 0;
    if (!parseSeed(text, v) || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

// "1:5", "2:27", "skills:3", or a section alone ("skills").
bool parseWorksheetChapter(const std::string& text, int& grade, int& chapter) {
    size_t colon = text.find(':');
    std::string section = text.substr(0, colon);
    if (section == "1" || section == "2") grade = section[0] - '0';
    else if (section == "skills") grade = 3;
    else return false;
    chapter = 0;
    if (colon == std::string::npos) return true;
    return parseSmallNumber(text.substr(colon + 1), 1, 27, chapter);
}

CommandLine fail(std::string why) {
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = std::move(why);
    return c;
}

}  // namespace

CommandLine g_parseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option's value is the next word, unless that word is another option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return !out.empty();
        };
        if (a == "--help" || a == "-h") {
            c.action = CommandLine::Action::Help;
            return c;
        } else if (a == "--version") {
            c.action = CommandLine::Action::Version;
            return c;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--script" || a == "--data-dir" || a == "--assets" || a == "--gallery" || a == "--seed") {
            std::string v;
            if (!value(v)) return fail(a + " needs a value");
            if (a == "--script") c.scriptPath = v;
            else if (a == "--data-dir") c.dataDir = v;
            else if (a == "--assets") c.assets = v;
            else if (a == "--gallery") c.galleryDir = v;
            else if (!parseSeed(v, c.seed)) return fail("--seed needs a whole number from 0 up, not '" + v + "'");
        } else if (a == "--worksheet" || a == "--pages" || a == "--out" || a == "--language" || a == "--missed") {
            std::string v;
            if (!value(v)) return fail(a + " needs a value");
            if (a == "--worksheet") {
                c.worksheet = true;
                if (!parseWorksheetChapter(v, c.worksheetGrade, c.worksheetChapter))
                    return fail("--worksheet is SECTION:CHAPTER (SECTION 1, 2 or skills; CHAPTER 1 to 27), not '" + v + "'");
            } else if (a == "--pages") {
                if (!parseSmallNumber(v, 1, 2, c.worksheetPages)) return fail("--pages is 1 or 2, not '" + v + "'");
            } else if (a == "--out") {
                c.worksheetOut = v;
            } else if (a == "--language") {
                c.worksheetLanguage = v;
            } else if (!parseSmallNumber(v, 0, 1000000, c.missedProfile)) {
                return fail("--missed needs a child's number (see the parents' corner), not '" + v + "'");
            }
        } else if (a == "--no-key") {
            c.answerKey = false;
        } else if (a == "--renderer" || a == "--frame-log") {
            std::string v;
            if (!value(v)) return fail(a + " needs a value");
            if (a == "--frame-log") c.frameLogPath = v;
            else if (v == "auto" || v == "accelerated" || v == "software") c.renderer = v;
            else return fail("--renderer is auto, accelerated or software, not '" + v + "'");
        } else if (!a.empty() && a[0] == '-') {
            return fail("unknown option " + a + " (try --help)");
        } else {
            return fail("unexpected argument '" + a + "' (try --help)");
        }
    }
    if (!c.galleryDir.empty()) return c;  // the gallery runs headless by itself
    if (c.missedProfile >= 0 && !c.worksheet) c.worksheet = true;
    if (c.worksheet) {  // headless by itself too
        if (c.worksheetOut.empty()) return fail("--worksheet needs --out FILE.pdf");
        if (c.missedProfile < 0 && c.worksheetChapter == 0)
            return fail("--worksheet needs a chapter (SECTION:CHAPTER), or --missed PROFILE");
        return c;
    }
    if (c.headless && c.scriptPath.empty()) return fail("--headless needs --script FILE (or - for standard input)");
    if (!c.headless && !c.scriptPath.empty()) return fail("--script works only with --headless");
    if (!c.scriptPath.empty()) {
        std::string why = scriptProblem(c.scriptPath);
        if (!why.empty()) return fail(why);
    }
    return c;
}

std::string g_usageText() {
    return "usage: tamu [options]\n"
           "A maths practice game for children of five to eight.\n"
           "\n"
           "  (no options)            play in a window\n"
           "  --headless --script FILE\n"
           "                          play without a window, one command per line from FILE\n"
           "                          (- reads them from standard input and answers each one);\n"
           "                          commands: wait S, tap X Y, drag X0 Y0 X1 Y1 [S], back,\n"
           "                          type TEXT, compose [TEXT], commit TEXT,\n"
           "                          key backspace|enter, background, foreground,\n"
           "                          shot FILE.png, dump, sounds, mirror, drawlist FILE\n"
           "  --seed N                headless: start the virtual clock (and every draw) at N\n"
           "  --data-dir DIR          keep the progress in DIR/settings.txt\n"
           "  --assets DIR            read pictures, sounds and texts from DIR\n"
           "                          (also the TAMU_ASSETS environment variable)\n"
           "  --gallery DIR           write one picture per question kind into DIR, then quit\n"
           "  --worksheet SECTION:CHAPTER --seed N --pages P --out FILE.pdf\n"
           "                          write a printable worksheet of a chapter (SECTION 1, 2\n"
           "                          or skills; CHAPTER 1 to 27) with its answer key, then\n"
           "                          quit: the questions the game asks for that seed (a\n"
           "                          random one when none is given), P 1 or 2 pages of ten\n"
           "                          questions; A4, or US Letter in US English\n"
           "  --missed PROFILE        with --out: a worksheet of what child PROFILE (its\n"
           "                          number in the parents' corner) missed most lately\n"
           "                          (--worksheet SECTION picks the section; the progress\n"
           "                          is read from --data-dir, else the user's data folder)\n"
           "  --language CODE         the worksheet's language (en, es, fr, de, pt, zh); else\n"
           "                          the game's own choice\n"
           "  --no-key                a worksheet without its answer key\n"
           "  --renderer auto|accelerated|software\n"
           "                          how to draw in the window (also TAMU_RENDERER); auto\n"
           "                          draws on the CPU when there is no real GPU\n"
           "  --frame-log FILE        write how long each frame took (screen, milliseconds,\n"
           "                          pixels redrawn)\n"
           "  --help                  show this help\n"
           "  --version               show the version\n";
}

std::string g_versionText() { return std::string("tamu ") + TAMU_VERSION + "\n"; }
