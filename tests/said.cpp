// Usage: said TEXT...
// For each text, one line: what the program says aloud once the number box holds that text, a
// result or a refusal, made by the code that makes it for the window. The tests that listen to
// the real program ask it what to expect, rather than keep a copy of the French texts.

#include "change/nb_change.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        std::puts(change::NbChange(argv[i]).announcement.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
