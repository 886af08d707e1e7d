// A small sound puzzle dictionary for the reader's tests: puzzle 7, a row 2+3=5 and a
// column 9-4=5 sharing the 5; the row's 3 and 5 and the column's 4 are blanks.
#pragma once
#include "resources/PropertyList.h"

namespace test {

inline eng::StringDictionary twoLinePuzzle() {
    return {
        {"ciNum7", "2"},
        {"term7_1", "2+3=5"}, {"pos7_1", "1,5;2,5;3,5;4,5;5,5"}, {"vis7_1", "10110"}, {"ori7_1", "0"},
        {"term7_2", "9-4=5"}, {"pos7_2", "5,9;5,8;5,7;5,6;5,5"}, {"vis7_2", "11011"}, {"ori7_2", "1"},
    };
}

}  // namespace test
