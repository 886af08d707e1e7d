#include "soak/Soak.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/AppDelegate.h"
#include "app/ScriptDriver.h"
#include "backend/sdl/SdlPlatform.h"
#include "base/Log.h"
#include "crossword/BoardCell.h"
#include "crossword/LevelView.h"
#include "crossword/MapButton.h"
#include "crossword/CrosswordScreen.h"
#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "resources/Assets.h"
#include "resources/SpriteFrameCache.h"
#include "scene/Director.h"
#include "storage/Database.h"
#include "storage/Settings.h"
#include "support/JsonValue.h"
#include "support/QuizTestSupport.h"

namespace soak {

namespace {

// --- what must never go down -----------------------------------------------------------

struct Progress {
    std::vector<std::pair<std::string, int>> values;  // (what, value), in a fixed order
};

Progress progressNow() {
    Progress p;
    for (size_t g = 0; g < g_userData.stages.size(); ++g) {
        const GradeProgress& stage = g_userData.stages[g];
        std::string grade = "grade " + std::to_string(g + 1);
        p.values.push_back({grade + " open chapters", stage.openChapters});
        p.values.push_back({grade + " stars", stage.starNum});
        for (size_t c = 0; c < stage.chapters.size(); ++c) {
            std::string chapter = grade + " chapter " + std::to_string(c + 1);
            p.values.push_back({chapter + " best score", stage.chapters[c].bestScore});
            p.values.push_back({chapter + " stars", stage.chapters[c].starNum});
        }
    }
    p.values.push_back({"open crossword level", g_userData.openCrosswordLevel});
    return p;
}

// The first value that is lower after than before (or whose place changed), or "".
std::string firstDrop(const Progress& before, const Progress& after, bool mustBeEqual = false) {
    if (before.values.size() != after.values.size()) return "the progress record changed shape";
    for (size_t i = 0; i < before.values.size(); ++i) {
        int b = before.values[i].second, a = after.values[i].second;
        if (a < b || (mustBeEqual && a != b))
            return before.values[i].first + " went from " + std::to_string(b) + " to " + std::to_string(a);
    }
    return "";
}

bool endsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The stored values that count progress: they may only grow from one save to the next.
std::map<std::string, int> storedProgress(const eng::Settings::Values& values) {
    std::map<std::string, int> out;
    for (const auto& [key, v] : values)
        if (endsWith(key, "StarNum") || endsWith(key, "BestScore") || endsWith(key, "EnableQuestionNum") ||
            key == "kora_passNum")
            out[key] = v.number;
    return out;
}

// Every answer the history holds (the file's and those kept in memory), over all children.
// (The soak never passes the parents' gate, so no child and no answer is deleted.)
int answersNow() {
    int answers = 0;
    for (const Profile& p : g_profiles()) answers += g_answerHistory().answerCount(p.id);
    return answers;
}

// A copy of the history set aside as damaged: the soak's history never is.
std::string historySetAside(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind("history.db.damaged", 0) == 0) return entry.path().string();
    return "";
}

// Another program holding the history's write lock for a stretch of the session, as a
// backup tool or a second copy of the game might. Its own generator, so the player's
// taps stay the same with or without it.
class OtherProgram {
public:
    explicit OtherProgram(uint64_t seed) : rng_(seed ^ 0x5eedULL) {}
    // Called after every action: may take the lock or let it go.
    void step(const std::string& historyPath) {
        if (lock_) {
            if (--actionsLeft_ <= 0) release();
            return;
        }
        if (std::uniform_real_distribution<double>(0, 1)(rng_) >= 0.02) return;
        lock_ = eng::Database::open(historyPath);
        if (!lock_ || !lock_->exec("BEGIN IMMEDIATE")) {
            lock_.reset();
            return;
        }
        actionsLeft_ = std::uniform_int_distribution<int>(5, 40)(rng_);
        ++stretches_;
    }
    void release() {
        if (lock_) lock_->rollback();
        lock_.reset();
    }
    bool holding() const { return lock_ != nullptr; }
    int stretches() const { return stretches_; }

private:
    std::mt19937_64 rng_;
    std::unique_ptr<eng::Database> lock_;
    int actionsLeft_ = 0;
    int stretches_ = 0;
};

// --- what to touch -----------------------------------------------------------------------

struct Target {
    float x, y, w, h;
    bool quits;  // the title's quit button: it ends the session
};

bool looksTappable(const std::string& cls) {
    for (const char* kind : {"MenuItem", "OptionItem", "LsTouch", "Box", "Cell", "Button"})
        if (cls.find(kind) != std::string::npos) return true;
    return false;
}

// The visible, button-like nodes of a dump that lie on the screen.
std::vector<Target> buttonsIn(const std::string& dump) {
    std::vector<Target> out;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        test::JsonValue v = test::parseJson(line);
        if (v.kind != test::JsonValue::Kind::Object || !v.object.count("class")) continue;
        if (!v["visible"].boolean || !looksTappable(v["class"].string)) continue;
        Target t{float(v["x"].number), float(v["y"].number), float(v["w"].number), float(v["h"].number),
                 v["frame"].string.rfind("quit", 0) == 0};
        if (t.w < 8 || t.h < 8 || t.x < 0 || t.x > 720 || t.y < 0 || t.y > 1280) continue;
        out.push_back(t);
    }
    return out;
}

// The class of the screen now shown: the running scene's first layer.
std::string screenName() {
    eng::Scene* s = eng::Director::instance().runningScene();
    if (!s || s->children().empty()) return "";
    return s->sortedChildren().front()->className();
}

// --- a player who knows the answer now and then ------------------------------------------
//
// Random taps almost never finish a chapter or a puzzle, and progress that never grows
// tests nothing. So on the play screens the player sometimes taps what a child who knows
// the answer would: the right button, or a blank cell and then the tile that fills it.
// These are plain taps at the places a dump shows, so a replay repeats them.

eng::Node* screenNode() {
    eng::Scene* s = eng::Director::instance().runningScene();
    return s && !s->children().empty() ? s->sortedChildren().front() : nullptr;
}

std::string tapAt(const eng::Node* node) {
    eng::Size size = node->contentSize();
    eng::Rect r = node->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, size.width, size.height));
    return "tap " + std::to_string(int(std::lround(r.midX()))) + " " + std::to_string(int(std::lround(r.midY())));
}

// The taps that answer what the screen asks, or none.
std::vector<std::string> knownAnswer() {
    eng::Node* screen = screenNode();
    if (auto* quiz = dynamic_cast<QuizScreen*>(screen)) {
        std::vector<std::string> taps;
        for (eng::Node* node : test::rightAnswerTaps(quiz))
            if (node->isVisibleInTree()) taps.push_back(tapAt(node));
        if (!taps.empty()) return taps;
    } else if (auto* map = dynamic_cast<LevelView*>(screen)) {
        size_t open = size_t(std::clamp(g_userData.openCrosswordLevel, 1, int(map->touches.size()))) - 1;
        if (open < map->touches.size()) {
            eng::Node* level = map->touches[open];
            std::string tap = tapAt(level);
            int x = std::atoi(tap.c_str() + 4);
            if (x > 0 && x < 720) return {tap};  // on the page shown
        }
    } else if (auto* board = dynamic_cast<CrosswordScreen*>(screen)) {
        for (BoardCell* cell : board->boardCells) {
            if (!cell->isBlank || cell->placedTile || !cell->isVisibleInTree()) continue;
            for (Tile* option : board->trayTiles)
                if (option->isVisibleInTree() && std::strcmp(option->para.text, cell->answer) == 0)
                    return {tapAt(cell), "wait 0.3", tapAt(option)};
        }
    }
    return {};
}

// --- a crash still names its replay ------------------------------------------------------

char g_crashNote[2048] = "";

void onCrash(int sig) {
    const char head[] = "\nsoak: the game crashed; ";
    [[maybe_unused]] ssize_t ignored = write(2, head, sizeof head - 1);
    ignored = write(2, g_crashNote, std::strlen(g_crashNote));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// --- one session: a launch of the game on its own data folder ----------------------------

class Session {
public:
    Session(const Options& options, uint64_t seed, std::string dataDir, std::string replayPath)
        : options_(options), seed_(seed), dataDir_(std::move(dataDir)), replayPath_(std::move(replayPath)),
          replay_(replayPath_) {
        std::filesystem::create_directories(dataDir_);
    }
    ~Session() { stop(); }

    // As the program does for `--headless --seed S --data-dir D --script FILE`.
    void start(uint64_t seed) {
        eng::Assets::setRoot(options_.assets);
        eng::SdlOptions o;
        o.headless = true;
        o.seed = static_cast<long long>(seed);
        o.settingsPath = settingsPath();
        platform_ = std::make_unique<eng::SdlPlatform>(o);
        platform_->startHeadless();
        app_.applicationDidFinishLaunching();
        if (!platform_->hasView()) platform_->createView("My Game");
        driver_ = std::make_unique<eng::ScriptDriver>(app_, nullptr, dumpOut_);
    }
    void stop() {
        if (!platform_) return;
        eng::Settings::instance().flush();  // as the program does when its script ends
        g_closeAnswerHistory();
        driver_.reset();
        eng::Director::instance().reset();
        eng::SpriteFrameCache::instance().removeAll();
        platform_.reset();
        eng::Settings::instance().detach();
        eng::Settings::instance().clear();
    }

    // Runs one command as the replay script will; false when the driver refused it.
    bool command(const std::string& line) {
        replay_ << line << "\n";
        replay_.flush();
        return driver_->run(line);
    }
    std::string dump() {
        dumpOut_.str("");
        driver_->dump();
        return dumpOut_.str();
    }

    std::string settingsPath() const { return dataDir_ + "/settings.txt"; }
    std::string historyPath() const { return dataDir_ + "/history.db"; }
    const std::string& replayPath() const { return replayPath_; }
    uint64_t seed() const { return seed_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    const Options& options_;
    uint64_t seed_;
    std::string dataDir_, replayPath_;
    std::ofstream replay_;
    AppDelegate app_;
    std::unique_ptr<eng::SdlPlatform> platform_;
    std::unique_ptr<eng::ScriptDriver> driver_;
    std::ostringstream dumpOut_;
};

// --- the player ------------------------------------------------------------------------

class Player {
public:
    explicit Player(uint64_t seed) : rng_(seed) {}

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // The next command, given what the screen shows; `seconds` is the virtual time it takes.
    // On the title the back key quits: rarely there, or sessions would stay shallow.
    std::string next(const std::vector<Target>& buttons, bool onTitle, double& seconds) {
        std::ostringstream c;
        seconds = 0;
        if (inBackground_) {
            inBackground_ = false;
            return "foreground";
        }
        if (!pending_.empty()) {
            std::string cmd = pending_.front();
            pending_.erase(pending_.begin());
            return cmd;
        }
        if (uniform(0, 1) < (onTitle ? 0 : 0.5)) {
            pending_ = knownAnswer();
            if (!pending_.empty()) return next(buttons, onTitle, seconds);
        }
        double r = uniform(0, 1);
        auto point = [&](const Target& t) {
            c << int(t.x + uniform(-0.3, 0.3) * t.w) << " " << int(t.y + uniform(-0.3, 0.3) * t.h);
        };
        if (r < 0.62 && !buttons.empty()) {
            const Target& t = buttons[size_t(below(int(buttons.size())))];
            if (t.quits && uniform(0, 1) < 0.95) return next(buttons, onTitle, seconds);
            c << "tap ";
            point(t);
        } else if (r < 0.70) {
            c << "tap " << below(720) << " " << below(1280);
        } else if (r < 0.80) {
            double s = std::round(uniform(0.1, 0.6) * 100) / 100;
            seconds = s;
            c << "drag ";
            if (!buttons.empty() && uniform(0, 1) < 0.6) {  // a tile onto a place, most often
                point(buttons[size_t(below(int(buttons.size())))]);
                c << " ";
                point(buttons[size_t(below(int(buttons.size())))]);
            } else {  // a page swipe
                int y = 200 + below(900);
                bool left = uniform(0, 1) < 0.5;
                c << (left ? 500 + below(200) : 20 + below(200)) << " " << y << " "
                  << (left ? 20 + below(200) : 500 + below(200)) << " " << y;
            }
            c << " " << s;
        } else if (r < 0.85 && (!onTitle || uniform(0, 1) < 0.05)) {
            c << "back";
        } else if (r < 0.87) {
            inBackground_ = true;
            c << "background";
        } else {
            double s = std::round(uniform(0.5, 4) * 100) / 100;
            seconds = s;
            c << "wait " << s;
        }
        return c.str();
    }

private:
    std::mt19937_64 rng_;
    bool inBackground_ = false;
    std::vector<std::string> pending_;  // the rest of a known answer
};

// --- checking ----------------------------------------------------------------------------

class FileWatch {
public:
    explicit FileWatch(std::string path) : path_(std::move(path)) {}
    // When the file changed since the last look: it must read back whole, never lower.
    std::string check() {
        struct stat st {};
        if (stat(path_.c_str(), &st) != 0) return "";  // not written yet
        std::pair<long long, long long> stamp(st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, st.st_size);
        if (stamp == stamp_) return "";
        stamp_ = stamp;
        std::ifstream in(path_, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> repairs;
        auto values = eng::Settings::parse(text, &repairs);
        if (!values) return "the settings file does not read back: " + text.substr(0, 200);
        if (!repairs.empty()) return "the settings file needed repairs: " + repairs.front();
        std::map<std::string, int> now = storedProgress(*values);
        for (const auto& [key, before] : last_) {
            auto it = now.find(key);
            if (it == now.end()) return "the settings file lost " + key;
            if (it->second < before)
                return "the settings file's " + key + " went from " + std::to_string(before) + " to " +
                       std::to_string(it->second);
        }
        last_ = now;
        return "";
    }

private:
    std::string path_;
    std::pair<long long, long long> stamp_{-1, -1};
    std::map<std::string, int> last_;
};

// The sessions before this one on the same data folder: seed and script of each.
using Chain = std::vector<std::pair<uint64_t, std::string>>;

std::string replayHint(const Options& o, const Chain& before, const Session& s, bool restart) {
    std::ostringstream h;
    auto launch = [&](uint64_t seed, const std::string& script) {
        h << o.program << " --headless --seed " << seed << " --data-dir \"$d\" --script " << script;
    };
    auto relaunch = [&](uint64_t seed) {
        h << "echo dump | " << o.program << " --headless --seed " << seed + 1 << " --data-dir \"$d\" --script -";
    };
    h << "seed " << s.seed() << "; replay with\n  d=$(mktemp -d) && ";
    for (const auto& [seed, script] : before) {  // the earlier sessions and their restarts
        launch(seed, script);
        h << " >/dev/null && ";
        relaunch(seed);
        h << " >/dev/null && ";
    }
    launch(s.seed(), s.replayPath());
    if (restart) {
        h << " && ";
        relaunch(s.seed());
    }
    return h.str();
}

}  // namespace

Report run(const Options& options) {
    Report report;
    std::filesystem::create_directories(options.workDir);
    std::deque<std::string> recentLog;
    eng::LogSink previous = eng::setLogSink([&](eng::LogLevel level, const std::string& line) {
        if (options.verbose) std::cerr << line << "\n";
        recentLog.push_back(line);
        if (recentLog.size() > 20) recentLog.pop_front();
    });
    std::signal(SIGSEGV, onCrash);
    std::signal(SIGABRT, onCrash);
    std::signal(SIGFPE, onCrash);
    std::signal(SIGBUS, onCrash);

    Player player(options.seed);
    Chain chain;
    auto enough = [&] {
        return report.sessions >= options.sessions &&
               (options.virtualHours <= 0 || report.virtualSeconds >= options.virtualHours * 3600);
    };
    while (!enough() && report.failure.empty()) {
        // Each session's own seed: the game's clock (and so its draws) start there.
        uint64_t seed = 1767225600 + (options.seed * 1000003 + uint64_t(report.sessions) * 7919) % 100000000;
        std::string name = "session-" + std::to_string(report.sessions + 1);
        // A few sessions in a row share a data folder, so progress builds up and restarts
        // read back more than one session's worth.
        int perFolder = std::max(1, options.sessionsPerFolder);
        std::string folder = options.workDir + "/folder-" + std::to_string(report.sessions / perFolder + 1);
        bool lastOfFolder = (report.sessions + 1) % perFolder == 0;
        if (report.sessions % perFolder == 0) {
            chain.clear();
            std::filesystem::remove_all(folder);
        }
        Session session(options, seed, folder, options.workDir + "/" + name + ".txt");
        std::snprintf(g_crashNote, sizeof g_crashNote, "%s\n", replayHint(options, chain, session, false).c_str());
        session.start(seed);
        FileWatch file(session.settingsPath());
        Progress progress = progressNow();
        OtherProgram other(seed);
        int answers = answersNow();
        const int answersAtStart = answers;
        auto fail = [&](const std::string& what, bool restart = false) {
            std::ostringstream f;
            f << what << "\n  in " << name << " after " << report.actions << " actions in all (screen "
              << screenName() << "); " << replayHint(options, chain, session, restart);
            if (other.stretches() > 0)
                f << "\n  (another program held the history " << other.stretches()
                  << " times in this session; the replay does not)";
            f << "\n  last log lines:";
            for (const std::string& l : recentLog) f << "\n    " << l;
            report.failure = f.str();
        };
        for (int a = 0; a < options.actionsPerSession && report.failure.empty(); ++a) {
            if (eng::Director::instance().isEnded()) break;  // the child quit from the title
            double seconds = 0;
            std::string cmd = player.next(buttonsIn(session.dump()), screenName() == "StartLayer", seconds);
            bool ok = session.command(cmd);
            if (ok && cmd.rfind("wait", 0) != 0 && cmd != "background") {
                double settle = std::round(player.uniform(0.1, 1.0) * 100) / 100;
                ok = session.command("wait " + std::to_string(settle).substr(0, 4));
                seconds += settle;
            }
            ++report.actions;
            report.virtualSeconds += seconds;
            report.screens.insert(screenName());
            if (!ok) { fail("the driver refused the soak's own command '" + cmd + "'"); break; }
            Progress now = progressNow();
            std::string drop = firstDrop(progress, now);
            if (!drop.empty()) { fail("progress went down: " + drop); break; }
            progress = now;
            int stars = 0;
            for (const GradeProgress& stage : g_userData.stages) stars += stage.starNum;
            report.mostStars = std::max(report.mostStars, stars);
            report.highestLevel = std::max(report.highestLevel, g_userData.openCrosswordLevel);
            std::string bad = file.check();
            if (!bad.empty()) { fail(bad); break; }
            int answersAfter = answersNow();
            const long given = g_answerHistory().answersTaken();
            if (answersAfter < answers || answersAfter != answersAtStart + given) {
                fail("the answer history went from " + std::to_string(answers) + " to " + std::to_string(answersAfter) +
                     " answers with " + std::to_string(given) + " given in the session" +
                     (other.holding() ? ", while another program held it" : ""));
                break;
            }
            answers = answersAfter;
            if (std::string aside = historySetAside(session.dataDir()); !aside.empty()) {
                fail("the answer history was set aside as " + aside);
                break;
            }
            other.step(session.historyPath());
            report.historyLocks = std::max(report.historyLocks, other.stretches());
        }
        other.release();
        if (report.failure.empty()) {
            // Quit and start again on the same folder: the progress and the answers come
            // back as they were.
            Progress before = progressNow();
            const int answersBefore = answersNow();
            session.stop();
            std::string bad = file.check();
            if (!bad.empty()) fail(bad);
            session.start(seed + 1);
            std::string drop = firstDrop(before, progressNow(), true);
            if (!drop.empty() && report.failure.empty()) fail("after a restart " + drop, true);
            if (answersNow() != answersBefore && report.failure.empty())
                fail("after a restart the answer history holds " + std::to_string(answersNow()) + " answers, not " +
                         std::to_string(answersBefore),
                     true);
            report.answers += answersBefore;
            session.stop();
        }
        ++report.sessions;
        chain.push_back({seed, session.replayPath()});
        if (report.failure.empty() && lastOfFolder && !options.keepFiles) std::filesystem::remove_all(folder);
    }
    eng::setLogSink(previous);
    return report;
}

}  // namespace soak
