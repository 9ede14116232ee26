// What a key does on the board: an arrow steps to a cell, a letter or
// Backspace changes the word by typing, anything else goes to the control.
#pragma once

#include "core/board.h"

#include <QChar>

#include <array>

class Game;

class KeyInterpreter
{
public:
    enum class Key { Other, Letter, Backspace, Left, Right, Up, Down };
    // Where the keyboard focus is.
    enum class Place { EnterWord, Clear, Cell, Elsewhere };

    struct Move
    {
        enum class Kind {
            PassOn,    // the control handles the key as usual
            Stay,      // taken, nothing happens
            FocusCell, // the focus moves to `cell`; nothing is pressed
            TypeLetter,
            Backspace,
            NoRound, // refused: no round is running
        };
        Kind kind = Kind::PassOn;
        int cell = -1;
        QChar letter;
        bool operator==(const Move &) const = default;
    };

    // What the rules need to know of the game.
    struct State
    {
        std::array<bool, Board::Cells> enabled{};
        int lastLetter = -1;
        bool roundActive = false;
        bool demoMode = false;
        static State of(const Game &game);
    };

    // `cell` is the focused cell for Place::Cell, else ignored.
    static Move interpret(Key key, QChar letter, Place place, int cell, const State &state);

private:
    static int step(int from, Key key, const State &state);
};
