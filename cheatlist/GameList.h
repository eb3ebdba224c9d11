#pragma once
// Listing and searching the title rows of the working copy.

#include <string>
#include <string_view>
#include <vector>

#include "cheatlist/LineReader.h"

// Every line of the table of contents, in file order: all lines before the
// first one that holds the separator. Empty when the working copy cannot be read.
std::vector<std::string> ReadAllRows();
// The same, read from `list`.
std::vector<std::string> ReadAllRows(LineReader& list);

// The title rows (lines holding ".《") of the table of contents that hold
// `query`, compared byte for byte by GBK character; an empty query matches
// every title row.
std::vector<std::string> ReadMatchingRows(std::string_view query);
// The same, read from `list`.
std::vector<std::string> ReadMatchingRows(LineReader& list, std::string_view query);
