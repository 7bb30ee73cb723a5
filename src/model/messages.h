// How the model tells the user something: one-line texts the shell shows in a message box.
#pragma once

#include <functional>
#include <string>

// Shows a Windows-1250 text; a crossword without one drops its messages.
using MessageSink = std::function<void(const std::string& cp1250Text)>;
