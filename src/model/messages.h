// How the model tells the user something: one-line texts the shell shows in a message box.
#pragma once

#include <functional>
#include <string>

using MessageSink = std::function<void(const std::string& cp1250Text)>;

// The shell installs its message box here; without one, messages are dropped.
void SetMessageSink(MessageSink sink);
void ShowMessage(const std::string& cp1250Text);
