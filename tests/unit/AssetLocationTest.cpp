// Where the program looks for its assets: the command line and the variable win, a build
// uses its source tree, an installed copy finds ../share/tamu or the XDG data folders.
#include <gtest/gtest.h>

#include "resources/AssetLocation.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

eng::AssetPlaces installedAt(const std::string& programDir) {
    eng::AssetPlaces p;
    p.programDir = programDir;
    p.dataName = "tamu";
    p.buildDir = "/src/build/src";
    p.sourceAssets = "/src/assets";
    return p;
}

TEST(AssetLocation, CandidatesFollowTheProgramThenTheXdgFolders) {
    struct Case {
        const char* what;
        std::string programDir, dataHome, dataDirs, home;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the build folder's program uses the source tree first", "/src/build/src/", "", "/opt/share", "/h",
         {"/src/assets", "/src/build/src/assets", "/src/build/src/../share/tamu", "/h/.local/share/tamu",
          "/opt/share/tamu"}},
        {"an installed program: its own share folder, then the defaults", "/usr/games", "", "", "/root",
         {"/usr/games/assets", "/usr/games/../share/tamu", "/root/.local/share/tamu", "/usr/local/share/tamu",
          "/usr/share/tamu"}},
        {"every XDG folder in order; relative entries and trailing slashes dropped", "/x/bin", "/d/", "a:/p/:/q",
         "/h", {"/x/bin/assets", "/x/bin/../share/tamu", "/d/tamu", "/p/tamu", "/q/tamu"}},
    };
    for (const Case& c : cases) {
        eng::AssetPlaces p = installedAt(c.programDir);
        p.xdgDataHome = c.dataHome;
        p.xdgDataDirs = c.dataDirs;
        p.home = c.home;
        EXPECT_EQ(eng::assetCandidates(p), c.expected) << c.what;
    }
}

TEST(AssetLocation, TheFirstFolderWithTheMarkerIsUsed) {
    test::TempDir root;
    root.write("prefix/share/tamu/strData.xml", "<x/>");
    root.write("xdg/tamu/strData.xml", "<x/>");
    root.write("empty/tamu/readme", "no marker here");
    root.write("prefix/bin/tamu", "the program");
    root.write("elsewhere/tamu", "a copy");

    // Installed under a prefix: ../share/tamu from the program, whatever XDG says.
    eng::AssetPlaces p = installedAt(root.file("prefix/bin"));
    p.xdgDataDirs = root.file("xdg");
    EXPECT_EQ(eng::findAssetRoot(p, "strData.xml"), root.file("prefix/bin/../share/tamu"));

    // A copy somewhere else finds the data folder; one without the marker is passed over.
    p.programDir = root.file("elsewhere");
    p.xdgDataDirs = root.file("empty") + ":" + root.file("xdg");
    EXPECT_EQ(eng::findAssetRoot(p, "strData.xml"), root.file("xdg/tamu"));
}

TEST(AssetLocation, TheCommandLineAndTheVariableWinAndNothingFoundIsSaid) {
    test::TempDir root;
    root.write("prefix/share/tamu/strData.xml", "<x/>");
    eng::AssetPlaces p = installedAt(root.file("prefix/bin"));
    p.fromVariable = root.file("from-variable");
    test::LogCapture log;
    // A folder asked for that holds no game is refused, not swapped for another one.
    EXPECT_EQ(eng::findAssetRoot(p, "strData.xml"), "");
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"from-variable", "has no strData.xml"}));
    root.write("from-variable/strData.xml", "<x/>");
    EXPECT_EQ(eng::findAssetRoot(p, "strData.xml"), root.file("from-variable"));
    p.given = root.file("prefix/share/tamu");
    EXPECT_EQ(eng::findAssetRoot(p, "strData.xml"), root.file("prefix/share/tamu"));

    eng::AssetPlaces nowhere = installedAt(root.file("nowhere"));
    nowhere.xdgDataDirs = root.file("nowhere");
    nowhere.xdgDataHome = root.file("nowhere");
    EXPECT_EQ(eng::findAssetRoot(nowhere, "strData.xml"), "");
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"none found", "nowhere/tamu", "--assets"}));
}

}  // namespace
