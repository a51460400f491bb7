#pragma once
// Typed keys as the 8-bit character codes the program's key filters take: the character's
// byte in the program's code page, 8 for Backspace, 13 for Enter, 27 for Escape, 9 for Tab
// and 1..26 for Ctrl with a letter. Keys that type no character have no code.

#include <functional>
#include <optional>

class QKeyEvent;
class QObject;

std::optional<int> ansi_key_code(const QKeyEvent& event);

// Lets through only the typed keys for which accept(code) is true; keys without a code
// (arrows, Delete, function keys) always pass.
void install_key_filter(QObject* target, std::function<bool(int code)> accept);
