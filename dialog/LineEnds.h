#pragma once
// Line ends for the front ends that show text with LF alone.

#include <string>
#include <string_view>

// `text` with every CR LF pair turned into LF; a CR on its own stays. The
// cheat text keeps CR LF as stored; a text box or terminal that breaks lines
// at LF would show the CR as a second break or a stray character.
std::string LfLineEnds(std::string_view text);
