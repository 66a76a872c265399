#pragma once

#include <string>
#include <string_view>

// Each byte above 0x7F as the Latin-1 character of its value, in UTF-8: a recoding that changes
// lengths, as Windows-1252's does, and enough to see that every side goes through it.
std::string latin1AsUtf8(std::string_view bytes);
