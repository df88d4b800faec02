#pragma once

// A line edit as assistive technology reads it. Qt's own interface reports attribute runs of
// no length, which makes a screen reader drop the last character, and can loop for ever when
// asked for the word or line at the end of the text. This one reads the whole text, counts in
// characters as AT-SPI does, and answers every query at every offset in a bounded number of
// steps.

#include <QAccessibleInterface>

class QLineEdit;

namespace accessibility {

// Belongs to Qt, which deletes it with the box.
QAccessibleInterface* lineEditAccessible(QLineEdit* box);

} // namespace accessibility
