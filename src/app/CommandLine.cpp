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
           "                          type TEXT, key backspace|enter, background, foreground,\n"
           "                          shot FILE.png, dump, sounds, drawlist FILE\n"
           "  --seed N                headless: start the virtual clock (and every draw) at N\n"
           "  --data-dir DIR          keep the progress in DIR/settings.txt\n"
           "  --assets DIR            read pictures, sounds and texts from DIR\n"
           "                          (also the TAMU_ASSETS environment variable)\n"
           "  --gallery DIR           write one picture per question kind into DIR, then quit\n"
           "  --renderer auto|accelerated|software\n"
           "                          how to draw in the window (also TAMU_RENDERER); auto\n"
           "                          draws on the CPU when there is no real GPU\n"
           "  --frame-log FILE        write how long each frame took (screen, milliseconds,\n"
           "                          pixels redrawn)\n"
           "  --help                  show this help\n"
           "  --version               show the version\n";
}

std::string g_versionText() { return std::string("tamu ") + TAMU_VERSION + "\n"; }
