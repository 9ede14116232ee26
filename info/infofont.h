// The fonts of the information windows.
#pragma once

#include <QFont>

namespace InfoFont {

// The classic dialog sans-serif at the given size. Families with the narrow
// metrics the designs were made for come first, so that the help lines and
// the captions fit their boxes; any sans-serif serves when none is installed.
QFont sansSerif(qreal pointSize, bool bold = false, bool italic = false);

} // namespace InfoFont
