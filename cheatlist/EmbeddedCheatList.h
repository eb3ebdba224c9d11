#pragma once
// The cheat list document carried inside the executable (IDR_CHEAT_LIST).

#include <string_view>

// The resource id under which the Windows build embeds the document.
inline constexpr int IDR_CHEAT_LIST = 132;

// The GBK bytes of the embedded document; they live as long as the program.
std::string_view EmbeddedCheatList();
