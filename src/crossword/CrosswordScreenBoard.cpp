// Board construction of the crossword play screen: the puzzle file of the level, its
// lines read into cells on the 12 x 12 grid (crossings shared), the blanks with one
// tray option each, the tray layout and the cells' entry animation.
#include <algorithm>
#include <cstdio>

#include "actions/Action.h"
#include "common/Motion.h"
#include "common/StringDictionary.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "common/GameHelpers.h"
#include "common/WordLabel.h"
#include "crossword/EquationTokens.h"
#include "crossword/PuzzleData.h"
#include "crossword/PuzzleGrid.h"
#include "crossword/PuzzlePlayability.h"
#include "crossword/CrosswordScreen.h"

using namespace eng;

namespace {

struct BoardGeometry {
    int w, h, x0, y0;
};

// Normal cells (levels 1-100) are 69 x 70 from (49, 590); small ones 60 x 60 from (30, 582).
BoardGeometry geometryFor(bool small) {
    return small ? BoardGeometry{60, 60, 30, 582} : BoardGeometry{69, 70, 49, 590};
}

constexpr float kEntryStartY = 1350;

// Where the board is shown: inside the board panel of the background, under the level
// header. The cells keep their grid positions in the board menu; the menu is moved and,
// when the board is too big, scaled so that the board stands in the middle of this area.
constexpr Rect kBoardArea{14, 556, 692, 640};
constexpr Vec2 kLevelHeaderAt{360, 1236};

// The cells' outline in the board menu's coordinates.
Rect cellsOutline(const std::vector<BoardCell*>& cells) {
    Rect first = cells.front()->boundingBox();
    float x0 = first.minX(), y0 = first.minY(), x1 = first.maxX(), y1 = first.maxY();
    for (const BoardCell* cell : cells) {
        Rect r = cell->boundingBox();
        x0 = std::min(x0, r.minX()), y0 = std::min(y0, r.minY());
        x1 = std::max(x1, r.maxX()), y1 = std::max(y1, r.maxY());
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

void CrosswordScreen::loadPuzzleFile() {
    std::string file = puzzleFileForLevel(session.level());
    auto loaded = loadStringDictionary(file);
    dic = loaded ? std::move(*loaded) : StringDictionary();
    if (!loaded) logError("crossword level " + std::to_string(session.level()) + ": puzzle file " + file +
                          " cannot be read; the board stays empty");
    g_divideSign = g_getString("symbol_div");
    g_multiplySign = g_getString("symbol_mul");
}

int CrosswordScreen::dictionaryInt(const char* key) const {
    auto it = dic.find(key ? key : "");
    return it == dic.end() ? 0 : readLeadingInt(it->second);
}

std::vector<std::string> CrosswordScreen::splitEquationTerm(std::string term) const {
    return ::splitEquationTerm(term);
}

void CrosswordScreen::clearBoard() {
    removeChildByTag(kBoardMenuTag);
    removeChildByTag(kTrayMenuTag);
    removeChildByTag(kUnplayableTag);
    boardCells.clear();
    trayTiles.clear();
    equationLines.clear();
    for (auto& row : cellGrid) row.fill(nullptr);
}

void CrosswordScreen::buildBoard() {
    smallCells = session.level() > kLastNormalBoardLevel;
    clearBoard();
    const BoardGeometry g = geometryFor(smallCells);

    srand48(static_cast<long>(currentTimeSeconds()));
    char picture[32];
    std::snprintf(picture, sizeof picture, smallCells ? "kong%ld_small.png" : "kong%ld.png", lrand48() % 2);

    auto boardMenu = Menu::create();
    auto trayMenu = Menu::create();
    // The puzzle reader leaves out damaged lines (and says why), so every token that
    // arrives here has a position inside the board and one visibility flag.
    PuzzleData puzzle = parsePuzzle(dic, puzzleNumberForLevel(session.level()), boardSizeForLevel(session.level()));
    // A puzzle that could never be finished (the map leaves such levels out, but the
    // result dialog's next level reaches them too) is not built: the board says so.
    if (std::string why = unplayableReason(puzzle); !why.empty()) {
        logWarning("crossword level " + std::to_string(session.level()) + " cannot be played: " + why +
                   "; the board stays empty");
        puzzle.lines.clear();
        g_addWord(this, "word_level_unplayable", Vec2(360, 800), WordStyle{34, colors::white, 620}, 2)
            ->setTag(kUnplayableTag);
    }
    // One cell per grid position, shared where lines cross and keeping the state the
    // first line through it gave; the grid leaves out any position off the 12 x 12 grid.
    PuzzleGrid grid(puzzle);
    std::vector<BoardCell*> cellOf;  // board cell of each grid cell
    for (const PuzzleCell& gridCell : grid.cells()) {
        TileRecord para;
        para.smallCells = smallCells;
        para.setText(gridCell.text.c_str());
        para.col = gridCell.col;
        para.row = gridCell.row;
        auto cell = BoardCell::create(para);
        cell->setFramePictures(picture, picture);
        cell->setPosition(float(g.x0 + para.col * g.w), float(g.y0 + para.row * g.h));
        boardMenu->addItem(cell);
        boardCells.push_back(cell.get());
        cellGrid[para.row][para.col] = cell.get();
        cellOf.push_back(cell.get());
        if (gridCell.blank) {
            cell->setTextVisible(false);
            cell->setBlank(true);
            if (!firstBlank) firstBlank = cell.get();
            session.countBlank();
            auto option = Tile::create(para);
            option->setFramePictures("optionItem.png", "btn_touch.png");
            trayMenu->addItem(option);
            trayTiles.push_back(option.get());
        } else {
            cell->setBlank(false);
        }
    }
    for (size_t li = 0; li < puzzle.lines.size(); ++li) {
        Ptr<EquationLine> chengYu = EquationLine::create(puzzle.lines[li].vertical);
        for (int c : grid.lineCells()[li]) {
            chengYu->boxes.push_back(cellOf[size_t(c)]);
            cellOf[size_t(c)]->addLine(chengYu.get());
        }
        equationLines.push_back(chengYu);
    }
    addChild(boardMenu, 2, kBoardMenuTag);
    addChild(trayMenu, 3, kTrayMenuTag);
    shuffleTray();
    fitBoard();
    removeChildByTag(kLevelHeaderTag);
    auto header = g_makeWordText(g_getString("word_level") + " " + std::to_string(session.level()),
                                 WordStyle{44, colors::white, 400, 3, Color3{20, 36, 70}});
    header->setPosition(kLevelHeaderAt);
    addChild(header, 4, kLevelHeaderTag);
}

void CrosswordScreen::fitBoard() {
    Node* board = getChildByTag(kBoardMenuTag);
    if (!board || boardCells.empty()) return;
    Rect outline = cellsOutline(boardCells);
    float scale = std::min({1.0f, kBoardArea.size.width / outline.size.width, kBoardArea.size.height / outline.size.height});
    board->setAnchorPoint({0, 0});
    board->setScale(scale);
    board->setPosition(kBoardArea.midX() - scale * outline.midX(), kBoardArea.midY() - scale * outline.midY());
}

void CrosswordScreen::shuffleTray() {
    const int n = int(trayTiles.size());
    if (n == 0) return;
    std::vector<int> perm(n);
    for (int i = 0; i < n; ++i) perm[i] = i;
    g_shuffle(perm.data(), n);
    const bool twoRows = n <= 16;
    const int base = twoRows ? 260 : 280;
    for (int i = 0; i < n; ++i) {
        Tile* option = trayTiles[perm[i]];
        Size s = option->contentSize();
        int wi = int(s.width + 5);
        int hi = twoRows ? int(s.height + 5) : int(s.height);
        int x = 65 + wi / 2 + (i % 8) * (wi + 2);
        int y = base + hi / 2 - (i / 8) * (hi + 2);
        option->setPosition(float(x), float(y));
    }
    // The tray's rows start at x 65 and may end at the screen's edge: the tray menu is moved
    // so that its buttons stand in the middle, with even margins.
    if (Node* tray = getChildByTag(kTrayMenuTag)) {
        float left = trayTiles.front()->boundingBox().minX(), right = trayTiles.front()->boundingBox().maxX();
        for (Tile* option : trayTiles) {
            left = std::min(left, option->boundingBox().minX());
            right = std::max(right, option->boundingBox().maxX());
        }
        tray->setPosition(360 - (left + right) / 2, 0);
    }
}

void CrosswordScreen::dropCellsIn() {
    int k = 0;
    for (int row = 0; row < kPuzzleGridSize; ++row) {
        for (int col = 0; col < kPuzzleGridSize; ++col) {
            BoardCell* cell = cellGrid[row][col];
            if (!cell) continue;
            Vec2 home = cell->position();
            cell->setPosition(home.x, kEntryStartY);
            float wait = float(k / 10) * 0.2f + float(k % 10) * 0.08f;
            cell->runAction(sequence({delayTime(wait), g_moveTo(0.2f, home)}));
            ++k;
        }
    }
}
