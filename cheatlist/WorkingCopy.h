#pragma once
// The working copy: the cheat list written out as a file that every scan reads.

#include <string_view>

// Relative on purpose: it resolves against the current directory at each call.
inline constexpr const char* kListFileName = "TovrelList.txt";

// True when the working copy can be opened for reading.
bool ListFileExists();

// Writes `document` as the working copy, whole or not at all. False when
// nothing was written (an empty document writes nothing).
bool ExtractListFile(std::string_view document);

// Writes the working copy unless a readable one is already there.
void EnsureListFile(std::string_view document);

// The deletion at close: removes the working copy only when it holds exactly
// `document`, that is when it is the program's own copy. A file of other
// content was put there by someone else and stays.
void DeleteListFile(std::string_view document);
