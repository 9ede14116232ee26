// The one line end of the program: that of the settings file's lines and of
// the line breaks inside a message's text (which the dialogs turn into their own).
#pragma once

#include <QLatin1StringView>

inline constexpr QLatin1StringView Crlf("\r\n");
