#pragma once
// Typed keys as the 8-bit character codes the program's key filters take: the character's
// byte in the program's code page, 8 for Backspace, 13 for Enter, 27 for Escape, 9 for Tab
// and 1..26 for Ctrl with a letter. Keys that type no character have no code.

#include <functional>
#include <optional>

class QKeyEvent;
class QObject;

// The code of a typed character the code page lacks: outside the code page's 256, so no
// filter takes it for a character it could hold.
constexpr int kUncodedKey = 256;

std::optional<int> ansi_key_code(const QKeyEvent& event);

// Whether the code types a character a file's text may hold (is_file_text_char): the rule
// of every key filter of a name or alpha tag, so a typed name keeps what a pasted one keeps.
bool is_file_text_key(int code);

// Lets through only the typed keys for which accept(code) is true; keys without a code
// (arrows, Delete, function keys) always pass.
void install_key_filter(QObject* target, std::function<bool(int code)> accept);
