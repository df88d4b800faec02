// Usage: said TEXT...
// For each text, one line: what the program says aloud once the number box holds that text, a
// result or a refusal, made by the code that makes it for the window. The tests that listen to
// the real program ask it what to expect, rather than keep a copy of the French texts.

#include "change/messages.h"
#include "change/nb_change.h"
#include "runtime/text_box.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        std::string said;
        try {
            runtime::MemoryTextBox result;
            const change::NbChanged changed =
                change::NbChange(runtime::MemoryTextBox(argv[i]), result);
            said = change::spokenResult(changed.number, changed.factors);
        } catch (const runtime::RuntimeError& error) {
            said = change::refusal(error.kind());
        }
        std::puts(said.c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
