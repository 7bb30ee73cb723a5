// The model's message sink.
#include "messages.h"

#include <utility>

namespace {
MessageSink& sink() {
    // Built on first use, so a sink can be set during static initialisation too.
    static MessageSink s;
    return s;
}
}  // namespace

void SetMessageSink(MessageSink s) { sink() = std::move(s); }

void ShowMessage(const std::string& cp1250Text) {
    if (sink()) sink()(cp1250Text);
}
