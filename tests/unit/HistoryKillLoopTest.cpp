// A game killed while it adds children, plays a chapter for each (ten answers and the
// chapter's end) and deletes children, sometimes while another program holds the answer
// history or the disk is full. After every kill the next start must find a whole settings file, no answer
// under a number whose child is gone or under another child's number, and every chapter
// the game reported written still there for a child that still exists.
//
// Each round a child process plays over the same data folder and reports what it did
// through a pipe; the parent kills it after a seeded number of steps and a seeded amount of
// busy work, then starts as the game would and checks. In every third round a third
// process holds the history's write lock for the whole round; in another third the disk
// is full for the player once it has started (no file may grow: test::FullDisk).
//
// TAMU_HISTORY_KILLS=N runs N rounds instead of the usual dozen (a long soak).
#include <csignal>
#include <cstdlib>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "storage/Database.h"
#include "storage/PersistentFiles.h"
#include "storage/Settings.h"
#include "support/HistoryConditions.h"
#include "support/TempDir.h"

namespace {

constexpr int kAnswersPerChapter = 10;

enum class Step : int { Deleting, Deleted, NoFreeNumber, ChapterWritten, ChapterKept };
struct Report {
    Step step;
    int id;
    int generation;
};

std::string nameOf(int generation) { return "child " + std::to_string(generation); }

int killRounds() {
    const char* given = std::getenv("TAMU_HISTORY_KILLS");
    return given && std::atoi(given) > 0 ? std::atoi(given) : 12;
}

void startAsTheGame(const std::string& dir) {
    eng::Settings::instance().attach(std::make_unique<eng::FileSettingsStorage>(dir + "/settings.txt"));
    eng::setPersistentFolder(dir);
    g_readProfiles();  // finishes the deletions the last run could not
}

void endAsTheGame() {
    g_closeAnswerHistory();
    eng::Settings::instance().detach();
    eng::Settings::instance().clear();
}

[[noreturn]] void play(const std::string& dir, int firstGeneration, long seed, bool fullDisk, int reportFd) {
    startAsTheGame(dir);
    std::unique_ptr<test::FullDisk> full;
    if (fullDisk) full = std::make_unique<test::FullDisk>();
    srand48(seed);
    auto report = [&](Step step, int id, int generation) {
        Report r{step, id, generation};
        if (write(reportFd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(4);
    };
    for (int generation = firstGeneration;; ++generation) {
        const auto& profiles = g_profiles();
        if (profiles.size() > 1 && (profiles.size() == size_t(kMaxProfiles) || lrand48() % 3 == 0)) {
            int id = profiles[size_t(lrand48()) % profiles.size()].id;
            report(Step::Deleting, id, 0);
            if (!g_deleteProfile(id)) _exit(5);
            report(Step::Deleted, id, 0);
        }
        std::optional<int> id = g_addProfile(nameOf(generation), 0);
        if (!id) {  // every free number waits for the history
            report(Step::NoFreeNumber, 0, generation);
            continue;
        }
        for (int i = 0; i < kAnswersPerChapter; ++i) {
            AnswerRecord a;
            a.profile = *id;
            a.at = 1798000000 + i;
            a.kind = "AddQuestion";
            a.given = nameOf(generation);
            if (!g_answerHistory().record(a)) _exit(6);
        }
        g_answerHistory().flush();  // the chapter's end
        bool written = g_answerHistory().unwrittenAnswers() == 0;
        report(written ? Step::ChapterWritten : Step::ChapterKept, *id, generation);
    }
}

// Holds the history's write lock until `release` closes; says so on `held` first.
[[noreturn]] void holdLock(const std::string& path, int heldFd, int releaseFd) {
    auto db = eng::Database::open(path);
    if (!db || !db->exec("BEGIN IMMEDIATE")) _exit(7);
    char byte = 1;
    if (write(heldFd, &byte, 1) != 1) _exit(8);
    while (read(releaseFd, &byte, 1) > 0) {
    }
    _exit(0);
}

}  // namespace

TEST(HistoryKillLoop, NoDeletedChildsAnswersAndNoWrittenChapterLostAfterAKill) {
    test::TempDir dir;
    const std::string folder = dir.path().string();
    const std::string historyPath = dir.file("history.db");
    const std::string keptFolder = eng::persistentFolder();
    endAsTheGame();
    {
        auto create = AnswerHistory::open(historyPath);  // the lock below needs a file
    }
    srand48(20270103);
    std::map<int, int> writtenChapters;  // generation -> its number, of chapters reported written
    for (int round = 0; round < killRounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool locked = round % 3 == 2;
        const bool fullDisk = round % 3 == 1;
        pid_t locker = -1;
        int release[2] = {-1, -1};
        if (locked) {
            int held[2];
            ASSERT_EQ(pipe(held), 0);
            ASSERT_EQ(pipe(release), 0);
            locker = fork();
            ASSERT_GE(locker, 0);
            if (locker == 0) {
                close(held[0]);
                close(release[1]);
                holdLock(historyPath, held[1], release[0]);
            }
            close(held[1]);
            close(release[0]);
            char byte;
            ASSERT_EQ(read(held[0], &byte, 1), 1) << "the lock was not taken";
            close(held[0]);
        }

        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        std::fflush(nullptr);
        pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            close(reports[0]);
            play(folder, round * 1000, 1 + round, fullDisk, reports[1]);
        }
        close(reports[1]);
        std::vector<Report> steps;
        Report r{};
        for (long n = 1 + lrand48() % 8; n > 0; --n) {
            ASSERT_EQ(read(reports[0], &r, sizeof r), static_cast<ssize_t>(sizeof r)) << "the player stopped";
            steps.push_back(r);
        }
        volatile long spin = 0;
        for (long i = lrand48() % 3000000; i > 0; --i) spin = spin + 1;
        kill(player, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(player, &status, 0), player);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the player ended by itself";
        while (read(reports[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) steps.push_back(r);
        close(reports[0]);
        if (locked) {
            close(release[1]);
            ASSERT_EQ(waitpid(locker, &status, 0), locker);
        }
        for (const Report& step : steps) {
            if (step.step != Step::ChapterWritten) continue;
            EXPECT_FALSE(locked) << "a chapter was reported written while another program held the history";
            EXPECT_FALSE(fullDisk) << "a chapter was reported written on a full disk";
            writtenChapters[step.generation] = step.id;
        }

        // The next start.
        startAsTheGame(folder);
        std::map<int, std::string> names;
        for (const Profile& p : g_profiles()) names[p.id] = p.name;
        ASSERT_FALSE(names.empty());
        {
            auto db = eng::Database::open(historyPath);
            ASSERT_NE(db, nullptr) << "the history does not open";
            eng::Statement rows = db->prepare("SELECT profile, given, COUNT(*) FROM answer GROUP BY profile, given");
            while (rows.step()) {
                const int id = static_cast<int>(rows.columnInt(0));
                const std::string given = rows.columnText(1);
                ASSERT_TRUE(names.count(id)) << rows.columnInt(2) << " answers of " << given
                                             << " under the number of a deleted child, " << id;
                EXPECT_EQ(given, names[id]) << "another child's answers under " << names[id] << "'s number";
            }
        }
        for (const auto& [generation, id] : writtenChapters)
            if (names.count(id) && names[id] == nameOf(generation))
                EXPECT_EQ(g_answerHistory().answerCount(id), kAnswersPerChapter) << nameOf(generation);
        endAsTheGame();
    }
    eng::setPersistentFolder(keptFolder);
}
