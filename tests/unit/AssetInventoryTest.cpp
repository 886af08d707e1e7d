// Every picture, frame, sound and text file the game names is shipped, each where its
// screen looks for it (a plain file, or a frame of the sheet that screen loads), and
// every sheet's frames lie inside its texture.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <regex>
#include <sstream>

#include "resources/Assets.h"
#include "resources/PropertyList.h"
#include "resources/SpriteFrameCache.h"
#include "resources/TextureCache.h"

using namespace eng;

namespace {

struct Required {
    std::string kind, sheet, name;
};

// "grade{0..2}_btn1.png" -> grade0_btn1.png, grade1_btn1.png, grade2_btn1.png
std::vector<std::string> expand(const std::string& pattern) {
    static const std::regex range(R"(\{(\d+)\.\.(\d+)\})");
    std::smatch m;
    if (!std::regex_search(pattern, m, range)) return {pattern};
    std::vector<std::string> out;
    for (int i = std::stoi(m[1]); i <= std::stoi(m[2]); ++i)
        for (auto& rest : expand(m.suffix().str())) out.push_back(m.prefix().str() + std::to_string(i) + rest);
    return out;
}

std::vector<Required> readList() {
    std::ifstream in(std::string(TAMU_TEST_DATA) + "/required_assets.txt");
    std::vector<Required> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string kind;
        if (!(l >> kind) || kind[0] == '#') continue;
        std::string a, b;
        l >> a >> b;
        if (kind == "file")
            for (auto& n : expand(a)) out.push_back({kind, "", n});
        else
            for (auto& n : expand(b)) out.push_back({kind, a, n});
    }
    return out;
}

}  // namespace

TEST(AssetInventory, EveryNamedAssetIsShippedWhereItsScreenLooksForIt) {
    Assets::setRoot(TAMU_SOURCE_ASSETS);
    auto list = readList();
    ASSERT_GT(list.size(), 100u);
    for (const Required& r : list) {
        if (r.kind == "file") {
            EXPECT_TRUE(Assets::exists(r.name)) << "missing file " << r.name;
            continue;
        }
        SpriteFrameCache& cache = SpriteFrameCache::instance();
        cache.removeAll();
        ASSERT_TRUE(cache.addSheet(r.sheet)) << "missing sheet " << r.sheet;
        EXPECT_NE(cache.find(r.name), nullptr) << r.sheet << " lacks frame " << r.name;
    }
    SpriteFrameCache::instance().removeAll();
}

// Each frame lies inside its own page (a frame off the first page names it), and no page
// is larger than 2048 x 2048, so no sheet ever costs more than 16 MB decoded.
TEST(AssetInventory, EverySheetsFramesLieInsideItsTexture) {
    Assets::setRoot(TAMU_SOURCE_ASSETS);
    std::set<std::string> sheets;
    for (const Required& r : readList())
        if (r.kind == "frame") sheets.insert(r.sheet);
    for (const std::string& sheet : sheets) {
        auto doc = loadPlistAsset(sheet);
        ASSERT_TRUE(doc) << sheet;
        std::string firstPage = doc->find("metadata")->find("textureFileName")->asString();
        for (auto& [name, f] : doc->find("frames")->asDict()) {
            const PlistValue* page = f.find("textureFileName");
            std::string texture = Assets::sibling(sheet, page ? page->asString() : firstPage);
            int w = 0, h = 0;
            ASSERT_TRUE(readImageSize(Assets::fullPath(texture), w, h)) << texture;
            EXPECT_TRUE(w <= 2048 && h <= 2048) << texture << " is " << w << "x" << h;
            Rect r = parseRectText(f.find("frame")->asString());
            bool rotated = f.find("rotated") && f.find("rotated")->asBool();
            float fw = rotated ? r.size.height : r.size.width, fh = rotated ? r.size.width : r.size.height;
            EXPECT_TRUE(r.minX() >= 0 && r.minY() >= 0 && r.minX() + fw <= w && r.minY() + fh <= h)
                << sheet << ": " << name << " outside its " << w << "x" << h << " texture";
        }
    }
}
