#pragma once
// The caption of the dialog's messages: the program's name, taken from the
// file it was started from.

#include <string>
#include <string_view>

// The file name of `executablePath` without its directory (after the last
// '/' or '\') and without its extension (from the last '.', unless the name
// starts there): "C:\Games\Tovrel.exe" gives "Tovrel".
std::string MessageCaption(std::string_view executablePath);
