// The data files in tools/art/data that the picture scripts draw from: tests read them to
// prove what the pictures show. A file that is missing or does not parse fails the test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "support/JsonValue.h"

namespace test {

inline JsonValue readArtData(const std::string& name) {
    std::string error;
    JsonValue data = readJsonFile(std::string(TAMU_SOURCE_ASSETS) + "/../tools/art/data/" + name, &error);
    EXPECT_TRUE(error.empty()) << name << ": " << error;
    return data;
}

}  // namespace test
