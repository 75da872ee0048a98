#pragma once

#include <string>

// Which text values the descriptor writer can write so that the reader gives them back as they
// were. The reader skips white space in front of a value, reads a value that starts with "{" up
// to the next "}", cuts a line at "//", splits lines at line feeds, drops carriage returns (and,
// in UTF-16 files, NULs), and counts every brace inside a block's body towards its end. Every save
// value stands inside a block, so a brace anywhere in it is refused.

// No white space in front, no brace, "//", line feed, carriage return or NUL.
bool IsWritableDescValue(const std::string& value);
bool IsWritableDescValue(const std::u16string& value);
// The same for an item of a braced list, which may start with a blank or a line feed.
bool IsWritableDescListItem(const std::string& item);

// Makes the value writable: line feeds, carriage returns and NULs become blanks, braces go, "//"
// becomes "/" and the white space in front goes. A writable value comes back unchanged; true when
// anything changed.
bool MakeWritableDescValue(std::string& value);
bool MakeWritableDescValue(std::u16string& value);
