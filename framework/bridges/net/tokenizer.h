#pragma once

// Reads the server's plain-text answers. There is one cursor, so a reader finishes within the call that began it.
//
// At the end of the text every read gives false and changes nothing. Numbers have no sign and stop at INT_MAX.
// A capacity counts a terminator too: the text is cut to capacity - 1 bytes, and the cursor passes all of it.

#include <cstddef>
#include <string>

// The characters are not copied. A length of 0 means "up to the NUL".
void CP_InitWithChars(const char* chars, int length);

// Loose text: letters and digits make words, anything else separates them, and #this# is a comment.
int CP_DisposeComment(int pos);
bool CP_ParseInt(int* value);  // Reads 0 where no digit stands.
bool CP_ParseLine(std::string* line, std::size_t capacity);

// Fields separated by white space.
bool CP2_ParseInt(int* value);
bool CP2_ParseString(std::string* token, std::size_t capacity, bool keepBlanks);
bool CP2_ParseLine(std::string* line, std::size_t capacity);
bool CP2_SkipLine();  // False when no line follows.

// True for no answer, an empty one, and the server's own "_err".
bool IsFailureAnswer(const char* body, int length);
