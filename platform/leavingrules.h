// What each dialog answers once the program is leaving: what the player would
// leave it with. Both runtimes answer from this table, for a dialog open when
// the request comes and for one asked for later, which returns at once.
#pragma once

#include "platform/runtime.h"

#include <QString>

namespace LeavingRules {

// A message box or a warning, by its buttons: OK, No, Leave.
Runtime::Answer answer(Runtime::Buttons buttons);
// An input box is taken as OK with the text it holds; one not yet open holds
// its default text.
QString text(const QString &held);

} // namespace LeavingRules
