// Which school standards each kind of question practises: the US Common Core codes of
// kindergarten to grade 2 ("K.CC.5", "1.OA.6", "2.MD.8") it practises fully or in part,
// and the year and strand of England's curriculum it belongs to. A chapter practises what
// the kinds of its rows practise. The table is data for parents and for planning: the
// coverage table shows which of the 69 K-2 standards the game practises.
#pragma once
#include <string>
#include <vector>

// How far a kind of question practises a standard.
enum class Practice { None, Partly, Fully };

struct StandardLink {
    std::string code;  // "1.OA.6"
    Practice practice;
};

// One kind of question: a class, in one form or in all of them.
struct KindStandards {
    const char* className;
    int form;           // the curriculum row's argument; -1 for every argument
    const char* codes;  // codes separated by spaces; a "~" in front marks a partly practised one
    const char* england;  // "Y1 Addition and subtraction"; "" when no year's programme has it
    // Why the levels are what they are, from what the kind draws and asks: its range, the
    // unknowns, how it is shown. Forms are named "form N"; another kind by its class name.
    const char* evidence;
};

// The 69 Common Core codes of kindergarten, grade 1 and grade 2, in the standards' order.
const std::vector<std::string>& g_commonCoreK2();

// The whole table, and the entry for one kind (nullptr when it has none).
const std::vector<KindStandards>& g_kindStandards();
const KindStandards* g_findKindStandards(const std::string& className, int form);

// The standards of one kind, parsed ("~2.MD.8" -> {"2.MD.8", Partly}).
std::vector<StandardLink> g_standardsOf(const KindStandards& kind);

// The standards one chapter practises, each at the best level any of its rows reaches.
std::vector<StandardLink> g_chapterStandards(int grade, int chapter);

// The best level at which the chapters of the given grades practise each K-2 standard.
std::vector<StandardLink> g_coverage(const std::vector<int>& grades);

// The coverage table: every K-2 standard with its level in grades 1-2 and in all
// sections, then the counts fully / partly / not at all, before and after.
std::string g_coverageTable();

// The map itself: each kind and form with its standards, its year and its evidence.
std::string g_standardsMap();
