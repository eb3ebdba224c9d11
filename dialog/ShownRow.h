#pragma once
// How a row of the game list is shown: a user's list may hold a row of
// megabytes, which no one reads and which would stall a window that lays
// it out on every action. The lookup always uses the whole row.

#include <cstddef>
#include <string>
#include <string_view>

// A row longer than this many bytes (about 300 Chinese characters) is cut.
inline constexpr std::size_t kShownRowBytes = 600;

// `row` as the list and its tooltip show it: whole when it is at most
// kShownRowBytes long, else its first characters that fit in that many bytes
// (never half a character) followed by "…" (A1 AD).
std::string ShownRow(std::string_view row);
