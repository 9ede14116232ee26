// Key to move: the board's keyboard rules, apart from any widget.
#include "core/keyinterpreter.h"

#include "core/board.h"
#include "core/game.h"

KeyInterpreter::State KeyInterpreter::State::of(const Game &game)
{
    State state;
    for (int i = 0; i < Board::Cells; ++i)
        state.enabled[i] = game.cmd_Letter[i].Enabled;
    state.lastLetter = int(game.LastLetter);
    state.roundActive = game.RoundActive;
    state.demoMode = game.DemoMode;
    return state;
}

KeyInterpreter::Move KeyInterpreter::interpret(Key key, QChar letter, Place place, int cell, const State &state)
{
    using Kind = Move::Kind;
    if (place == Place::Elsewhere || key == Key::Other)
        return {};
    // During the demo a key on Enter Word belongs to the demo, which it ends.
    if (state.demoMode && place == Place::EnterWord)
        return {};
    if (key == Key::Letter || key == Key::Backspace) {
        if (!state.roundActive)
            return {Kind::NoRound, -1, {}};
        if (key == Key::Backspace)
            return {Kind::Backspace, -1, {}};
        return {Kind::TypeLetter, -1, letter.toUpper()};
    }
    // Arrow keys choose a cell by hand.
    int target = -1;
    if (place == Place::Cell) {
        target = step(cell, key, state);
    } else if (place == Place::EnterWord) {
        // Back to the last letter, or next to it when it is used up, else
        // the first cell that can be pressed.
        const int last = state.lastLetter;
        if (last >= 0 && last < Board::Cells && state.enabled[last])
            target = last;
        else if (last >= 0 && last < Board::Cells)
            target = step(last, key, state);
        for (int i = 0; target < 0 && i < Board::Cells; ++i)
            if (state.enabled[i])
                target = i;
    } else {
        return {};
    }
    if (target < 0)
        return {Kind::Stay, -1, {}};
    return {Kind::FocusCell, target, {}};
}

// The next cell that can be pressed in the arrow's direction, over used
// cells; -1 at the edge, for the grid does not wrap.
int KeyInterpreter::step(int from, Key key, const State &state)
{
    const int dr = key == Key::Up ? -1 : key == Key::Down ? 1 : 0;
    const int dc = key == Key::Left ? -1 : key == Key::Right ? 1 : 0;
    const int rows = Board::Cells / Board::Columns;
    for (int row = Board::row(from) + dr, col = Board::column(from) + dc;
         row >= 0 && row < rows && col >= 0 && col < Board::Columns; row += dr, col += dc)
        if (state.enabled[row * Board::Columns + col])
            return row * Board::Columns + col;
    return -1;
}
