/*
 * Adds lines to a results box in memory with AjouterResultat and compares the whole box
 * afterwards, so a line lost or moved anywhere fails.
 */
#include "factorisation/results_log.h"
#include "tests/log_lines.h"

#include <gtest/gtest.h>

namespace {

using runtime::MemoryLogBox;

TEST(AjouterResultatTest, PutsTheLineAboveTheHeading) {
    MemoryLogBox result(logOf({}));
    Fonctions::AjouterResultat(result, "15 => 3 ; 5");
    EXPECT_EQ(result.lines(), logOf({"15 => 3 ; 5"}));
}

TEST(AjouterResultatTest, PutsTheNewestLineOnTop) {
    MemoryLogBox result(logOf({}));
    for (const char* line : {"A", "B", "C"})
        Fonctions::AjouterResultat(result, line);
    EXPECT_EQ(result.lines(), logOf({"C", "B", "A"}));
}

TEST(AjouterResultatTest, KeepsWhatTheUserTypedInTheBox) {
    MemoryLogBox result({"mes notes", std::string(heading), ""});
    Fonctions::AjouterResultat(result, "A");
    // The edit goes into a line already added; the next call must push it down as edited, "xA".
    result.lines().front().insert(0, "x");
    Fonctions::AjouterResultat(result, "B");
    EXPECT_EQ(result.lines(), logOf({"B", "xA", "mes notes"}));
}

TEST(AjouterResultatTest, AnEmptiedBoxGetsTheLineAndOneLineBreak) {
    MemoryLogBox result(logOf({}));
    // A box emptied by the user is one empty line. The heading does not come back.
    result.lines() = {""};
    Fonctions::AjouterResultat(result, "3 => 3");
    EXPECT_EQ(result.lines(), std::deque<std::string>({"3 => 3", ""}));
}

} // namespace
