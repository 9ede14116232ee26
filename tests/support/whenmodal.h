// Answers a real modal dialog from inside its own event loop.
#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs `answer` on the application's modal dialog once one is open. With an
// `owner`, the wait ends with it, so that a case gives up without answering
// the next case's dialogs.
void whenModal(std::function<void(QWidget *)> answer, QObject *owner = nullptr);
