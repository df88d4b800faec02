#include "factorisation/fonctions.h"

#include <gtest/gtest.h>

namespace {

using runtime::MemoryTextBox;

constexpr auto heading = "Resultats :\r\n";

TEST(AjouterResultatTest, PutsTheLineAboveTheHeading) {
    MemoryTextBox result(heading);
    Fonctions::AjouterResultat(result, "15 => 3 ; 5");
    EXPECT_EQ(result.text(), "15 => 3 ; 5\r\nResultats :\r\n");
}

TEST(AjouterResultatTest, PutsTheNewestLineOnTop) {
    MemoryTextBox result(heading);
    Fonctions::AjouterResultat(result, "A");
    Fonctions::AjouterResultat(result, "B");
    Fonctions::AjouterResultat(result, "C");
    EXPECT_EQ(result.text(), "C\r\nB\r\nA\r\nResultats :\r\n");
}

TEST(AjouterResultatTest, KeepsWhatTheUserTypedInTheBox) {
    MemoryTextBox result("mes notes\r\nResultats :\r\n");
    Fonctions::AjouterResultat(result, "A");
    result.setText("x" + result.text());
    Fonctions::AjouterResultat(result, "B");
    EXPECT_EQ(result.text(), "B\r\nxA\r\nmes notes\r\nResultats :\r\n");
}

TEST(AjouterResultatTest, AnEmptiedBoxGetsTheLineAndOneLineBreak) {
    MemoryTextBox result(heading);
    result.setText("");
    Fonctions::AjouterResultat(result, "3 => 3");
    EXPECT_EQ(result.text(), "3 => 3\r\n");
}

} // namespace
