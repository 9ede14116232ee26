// The answers of dialogs left by the program's leaving.
#include "platform/leavingrules.h"

#include <array>
#include <utility>

namespace {

using Buttons = Runtime::Buttons;
using Answer = Runtime::Answer;

// No question is answered Yes, no save retried: nobody is there to choose.
constexpr std::array<std::pair<Buttons, Answer>, 3> Answers = {{
    {Buttons::Ok, Answer::Ok},
    {Buttons::YesNo, Answer::No},
    {Buttons::RetryLeave, Answer::Leave},
}};

} // namespace

Runtime::Answer LeavingRules::answer(Runtime::Buttons buttons)
{
    for (const auto &[b, a] : Answers)
        if (b == buttons)
            return a;
    return Answer::Ok;
}

QString LeavingRules::text(const QString &held)
{
    return held;
}
